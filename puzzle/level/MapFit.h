// Centres a map of any origin and shrinks it into the room that it is given: the snake's board, the frog's pond and the
// previews of shared levels.
#pragma once

#include <span>

#include "platform/scene/Node.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

struct MapFit {
  int standardWidth = 0, standardHeight = 0;  // In cells. A larger map is shrunk; a smaller one is never enlarged.
  Vec2 center;                                // Where the middle of the map goes, in cells.
  float cellSize = 1;
  float baseScale = 1;
  bool isGameScene = true;  // Outside the game scene the scale goes on the map's parent.

  void Apply(std::span<const Vec3Int> cells, Node& map) const;
};

}  // namespace Brindlecote::Game
