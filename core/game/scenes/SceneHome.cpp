/*
 * The controller hands itself to SceneLogicMgr on waking, which passes it to SceneHome. SceneHome
 * then switches the modules' events on at load and off at clean, while the controller's own hooks
 * initialise, tick and clean the modules.
 */
#include "core/game/scenes/SceneHome.h"

#include "core/game/scenes/SceneLogicMgr.h"
#include "platform/time/Clock.h"
#include "ui/game/UIID.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {

void SceneHomeCtrller::RegisterEvts() {
  for (const std::shared_ptr<IGameModule>& module : m_LstModules) module->RegisterEvts();
}

void SceneHomeCtrller::UnRegisterEvts() {
  for (const std::shared_ptr<IGameModule>& module : m_LstModules) module->UnRegisterEvts();
}

// Has to come before OnSceneLoaded, which skips RegisterEvts while m_Ctrller is null.
void SceneHomeCtrller::OnWake() { SceneLogicMgr::S().RegisterSceneCtrller(*this, SceneEnum::Home); }

void SceneHomeCtrller::OnFirstFrame() {
  for (const std::shared_ptr<IGameModule>& module : m_LstModules) module->Init(*this);
}

void SceneHomeCtrller::OnFrame() {
  // A module must not add to or remove from modules() in its Tick, since that would invalidate
  // this loop.
  for (const std::shared_ptr<IGameModule>& module : m_LstModules) module->Tick(Clock::GameDelta());
}

void SceneHomeCtrller::OnDestroy() {
  for (const std::shared_ptr<IGameModule>& module : m_LstModules) module->Clean();
}

void SceneHome::OnSceneCtrllerInited(ISceneCtrller& ctrller) { m_Ctrller = dynamic_cast<SceneHomeCtrller*>(&ctrller); }

void SceneHome::OnSceneLoaded(const Args&) {
  if (m_Ctrller) m_Ctrller->RegisterEvts();
  UIMgr::S().ClosePanelAsUIID(UIID::LoadingPanel);
}

void SceneHome::OnSceneClean() {
  if (m_Ctrller) m_Ctrller->UnRegisterEvts();
}

}  // namespace Brindlecote::Game
