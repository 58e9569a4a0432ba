/*
 * Holds the preferences in memory and mirrors them to an SQLite file. Getters read only the
 * memory; a setter changes it, notes the key as unwritten and flushes at once. A write that fails
 * therefore loses nothing while the game runs: the key stays noted, and the next change, Save or
 * the store's end tries again. The persistent folder must be set before the first call, which
 * builds the store.
 */
#include "platform/storage/KeyValueStore.h"

#include <filesystem>
#include <set>

#include "platform/base/Format.h"
#include "platform/base/Global.h"
#include "platform/base/PlatformLog.h"
#include "platform/storage/Database.h"
#include "platform/storage/Folders.h"

namespace Tovane::KeyValueStore {
namespace {

class Store {
 public:
  // Reading alone creates no file; the first write does.
  Store() {
    if (Files::Exists(m_Path)) WithDatabase([this] { Load(); });
  }
  ~Store() { Flush(); }

  const ValueMap& Entries() const { return m_Entries; }

  // Null deletes the entry.
  void Set(std::string_view key, const Value& value) {
    // The kind is compared too, because GetInt and GetFloat answer by kind: a whole 1 in place of
    // a fraction 1 is a change.
    if (m_Entries[key].GetKind() == value.GetKind() && m_Entries[key] == value) return;
    value.IsNull() ? void(m_Entries.Remove(key)) : m_Entries.Set(key, value);
    // Only the key is noted. Flush looks up the value, so several changes that could not be
    // written end as one write of the latest.
    m_Unwritten.emplace(key);
    Flush();
  }

  void Flush() {
    if (m_Unwritten.empty()) return;
    WithDatabase([this] {
      for (const std::string& key : m_Unwritten) Write(key, m_Entries[key]);
      // Reached only when every key was written. A failure halfway leaves them all noted, and
      // writing some again does no harm, since both statements give the same result when repeated.
      m_Unwritten.clear();
    });
  }

 private:
  void Load() {
    for (const ValueMap& row : m_Database->Run("SELECT key, value FROM entries")) {
      m_Entries.Set(row["key"].ToString(), row["value"]);
    }
  }

  void Write(const std::string& key, const Value& value) {
    if (value.IsNull()) {
      m_Database->Run("DELETE FROM entries WHERE key = ?", {key});
    } else {
      m_Database->Run("REPLACE INTO entries VALUES (?, ?)", {key, value});
    }
  }

  // Opens the database on first use and runs the work on it. Errors end here, so callers go on
  // with what is in memory. DamagedDatabase is caught first because it is a FileError itself.
  void WithDatabase(const std::function<void()>& work) {
    try {
      if (!m_Database) {
        m_Database.emplace(m_Path).Run(
            "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value) WITHOUT ROWID");
        CheckLayout();
      }
      work();
      m_Failing = false;
    } catch (const DamagedDatabase& error) {
      SetAside(error);
    } catch (const FileError& error) {
      // Dropping the connection makes the next call open the file afresh. The error is logged once
      // per spell of failures, as a success clears m_Failing.
      m_Database.reset();
      if (!std::exchange(m_Failing, true))
        PlatformLog::Error(std::string("Preferences are not saved: ") + error.what());
    }
  }

  // A file of another layout would refuse every write for ever, so it counts as damaged.
  void CheckLayout() {
    // CREATE TABLE IF NOT EXISTS leaves an existing table as it is, whatever its columns. The star
    // marks the first primary key column, which REPLACE relies on to find the old entry.
    std::vector<std::string> columns;
    for (const ValueMap& column : m_Database->Run("PRAGMA table_info(entries)")) {
      columns.push_back(column["name"].ToString() + (column["pk"] == 1 ? "*" : ""));
    }
    if (columns != std::vector<std::string>{"key*", "value"}) {
      m_Database.reset();
      throw DamagedDatabase(m_Path + ": the entries are not laid out as key and value");
    }
  }

  // The damaged file is kept for whoever wants to rescue it, and a new one gets all that is known.
  void SetAside(const DamagedDatabase& error) {
    // The connection has to be closed before the file is moved, as Database::SetAside requires.
    m_Database.reset();
    std::string kept = "nowhere";
    try {
      kept = Database::SetAside(m_Path);
    } catch (const FileError&) {
    }
    PlatformLog::Error(Format("Preferences start afresh, and the old file is kept as {0}: {1}", kept, error.what()));
    // Nothing is written yet: the next Flush opens the database again and writes every entry. Keys
    // already noted stay, deletions among them.
    for (const auto& [key, value] : m_Entries) m_Unwritten.insert(key);
  }

  const std::string m_Path = Folders::Persistent() + "/preferences.db";
  std::optional<Database> m_Database;
  ValueMap m_Entries;
  std::set<std::string> m_Unwritten;
  bool m_Failing = false;
};

const Value& Entry(std::string_view key) { return Global<Store>().Entries()[key]; }

bool IsFraction(const Value& value) {
  return value.GetKind() == Value::Kind::Float || value.GetKind() == Value::Kind::Double;
}

}  // namespace

// A stored fraction gives the fallback instead of being cut to a whole number, and GetFloat
// likewise refuses a whole one.
int GetInt(std::string_view key, int fallback) { return IsFraction(Entry(key)) ? fallback : Entry(key).Or(fallback); }
float GetFloat(std::string_view key, float fallback) {
  return IsFraction(Entry(key)) ? Entry(key).As<float>() : fallback;
}
std::string GetString(std::string_view key, std::string_view fallback) { return Entry(key).Or(std::string(fallback)); }

void SetInt(std::string_view key, int value) { Global<Store>().Set(key, value); }
void SetFloat(std::string_view key, float value) { Global<Store>().Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Global<Store>().Set(key, value); }

bool HasKey(std::string_view key) { return !Entry(key).IsNull(); }
void DeleteKey(std::string_view key) { Global<Store>().Set(key, nullptr); }

void DeleteAll() {
  // Loops over a copy, because DeleteKey removes entries from the store's own map.
  for (const auto& [key, value] : ValueMap(Global<Store>().Entries())) DeleteKey(key);
}

// Setters flush by themselves, so this has work only after a write has failed.
void Save() { Global<Store>().Flush(); }

}  // namespace Tovane::KeyValueStore
