// Marks the root of a level's scene, and two anchors on it for words above and below the board.
#pragma once

#include "platform/scene/Node.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

class GameplayRoot : public Behaviour {
 public:
  Ref<Node> topWordTransRoot, bottomWordTransRoot;

  void Describe(Fields& fields) override { OPTIONAL_FIELDS(topWordTransRoot, bottomWordTransRoot); }
};

}  // namespace Brindlecote::Game
