// This game's launch: the language, the services, the screen, and then the root actor.
#pragma once

#include "core/app/AbstractApplicationMgr.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

class ApplicationMgr : public AbstractApplicationMgr<ApplicationMgr> {
 public:
  static constexpr TTetherSingletonAttribute kPlace{"[App]/ApplicationMgr"};

 protected:
  void InitLanguage() override;
  void InitThirdLibConfig() override;
  void InitAppEnvironment() override;
  void StartGame() override;
};

}  // namespace Brindlecote::Game
