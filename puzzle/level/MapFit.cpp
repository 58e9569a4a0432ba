/*
 * Measures the rectangle round a map's cells, moves its middle to the wanted centre, and scales
 * the map down when it is larger than the room.
 */
#include "puzzle/level/MapFit.h"

namespace Brindlecote::Game {
namespace {

Rect AreaOf(std::span<const Vec3Int> cells) {
  if (cells.empty()) return {};
  const auto [left, right] = std::ranges::minmax(cells, {}, &Vec3Int::x);
  const auto [bottom, top] = std::ranges::minmax(cells, {}, &Vec3Int::y);
  // A cell reaches one unit beyond its own number, so columns 0 to 4 span 0 to 5, a width of 5.
  return Rect::Between(Vec2(left.x, bottom.y), Vec2(right.x + 1, top.y + 1));
}

// The side that sticks out by more cells decides.
float ShrinkFactor(Vec2 size, Vec2 room) {
  const Vec2 excess = size - room;
  if (excess.x <= 0 && excess.y <= 0) return 1;
  // A map of 12 by 10 cells in a room of 10 by 10 sticks out by 2 and 0, which gives 10 / 12,
  // about 0.83.
  return excess.x >= excess.y ? room.x / size.x : room.y / size.y;
}

}  // namespace

void MapFit::Apply(std::span<const Vec3Int> cells, Node& map) const {
  const Rect area = AreaOf(cells);
  map.SetLocalPosition({(center - area.Center()) * cellSize, map.LocalPosition().z});
  Node& scaled = isGameScene ? map : *map.Parent();
  scaled.SetLocalScale(baseScale * ShrinkFactor(area.Size(), Vec2(standardWidth, standardHeight)));
}

}  // namespace Brindlecote::Game
