// The boot scene: it announces that a scene has loaded and passes straight on to Home.
#pragma once

#include "core/game/scenes/SceneLogic.h"
#include "platform/scene/Node.h"

namespace Brindlecote::Game {

class SceneBootsCtrller : public Behaviour, public ISceneCtrller {};

class SceneBoots : public ISceneBase {
 public:
  void OnSceneCtrllerInited(ISceneCtrller& ctrller) override;
  void OnSceneLoaded(const Args& args) override;
  void OnSceneReset() override {}
  void OnSceneTick(float) override {}
  void OnSceneClean() override {}

  SceneBootsCtrller* ctrller() const { return m_Ctrller.Get(); }

 private:
  Ref<SceneBootsCtrller> m_Ctrller;
};

}  // namespace Brindlecote::Game
