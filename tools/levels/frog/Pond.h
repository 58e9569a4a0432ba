// The notation of frog levels. It stands alone so that the game's tests can draw their ponds in it:
//
//   .  water     #  land        @  the frog on land     F  a fly on land     S  a stone on land
//                o  lily pad    &  the frog on a pad    f  a fly on a pad    s  a stone on a pad
#pragma once

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "tools/levels/Drawing.h"

namespace Brindlecote::Levels::Frog {

// Numbered as in the level files.
enum class Kind : uint8_t { Ground, Stone, Monster, Leaf, Player };

// The same things in the same order: bare, with a stone, with a fly, with the frog.
inline constexpr std::string_view kOnLand = "#SF@";
inline constexpr std::string_view kOnLeaf = "osf&";
inline constexpr Kind kLoads[] = {Kind::Stone, Kind::Monster, Kind::Player};

// The steps of a solution, in the order of the level files' key numbers: the arrows, the arrows while the tongue is
// held on a stone, and a shot that eats or pulls.
inline constexpr std::string_view kSteps = "UDLRudlrX";
inline constexpr char kShot = 'X';

constexpr bool IsHeld(char step) { return step >= 'a'; }
constexpr char DirectionOf(char step) { return kDirections[kSteps.find(step) % kDirections.size()]; }

struct Object {
  Kind kind = Kind::Ground;
  Cell cell;

  bool operator==(const Object&) const = default;
};

// The entries of a level file, in reading order; what stands on land or on a leaf comes after it. Throws
// std::invalid_argument for an unknown symbol, or unless exactly one frog is drawn.
inline std::vector<Object> ReadPond(const Drawing& drawing, Cell origin = {}) {
  std::vector<Object> objects;
  for (const auto& [symbol, cell] : ReadMarks(drawing, origin)) {
    const bool onLand = kOnLand.find(symbol) != kOnLand.npos;
    const size_t load = (onLand ? kOnLand : kOnLeaf).find(symbol);
    if (load == kOnLeaf.npos) throw std::invalid_argument(std::string("unknown symbol '") + symbol + "'");
    objects.push_back({onLand ? Kind::Ground : Kind::Leaf, cell});
    if (load > 0) objects.push_back({kLoads[load - 1], cell});
  }
  if (std::ranges::count(objects, Kind::Player, &Object::kind) != 1) {
    throw std::invalid_argument("a pond needs exactly one frog");
  }
  return objects;
}

}  // namespace Brindlecote::Levels::Frog
