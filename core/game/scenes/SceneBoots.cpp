/*
 * Keeps the boot scene's controller and, once loaded, sends the notice before it asks
 * SceneLogicMgr for Home.
 */
#include "core/game/scenes/SceneBoots.h"

#include "core/events/EventSystem.h"
#include "core/game/scenes/SceneLogicMgr.h"
#include "puzzle/EventID.h"

namespace Brindlecote::Game {

void SceneBoots::OnSceneCtrllerInited(ISceneCtrller& ctrller) {
  // A controller of another class leaves m_Ctrller null.
  m_Ctrller = dynamic_cast<SceneBootsCtrller*>(&ctrller);
}

void SceneBoots::OnSceneLoaded(const Args&) {
  EventSystem::S().Send(EventID::OnSceneLoaded);
  SceneLogicMgr::S().ChangeScene(SceneEnum::Home, false, {});
}

}  // namespace Brindlecote::Game
