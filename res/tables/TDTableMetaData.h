// Names one table file and says how it is parsed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Tovane {

// Rows that were read aside, so that the table's readers never see it half filled.
struct ParsedTable {
  std::function<void()> publish;  // Puts them in the table. Main thread only.
  std::string failure;            // Why the parse stopped early; the rows before that still count.
  bool isComplete = false;        // No failure, some rows, and every column that the rows are read from.
};

// Runs on any thread. There are no bytes when the file could not be read.
using DTableOnParse = std::function<ParsedTable(const std::optional<std::string>& data)>;

struct TDTableMetaData {
  DTableOnParse onParse;
  std::string tableName;

  // Parses on the calling thread, and logs a failure.
  ParsedTable Parse(const std::optional<std::string>& data) const;

  // "language_de" for "language", whether or not there is such a file.
  std::string LocalizedName() const;

  // The current language's own file where there is one, else this one.
  TDTableMetaData Localized() const;
};

namespace TableHelper {

std::string GetTableFilePath(std::string_view tableName);
std::string FormatTableName(std::string_view rawName, std::string_view key);

}  // namespace TableHelper
}  // namespace Tovane
