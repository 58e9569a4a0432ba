/*
 * Measures the shape of a drawing's walls and groups equal symbols that touch. Survey slides a 2x2
 * window and a four-neighbour test over the cells, while Islands floods outwards from each cell
 * not yet taken.
 */
#include "tools/levels/Terrain.h"

#include "tools/levels/Canvas.h"

namespace Brindlecote::Levels {

Terrain Survey(const Drawing& drawing) {
  // The margin lets `wall` look one cell past either side and the top without a bounds check;
  // below the drawing it answers false itself.
  const Drawing framed = Padded(drawing, 2, 2);
  const auto wall = [&](int x, int y) { return y >= 0 && framed[framed.size() - 1 - y][x + 2] == kWall; };
  Terrain terrain;
  // Starting at -1 catches the outline's left and bottom corners.
  for (int y = -1; y < Height(drawing); ++y) {
    for (int x = -1; x < Width(drawing); ++x) {
      const int square = wall(x, y) + wall(x + 1, y) + wall(x, y + 1) + wall(x + 1, y + 1);
      const int sides = wall(x - 1, y) + wall(x + 1, y) + wall(x, y - 1) + wall(x, y + 1);
      // One or three walls in the window make a corner, so a single block counts 4, one for each
      // window that touches it.
      terrain.corners += square % 2;
      terrain.pinches += square == 2 && wall(x, y) == wall(x + 1, y + 1);
      terrain.loneBlocks += wall(x, y) && sides == 0;
      terrain.pinholes += sides == 4 && SymbolAt(drawing, {x, y}) == kBlank;
    }
  }
  return terrain;
}

std::vector<std::vector<Cell>> Islands(Drawing drawing, char symbol) {
  std::vector<std::vector<Cell>> islands;
  for (Cell first : CellsOf(drawing, {&symbol, 1})) {
    std::vector<Cell> island;
    const auto claim = [&](Cell cell) {
      if (SymbolAt(drawing, cell) != symbol) return;
      // Blanking a claimed cell keeps it from being taken twice, by this island or a later one.
      Put(drawing, cell, kBlank);
      island.push_back(cell);
    };
    claim(first);
    // The island is its own queue and grows during the loop, so it is walked by index; iterators
    // could become invalid.
    for (size_t next = 0; next < island.size(); ++next) {
      for (Cell step : {Cell{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) claim(island[next] + step);
    }
    if (!island.empty()) islands.push_back(std::move(island));
  }
  return islands;
}

}  // namespace Brindlecote::Levels
