// How well the walls of a drawing hang together: ledges, towers and caves score better than rubble.
#pragma once

#include "tools/levels/Drawing.h"

namespace Brindlecote::Levels {

inline constexpr char kWall = '#';

struct Terrain {
  int corners = 0;     // Of the walls' outline.
  int pinches = 0;     // Places where two walls meet at a corner only.
  int loneBlocks = 0;  // Walls with no wall beside them.
  int pinholes = 0;    // Empty cells with walls on all four sides.
};

Terrain Survey(const Drawing& drawing);

// The cells that show a symbol, in groups that are joined side to side.
std::vector<std::vector<Cell>> Islands(Drawing drawing, char symbol = kWall);

}  // namespace Brindlecote::Levels
