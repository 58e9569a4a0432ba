/*
 * Looks up texts by key and chooses the language file to load. With cloud languages on, the local
 * file is still returned, and OnCloudTextDone refreshes the shown texts if the cloud's text
 * replaced it.
 */
#include "res/language/TDLanguageTable.h"

#include "core/events/EventSystem.h"
#include "core/helpers/Parsers.h"
#include "platform/base/Reversed.h"
#include "platform/base/Strings.h"
#include "res/config/AppConfig.h"
#include "res/language/AutoTranslation.h"

namespace Tovane {
namespace {

void OnCloudTextDone(bool replaced) {
  if (!replaced) return;
  // Sent before the widgets are translated again, so listeners run while those still show the old
  // text.
  EventSystem::S().Send(EngineEventID::OnLanguageTableSwitchFinish);
  AutoTranslation::ReTranslationAll();
}

}  // namespace

void TDLanguage::ReadRow(DataStreamReader& reader) {
  const TxtReader::LineData& cells = reader.ReadLine();
  id = cells.front();
  // A cell spells a line break as a backslash and an "n". A row with the key alone leaves the
  // value untouched.
  if (cells.size() > 1) value = Replace(cells[1], "\\n", "\n");
}

std::string TDLanguageTable::Get(std::string_view key) {
  if (!Helper::IsConfigStringValid(key)) return "";
  const TDLanguage* row = GetData(key);
  return row ? row->value : std::string(key);
}

std::optional<std::string> TDLanguageTable::TryGet(std::string_view key) {
  const TDLanguage* row = Find(key);
  return row ? std::optional(row->value) : std::nullopt;
}

TDTableMetaData TDLanguageTable::GetLanguageMetaData() {
  const TDTableMetaData base = metaData();
  if (AppConfig::S().isCloudLanguage()) {
    FetchFromCloud({"lan/" + base.LocalizedName() + ".txt", base.tableName + ".txt"}, &OnCloudTextDone);
  }
  return base.Localized();
}

void TDLanguageTable::DumppAllKey() {
  for (const TDLanguage& row : Reversed(dataList())) Log::i("{0}", row.id);
}

}  // namespace Tovane
