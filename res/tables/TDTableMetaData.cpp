/*
 * Runs a table's parse function and builds its file names. A failure is logged but the result is
 * still returned, so the caller decides whether to publish the rows read before it.
 */
#include "res/tables/TDTableMetaData.h"

#include "core/log/Log.h"
#include "res/files/FileMgr.h"
#include "res/language/I18Mgr.h"

namespace Tovane {

ParsedTable TDTableMetaData::Parse(const std::optional<std::string>& data) const {
  ParsedTable parsed = onParse(data);
  if (!parsed.failure.empty()) {
    Log::e("Parse table error TD{0}", tableName);
    Log::e("{0}: {1}", TableHelper::GetTableFilePath(tableName), parsed.failure);
  }
  return parsed;
}

std::string TDTableMetaData::LocalizedName() const {
  return TableHelper::FormatTableName(tableName, I18Mgr::S().langugePrefix());
}

TDTableMetaData TDTableMetaData::Localized() const {
  const std::string name = LocalizedName();
  // Only the file changes; the parse function stays, so "language_de" fills the same table as
  // "language".
  return {onParse, FileMgr::S().FileExists(TableHelper::GetTableFilePath(name)) ? name : tableName};
}

std::string TableHelper::GetTableFilePath(std::string_view tableName) { return Format("config/{0}.txt", tableName); }

std::string TableHelper::FormatTableName(std::string_view rawName, std::string_view key) {
  return Format("{0}_{1}", rawName, key);
}

}  // namespace Tovane
