/*
 * Brings up the tutorial guide in a fixed order: its panels, then its two tables, then its
 * classes, and last the tracking. The table load is a routine on the owning actor, and StartGuide
 * is its completion callback.
 */
#include "guide/GuideModule.h"

#include "core/actor/AbstractActor.h"
#include "guide/GuidePanelRows.h"
#include "guide/flow/GuideMgr.h"
#include "guide/play/GameGuideClasses.h"
#include "guide/tables/TDGuideStepTable.h"
#include "res/config/AppConfig.h"
#include "res/tables/TableMgr.h"

namespace Brindlecote::Game {

void GuideModule::StartWhenActive() {
  if (!AppConfig::S().isGuideActive() || m_IsStarted) return;
  // Set before the load begins, so a second call while the tables are still being read starts
  // nothing.
  m_IsStarted = true;
  RegisterGuidePanels();
  const TableList tables = {TDGuideTable::metaData(), TDGuideStepTable::metaData()};
  actor()->StartRoutine(TableMgr::S().ReadAll(tables, {this, &GuideModule::StartGuide}));
}

void GuideModule::StartGuide() {
  GuideMgr& guides = GuideMgr::S();
  GuideMgr::RegisterGuideTrigger<PlayGameTrigger>();
  GuideMgr::RegisterGuideTrigger<SceneObjectTrigger>();
  GuideMgr::RegisterRuntimeParam<SceneObjectFinder>();
  GuideMgr::RegisterRuntimeParam<CustomUINodeFinder>();
  GuideMgr::RegisterGuideCommand<HighlightSceneObjectCommand>();
  GuideMgr::RegisterGuideCommand<CreateRandomPopCommand>();
  GuideMgr::RegisterGuideCommand<CustomGuideHandCommand>();
  GuideMgr::RegisterGuideCommand<ClickPassCommand>();
  GuideMgr::RegisterGuideCommand<WaitCommand>();
  guides.StartGuideTrack();
}

bool GuideModule::GuideIsFinish() {
  const auto& rows = TDGuideTable::dataList();
  // The emptiness test keeps back() off an empty list. Only the last row in table order is asked;
  // earlier guides are not looked at.
  return rows.empty() || GuideMgr::IsGuideFinish(rows.back().id);
}

}  // namespace Brindlecote::Game
