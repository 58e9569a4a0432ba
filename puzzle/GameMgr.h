// The game's root actor. It owns the start process, the modules, the gameplay manager and one play mode at a time.
#pragma once

#include "core/actor/AbstractModuleMgr.h"
#include "core/singleton/TTetherSingleton.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

class GameMgr : public TTetherSingleton<GameMgr, AbstractModuleMgr> {
 public:
  static constexpr TTetherSingletonAttribute kPlace{"[Game]/GameMgr"};

  void Init();
  void ShowLogoPanel();
  void StartGameplay();

 protected:
  void OnActorAwake() override { ShowLogoPanel(); }
  void OnActorStart() override;
};

}  // namespace Brindlecote::Game
