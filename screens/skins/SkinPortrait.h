// Shows the player's own snake, the skin equipped now, in its node's image each time the node is shown: the cheering
// winner and the marker on the chapter map. The template's picture stays for a skin that has no portrait.
#pragma once

#include "platform/scene/Behaviour.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

class SkinPortrait : public Behaviour {
 public:
  void OnEnable() override;
};

}  // namespace Brindlecote::Game
