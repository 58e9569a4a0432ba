/*
 * Loads the listed tables when the module wakes, then reloads the language table whenever
 * OnLanguageChange arrives. Both paths run as routines on the actor and keep m_IsTableLoadFinish
 * false until their tables are published. A language reload ends by translating again and then
 * sending OnLanguageTableSwitchFinish.
 */
#include "res/tables/AbstractTableModule.h"

#include "core/actor/AbstractActor.h"
#include "core/events/EngineEventID.h"
#include "core/events/EventSystem.h"
#include "core/log/Log.h"
#include "res/language/AutoTranslation.h"
#include "res/language/TDLanguageTable.h"

namespace Tovane {

void AbstractTableModule::OnComAwake() {
  // Must come first, since PreReadAll copies the pre-load list as it is called.
  InitPreLoadTableMetaData();
  m_IsTableLoadFinish = false;
  actor()->StartRoutine(TableMgr::S().PreReadAll({this, [this] {
                                                    // The hook runs while isTableLoadFinish() is still
                                                    // false.
                                                    OnTableLoadFinish();
                                                    m_IsTableLoadFinish = true;
                                                  }}));
  EventSystem::S().Register(EngineEventID::OnLanguageChange, {this, &AbstractTableModule::OnLanguageChange});
}

void AbstractTableModule::ReloadTable(TableList tables, Action onLoadFinish) {
  actor()->StartRoutine(TableMgr::S().ReadAll(std::move(tables), std::move(onLoadFinish)));
}

void AbstractTableModule::OnLanguageChange() { SwitchLanguage({}); }

void AbstractTableModule::SwitchLanguage(const std::string& /*key*/) {
  m_IsTableLoadFinish = false;
  ReloadTable({TDLanguageTable::GetLanguageMetaData()}, {this, &AbstractTableModule::OnLanguageSwitchLoadFinish});
}

void AbstractTableModule::OnLanguageSwitchLoadFinish() {
  // Raised before the event, so its listeners already see the tables as loaded.
  m_IsTableLoadFinish = true;
  Log::i("OnLanguageSwitchLoadFinish.");
  AutoTranslation::ReTranslationAll();
  EventSystem::S().Send(EngineEventID::OnLanguageTableSwitchFinish);
}

std::string AbstractTableModule::FormatTableName(const std::string& rawName, const std::string& key) {
  return Format("{0}_{1}", rawName, key);
}

}  // namespace Tovane
