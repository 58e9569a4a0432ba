// An SQLite file. Values reach a statement only as bound parameters. One thread at a time.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/Value.h"
#include "platform/storage/Files.h"

struct sqlite3;

namespace Tovane {

struct DamagedDatabase : FileError {
  using FileError::FileError;
};

class Database {
 public:
  // Creates the file when it is missing, for its owner only. A statement that has run outlives the process, however
  // that ends. In a folder that cannot be written, an existing file can still be read. Something other than a regular
  // file in its place counts as a damaged database.
  explicit Database(const std::string& path);

  // Runs one statement and gives its rows, by column name. Whole numbers, fractions, texts and null go in and come
  // out. Throws FileError.
  std::vector<ValueMap> Run(const std::string& sql, const Args& parameters = {});

  // Moves a file that no connection holds, with its write-ahead log, out of the way: to the first free one of
  // "<path>.damaged", "<path>.damaged-2" and so on, which it gives. Throws FileError.
  static std::string SetAside(const std::string& path);

 private:
  void Check(int result) const;

  std::string m_Path;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_Connection;
};

}  // namespace Tovane
