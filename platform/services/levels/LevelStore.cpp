#include "platform/services/levels/LevelStore.h"

namespace Tovane {
namespace {

const std::string kSelectLevels =
    "SELECT level_id, author, level_content_url, challenge_times, success_times FROM levels ";

const char* OrderClause(LevelStore::Order order) {
  switch (order) {
    case LevelStore::Order::MostPlayed: return "ORDER BY challenge_times DESC, level_id";
    // One imagined win and one imagined loss keep a single unlucky play from topping the list.
    case LevelStore::Order::Hardest: return "ORDER BY (success_times + 1.0) / (challenge_times + 2), level_id DESC";
    default: return "ORDER BY level_id DESC";
  }
}

}  // namespace

LevelStore::LevelStore(const std::string& path) : m_Database(path) {
  m_Database.Run(R"(CREATE TABLE IF NOT EXISTS levels (
      level_id INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT, author TEXT NOT NULL, level_content_url TEXT NOT NULL,
      challenge_times INTEGER NOT NULL DEFAULT 0, success_times INTEGER NOT NULL DEFAULT 0))");
  m_Database.Run("CREATE INDEX IF NOT EXISTS levels_by_uid ON levels (uid)");
  m_Database.Run("CREATE TABLE IF NOT EXISTS objects (name TEXT PRIMARY KEY, content TEXT NOT NULL)");
}

bool LevelStore::IsNew() { return m_Database.Run("SELECT 1 FROM sqlite_sequence WHERE name = 'levels'").empty(); }

void LevelStore::Atomically(const std::function<void()>& changes) {
  m_Database.Run("BEGIN");
  try {
    changes();
  } catch (const std::exception&) {
    m_Database.Run("ROLLBACK");
    throw;
  }
  m_Database.Run("COMMIT");
}

ValueList LevelStore::List(Order order, int page) { return Page(OrderClause(order), {}, page); }

ValueList LevelStore::ListOwn(const std::string& uid, int page) {
  return Page(std::string("WHERE uid = ? ") + OrderClause(Order::Newest), {uid}, page);
}

ValueList LevelStore::Page(const std::string& selection, Args parameters, int page) {
  parameters.insert(parameters.end(), {kPageSize, (int64_t{page} - 1) * kPageSize});
  const std::vector<ValueMap> levels = m_Database.Run(kSelectLevels + selection + " LIMIT ? OFFSET ?", parameters);
  return {levels.begin(), levels.end()};
}

std::optional<ValueMap> LevelStore::Find(int id) {
  const std::vector<ValueMap> levels = m_Database.Run(kSelectLevels + "WHERE level_id = ?", {id});
  return levels.empty() ? std::nullopt : std::optional(levels.front());
}

int LevelStore::Create(const std::optional<std::string>& uid, const std::string& author, const std::string& url) {
  const char* sql = "INSERT INTO levels (uid, author, level_content_url) VALUES (?, ?, ?) RETURNING level_id";
  return m_Database.Run(sql, {uid ? Value(*uid) : Value(), author, url}).at(0)["level_id"].As<int>();
}

bool LevelStore::Delete(int id, const std::string& uid) {
  return !m_Database.Run("DELETE FROM levels WHERE level_id = ? AND uid = ? RETURNING 1", {id, uid}).empty();
}

bool LevelStore::CountPlay(int id, bool won) {
  const char* sql = R"(UPDATE levels SET challenge_times = challenge_times + 1, success_times = success_times + ?
                       WHERE level_id = ? RETURNING 1)";
  return !m_Database.Run(sql, {won ? 1 : 0, id}).empty();
}

bool LevelStore::PutObject(const std::string& name, const std::string& content) {
  return !m_Database.Run("INSERT OR IGNORE INTO objects VALUES (?, ?) RETURNING 1", {name, content}).empty();
}

std::optional<std::string> LevelStore::GetObject(const std::string& name) {
  const std::vector<ValueMap> objects = m_Database.Run("SELECT content FROM objects WHERE name = ?", {name});
  return objects.empty() ? std::nullopt : objects.front()["content"].TryAs<std::string>();
}

}  // namespace Tovane
