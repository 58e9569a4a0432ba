// Wall tiles: one picture for each way a wall can be surrounded, so that any set of cells joins into one piece of
// ground.
#pragma once

#include "tools/art/Painter.h"

namespace Art {

// The bits of a tile's mask, set where the neighbouring cell is a wall too.
enum Neighbour {
  North = 1,
  East = 2,
  South = 4,
  West = 8,
  NorthEast = 16,
  SouthEast = 32,
  SouthWest = 64,
  NorthWest = 128
};

// The ground's painter, with the path data that the part "tile" needs for one mask.
Painter TilePainter(const Painter& ground, int mask);

void DrawGround(const Sketchbook& book, const Section& ground, Files& files);

}  // namespace Art
