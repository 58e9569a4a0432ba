// The level select lies over every new board, until the player closes it or picks a level.
#pragma once

#include "ui/game/UIID.h"
#include "ui/panels/AbstractAnimPanel.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game::LevelSelect {

inline AbstractAnimPanel* Panel() { return UIMgr::S().FindPanel<AbstractAnimPanel>(UIID::LevelPanel); }

// What its close button does.
inline void Dismiss() {
  if (Panel()) Panel()->HideSelfWithAnim();
}

// One that is on its way out has just picked this very board, and stays away.
inline void OpenOverNewBoard() {
  if (!Panel() || !Panel()->IsHiding()) UIMgr::S().OpenPanel(UIID::LevelPanel);
}

}  // namespace Brindlecote::Game::LevelSelect
