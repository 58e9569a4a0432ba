// The markers that the control panel has in common with the lobby and with the lose screen.
#pragma once

#include "platform/scene/Node.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game::Markers {

inline constexpr int kSkinPrice = 1000, kBackgroundPrice = 3000;

// The shop's red dot: it was never opened, or the player can afford something in it.
bool ShopHasNews();

// The hand that points to the editor shows from some level on, until the player has followed it.
void UpdateDiyGuideShow(Node& hand);
void FollowDiyGuide(Node& hand);

// On an undo button: its child "dot" with the count in its first text, or "ad" once they are used up, or neither while
// undos are unlimited.
void ShowUndoAllowance(Node& button);

}  // namespace Brindlecote::Game::Markers
