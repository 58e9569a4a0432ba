#include "platform/storage/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"

namespace Tovane {
namespace {

int Bind(sqlite3_stmt* statement, int index, const Value& value) {
  switch (value.GetKind()) {
    case Value::Kind::Null: return sqlite3_bind_null(statement, index);
    case Value::Kind::Float:
    case Value::Kind::Double: return sqlite3_bind_double(statement, index, value.As<double>());
    case Value::Kind::Text: {
      const auto text = value.As<std::string>();
      return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    default: return sqlite3_bind_int64(statement, index, value.As<int64_t>());
  }
}

Value Cell(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
    default: {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
      return std::string_view(bytes, sqlite3_column_bytes(statement, column));
    }
  }
}

bool IsFrozen(const std::string& path) { return access(std::filesystem::path(path).parent_path().c_str(), W_OK) != 0; }

// Even a reader would want to create the write-ahead log, unless it is told that the file cannot change.
std::string FrozenUri(const std::string& path) {
  return "file:" + Replace(Replace(Replace(path, "%", "%25"), "?", "%3f"), "#", "%23") + "?immutable=1";
}

// The library would give a new file the usual permissions, and its log takes those of the file.
void CreateForOwner(const std::string& path) {
  const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (file >= 0) close(file);
}

}  // namespace

Database::Database(const std::string& path) : m_Path(path), m_Connection(nullptr, &sqlite3_close) {
  try {
    Files::CheckRegular(path);
  } catch (const FileError& error) {
    throw DamagedDatabase(error.what());
  }
  sqlite3* connection = nullptr;
  const bool frozen = IsFrozen(path);
  if (!frozen && !Files::Exists(path)) CreateForOwner(path);
  const int result =
      frozen ? sqlite3_open_v2(FrozenUri(path).c_str(), &connection, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
             : sqlite3_open(path.c_str(), &connection);
  m_Connection.reset(connection);
  Check(result);
  if (frozen) return;

  // With a write-ahead log no write waits for the disk, and a power cut costs at most the latest ones. Holding the file
  // alone spares the log its shared-memory index.
  Run("PRAGMA locking_mode = EXCLUSIVE");
  Run("PRAGMA synchronous = NORMAL");
  Run("PRAGMA journal_mode = WAL");
}

std::vector<ValueMap> Database::Run(const std::string& sql, const Args& parameters) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(m_Connection.get(), sql.c_str(), -1, &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> finalizer(statement, &sqlite3_finalize);
  for (int i = 0; i < std::ssize(parameters); ++i) Check(Bind(statement, i + 1, parameters[i]));

  std::vector<ValueMap> rows;
  int result;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    ValueMap& row = rows.emplace_back();
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
      row.Set(sqlite3_column_name(statement, i), Cell(statement, i));
    }
  }
  Check(result);
  return rows;
}

std::string Database::SetAside(const std::string& path) {
  namespace fs = std::filesystem;
  std::string kept = path + ".damaged";
  for (int number = 2; fs::exists(kept) || fs::exists(kept + "-wal"); ++number)
    kept = Format("{0}.damaged-{1}", path, number);
  std::error_code error;
  fs::rename(path, kept, error);
  if (error) throw FileError(path + ": " + error.message());
  // A log left beside a new file would be played into it.
  fs::rename(path + "-wal", kept + "-wal", error);
  fs::remove(path + "-shm", error);
  return kept;
}

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  const std::string message = m_Path + ": " + sqlite3_errmsg(m_Connection.get());
  if (result == SQLITE_CORRUPT || result == SQLITE_NOTADB) throw DamagedDatabase(message);
  throw FileError(message);
}

}  // namespace Tovane
