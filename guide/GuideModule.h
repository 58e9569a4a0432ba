// The tutorial guide's place among the game's modules. Adding it starts nothing; StartGuide registers the game's guide
// classes and tracks the guides of the tables.
#pragma once

#include "core/actor/AbstractCom.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

class GuideModule : public AbstractModule {
 public:
  // As the gameplay starts: with AppConfig's m_IsGuideActive on, registers the guide's screens, loads its two tables
  // (a copy in the persistent Res/config/ wins) and then starts the guide once. Off, it does nothing.
  void StartWhenActive();

  // A second call tells of each class already registered, and tracks again.
  void StartGuide();

  // True for an empty "guide" table; otherwise whether its last guide is finished.
  static bool GuideIsFinish();
  static void GetGuideStep() {}

 private:
  bool m_IsStarted = false;
};

}  // namespace Brindlecote::Game
