#include "res/game/TableModule.h"

#include "core/actor/AbstractActor.h"
#include "core/events/EventSystem.h"
#include "frog/level/TDFrogLevelTipTable.h"
#include "puzzle/EventID.h"
#include "puzzle/level/TDLevelPathTable.h"
#include "puzzle/level/TDLevelTipTable.h"
#include "res/game/ConstType.h"
#include "res/language/AutoTranslation.h"
#include "res/language/TDLanguageTable.h"
#include "res/tables/TDAppConfigTable.h"
#include "res/tables/TDConstTable.h"
#include "screens/skins/TDLevelSkinTable.h"
#include "screens/skins/TDSkinInfoTable.h"
#include "sdk/remote/TDRemoteConfigTable.h"
#include "social/TDSocialAdapterTable.h"
#include "social/sharing/TDShareProbTable.h"

namespace Brindlecote::Game {

TableList TableModule::InitPreLoadTableMetaData() {
  // clang-format off
  return {
      TDConstTable::metaData(),
      TDLanguageTable::GetLanguageMetaData(),
      TDSocialAdapterTable::metaData(),
      TDAppConfigTable::metaData(),
      TDRemoteConfigTable::metaData(),
      TDSkinInfoTable::metaData(),
      TDLevelSkinTable::metaData(),
      TDLevelPathTable::GetLevelPathMetaData(),
      TDLevelTipTable::GetTipMetaData(),
      TDShareProbTable::metaData(),
      TDFrogLevelTipTable::metaData(),
  };
  // clang-format on
}

void TableModule::OnComAwake() {
  TableConfig::S() = {.preLoadTableArray = InitPreLoadTableMetaData()};
  Run(TableMgr::S().PreReadAll({this, &TableModule::OnTableLoadFinish}));
  EventSystem::S().Register(EngineEventID::OnLanguageChange, {this, &TableModule::SwitchLanguage});
}

void TableModule::SwitchLanguage() {
  const TableList tables = {TDLanguageTable::GetLanguageMetaData(), TDLevelTipTable::GetTipMetaData()};
  Run(TableMgr::S().ReadAll(tables, {this, &TableModule::OnLanguageSwitchLoadFinish}));
}

void TableModule::Run(Routine batch) {
  ++m_PendingBatches;
  actor()->StartRoutine(std::move(batch));
}

void TableModule::OnTableLoadFinish() {
  TDConstTable::InitArrays(NamesOfEnum(ConstType()));
  --m_PendingBatches;
}

void TableModule::OnLanguageSwitchLoadFinish() {
  --m_PendingBatches;
  Log::i("OnLanguageSwitchLoadFinish.");
  AutoTranslation::ReTranslationAll();
  EventSystem::S().Send(EventID::OnLanguageTableSwitchFinish);
}

}  // namespace Brindlecote::Game
