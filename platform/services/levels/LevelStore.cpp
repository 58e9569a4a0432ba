/*
 * Keeps levels and uploaded objects in one SQLite database, with a single statement for each
 * operation on them. Opening makes the tables and checks the file; a damaged one is set aside and
 * its readable rows are copied into a new one. Statements that change something end in RETURNING,
 * so an empty result means that no row was touched, and the methods report that as false. The
 * listings differ only in the clauses they pass to Page.
 */
#include "platform/services/levels/LevelStore.h"

#include "platform/base/Format.h"
#include "platform/base/PlatformLog.h"

namespace Tovane {
namespace {

// Ends in a space because the callers append their clauses directly. The column names become the
// keys of the maps handed out.
const std::string kSelectLevels =
    "SELECT level_id, author, level_content_url, challenge_times, success_times FROM levels ";

// Hardest sorts by the smoothed share of wins, lowest first: 1 win in 10 plays gives 2/12 and
// comes before 0 wins in 1 play with 1/3. The 1.0 keeps SQLite from dividing whole numbers. The id
// settles ties, so that equal levels do not change places between pages.
const char* OrderClause(LevelStore::Order order) {
  switch (order) {
    case LevelStore::Order::MostPlayed: return "ORDER BY challenge_times DESC, level_id";
    // One imagined win and one imagined loss keep a single unlucky play from topping the list.
    case LevelStore::Order::Hardest: return "ORDER BY (success_times + 1.0) / (challenge_times + 2), level_id DESC";
    default: return "ORDER BY level_id DESC";
  }
}

// Runs at every opening, hence IF NOT EXISTS. AUTOINCREMENT keeps the ids of deleted levels from
// being given out again, and it brings the sqlite_sequence table that IsNew reads.
void CreateTables(Database& database) {
  database.Run(R"(CREATE TABLE IF NOT EXISTS levels (
      level_id INTEGER PRIMARY KEY AUTOINCREMENT, uid TEXT, author TEXT NOT NULL, level_content_url TEXT NOT NULL,
      challenge_times INTEGER NOT NULL DEFAULT 0, success_times INTEGER NOT NULL DEFAULT 0))");
  database.Run("CREATE INDEX IF NOT EXISTS levels_by_uid ON levels (uid)");
  database.Run("CREATE TABLE IF NOT EXISTS objects (name TEXT PRIMARY KEY, content TEXT NOT NULL)");
}

// Row by row, so that a damaged page costs only its own rows. The first column is the key.
int CopyRows(Database& from, Database& to, const std::string& table, const std::vector<std::string>& columns) {
  std::vector<ValueMap> keys;
  try {
    // Only the keys are read in one go. If even that fails, the table is given up and the caller
    // goes on with the next.
    keys = from.Run(Format("SELECT {0} FROM {1}", columns.front(), table));
  } catch (const FileError&) {
    return 0;
  }
  // For the columns name and content these become "name, content" and "?, ?". Names cannot be
  // bound as parameters, so they are written into the SQL.
  std::string names, marks;
  for (const std::string& column : columns) {
    names += (names.empty() ? "" : ", ") + column;
    marks += marks.empty() ? "?" : ", ?";
  }
  int copied = 0;
  for (const ValueMap& key : keys) {
    try {
      const std::vector<ValueMap> rows =
          from.Run(Format("SELECT {0} FROM {1} WHERE {2} = ?", names, table, columns.front()), {key[columns.front()]});
      if (rows.empty()) continue;
      Args values;
      for (const std::string& column : columns) values.push_back(rows.front()[column]);
      // OR IGNORE passes over a key that is already there, which a damaged file may yield twice.
      to.Run(Format("INSERT OR IGNORE INTO {0} ({1}) VALUES ({2})", table, names, marks), values);
      ++copied;
    } catch (const FileError&) {
    }
  }
  return copied;
}

// The damaged file is kept, and the new one gets what can still be read of it, ids included: players keep the files
// of levels by their ids.
Database Salvage(const std::string& path, const std::string& damage) {
  const std::string kept = Database::SetAside(path);
  Database fresh(path);
  CreateTables(fresh);
  int levels = 0, objects = 0;
  // A file that cannot be opened at all ends here too, and the service then starts with empty
  // tables.
  try {
    Database old(kept);
    objects = CopyRows(old, fresh, "objects", {"name", "content"});
    levels = CopyRows(old, fresh, "levels",
                      {"level_id", "uid", "author", "level_content_url", "challenge_times", "success_times"});
  } catch (const FileError&) {
  }
  PlatformLog::Error(
      Format("{0}: kept as {1}, and the service starts afresh with the {2} levels and {3} objects that "
             "could be read",
             damage, kept, levels, objects));
  return fresh;
}

// Damage found while opening, making the tables or checking leads to Salvage; other errors go to
// the caller. `database` is destroyed before the handler runs, so this connection no longer holds
// the file when it is set aside.
Database Open(const std::string& path) {
  try {
    Database database(path);
    CreateTables(database);
    // A sound file answers with one row, "ok"; the 1 ends the check at the first problem.
    const std::vector<ValueMap> verdict = database.Run("PRAGMA quick_check(1)");
    if (verdict.size() != 1 || verdict.front()["quick_check"] != "ok") {
      throw DamagedDatabase(path + ": " + (verdict.empty() ? "" : verdict.front()["quick_check"].ToString()));
    }
    return database;
  } catch (const DamagedDatabase& error) {
    return Salvage(path, error.what());
  }
}

}  // namespace

LevelStore::LevelStore(const std::string& path) : m_Database(Open(path)) {}

// SQLite adds this row with the first level and keeps it when levels are deleted, so a store
// emptied by its users does not count as new.
bool LevelStore::IsNew() { return m_Database.Run("SELECT 1 FROM sqlite_sequence WHERE name = 'levels'").empty(); }

// Must not be nested, as SQLite refuses a BEGIN inside a transaction. The rollback comes before
// the rethrow, or the transaction would stay open and block the next one.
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
  return Page(Format("WHERE uid = ? {0}", OrderClause(Order::Newest)), {uid}, page);
}

// The two numbers go behind the caller's parameters because their marks come last in the SQL. Page
// 1 skips nothing and page 3 skips two pages; a page past the end is an empty list. Widening to
// int64_t first keeps a large page number from overflowing.
ValueList LevelStore::Page(const std::string& selection, Args parameters, int page) {
  parameters.insert(parameters.end(), {kPageSize, (int64_t{page} - 1) * kPageSize});
  const std::vector<ValueMap> levels = m_Database.Run(kSelectLevels + selection + " LIMIT ? OFFSET ?", parameters);
  return {levels.begin(), levels.end()};
}

std::optional<ValueMap> LevelStore::Find(int id) {
  const std::vector<ValueMap> levels = m_Database.Run(kSelectLevels + "WHERE level_id = ?", {id});
  return levels.empty() ? std::nullopt : std::optional(levels.front());
}

// Without a uid the column is NULL, which ListOwn and Delete can never match.
int LevelStore::Create(const std::optional<std::string>& uid, const std::string& author, const std::string& url) {
  const char* sql = "INSERT INTO levels (uid, author, level_content_url) VALUES (?, ?, ?) RETURNING level_id";
  return m_Database.Run(sql, {uid ? Value(*uid) : Value(), author, url}).at(0)["level_id"].As<int>();
}

bool LevelStore::Delete(int id, const std::string& uid) {
  return !m_Database.Run("DELETE FROM levels WHERE level_id = ? AND uid = ? RETURNING 1", {id, uid}).empty();
}

// One statement moves both counters, so a win cannot be counted without its play. A loss adds 0 to
// the wins.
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
