// The four directions, and their steps on a grid whose y runs upwards.
#pragma once

#include <array>

#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

NAMED_ENUM(CommonDirEnum, Up, Down, Left, Right);

inline constexpr std::array kDirections{CommonDirEnum::Up, CommonDirEnum::Down, CommonDirEnum::Left,
                                        CommonDirEnum::Right};

// A number that names no direction steps nowhere.
constexpr Vec3Int StepOf(CommonDirEnum dir) {
  using enum CommonDirEnum;
  return {(dir == Right) - (dir == Left), (dir == Up) - (dir == Down)};
}

// Whether two cells share a side.
constexpr bool AreNeighbours(Vec3Int a, Vec3Int b) {
  return std::ranges::any_of(kDirections, [&](CommonDirEnum dir) { return a + StepOf(dir) == b; });
}

}  // namespace Brindlecote::Game
