// The home scene: its controller, a behaviour of the scene, drives the game's modules, and its logic closes the
// loading panel once the scene stands. A home scene without a controller only closes the panel.
#pragma once

#include <memory>
#include <vector>

#include "core/game/scenes/SceneLogic.h"
#include "platform/scene/Node.h"

namespace Brindlecote::Game {

// Registers itself for Home when it wakes. Its modules are initialised in its first frame, ticked in every frame and
// cleaned when it is destroyed, each time in the list's order.
class SceneHomeCtrller : public Behaviour, public ISceneCtrller {
 public:
  void RegisterEvts();
  void UnRegisterEvts();

  // Empty as the scene builds it.
  std::vector<std::shared_ptr<IGameModule>>& modules() { return m_LstModules; }

  void OnWake() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

 private:
  std::vector<std::shared_ptr<IGameModule>> m_LstModules;
};

class SceneHome : public ISceneBase {
 public:
  void OnSceneCtrllerInited(ISceneCtrller& ctrller) override;
  void OnSceneLoaded(const Args& args) override;
  void OnSceneReset() override {}
  void OnSceneTick(float) override {}
  void OnSceneClean() override;

  SceneHomeCtrller* ctrller() const { return m_Ctrller.Get(); }

 private:
  Ref<SceneHomeCtrller> m_Ctrller;
};

}  // namespace Brindlecote::Game
