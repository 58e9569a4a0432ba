// Registers every screen of the game, and the framework's own.
#pragma once

#include "core/actor/AbstractCom.h"
#include "ui/game/UIID.h"

namespace Brindlecote::Game {

class UIDataModule : public AbstractModule {
 public:
  // Whether the game's own screens load from bundles.
  static constexpr bool isABMode = false;

  static void InitUIPath();

  // The logo alone, which opens before this module exists.
  static void RegisterStaticPanel();
  static void RegisterAllPanel();

 protected:
  void OnComAwake() override;
};

}  // namespace Brindlecote::Game
