// The snake puzzle without its pictures and timers: what one move does, from the press to the moment the player may
// move again. It takes its steps in the game's order, oddities included, so that a solution found here wins there.
#pragma once

#include <array>

#include "tools/levels/Solver.h"
#include "tools/levels/snake/Board.h"

namespace Brindlecote::Levels::Snake {

// A cell packed into one number, so that a step is an addition. No board reaches spot 0, which stands for "none".
using Spot = uint16_t;

Cell CellOf(Spot spot);

// Up to N spots; the unused places at the end are 0, so that equal lists have equal bytes.
template <int N>
struct Spots {
  uint16_t count = 0;
  std::array<Spot, N> spots{};

  static constexpr int kCapacity = N;

  Spot* begin() { return spots.data(); }
  Spot* end() { return spots.data() + count; }
  const Spot* begin() const { return spots.data(); }
  const Spot* end() const { return spots.data() + count; }

  bool Has(int spot) const {
    bool found = false;
    for (Spot own : spots) found |= own == spot;
    return found;
  }
  void Add(Spot spot) { spots[count++] = spot; }
  void RemoveIf(auto condition) {
    count = static_cast<uint16_t>(std::remove_if(begin(), end(), condition) - begin());
    std::fill(end(), spots.data() + N, 0);
  }
};

// What a move brought about, for judging a solution.
struct Happenings {
  bool pushed = false;
  bool ate = false;
  bool fell = false;
  bool blockFell = false;
  bool crumbled = false;
  bool burnt = false;
  bool blasted = false;
  int cellsFlown = 0;
  bool racy = false;  // The game lets the player move again while a block that may fire a trigger is still falling.
};

class Rules {
 public:
  // A crumbling block is cracked exactly while the snake touches it, and a trigger matters only until the first blast,
  // so neither needs a state of its own.
  struct State {
    uint64_t gone = 0;  // One bit for each fixed object that was eaten, burnt, crumbled or blown up.
    Spots<11> snake;    // Head first.
    Spots<7> stones;    // Lowest first, like the bombs.
    Spots<3> bombs;
    Spots<3> craters;
  };

  static constexpr std::string_view kMoves = kDirections;

  // The drawing is centred on (0, 0), as in its level file. Throws std::invalid_argument if a `State` cannot hold it.
  explicit Rules(const Drawing& drawing);

  const State& Start() const { return m_Start; }
  Outcome Play(State& state, char move) const;
  Outcome Play(State& state, char move, Happenings& happenings) const;

  // Whether the board looks at rest. The game leaves things in the air after a late blast, lets a snake hang from a
  // stone that it carries, and lets a flight end on top of a pepper.
  bool LooksSettled(const State& state) const;

  Drawing Draw(const State& state, int width, int height) const;

 private:
  class Turn;

  static constexpr int kSpotCount = 64 * 64;

  struct Fixture {
    Kind kind = Kind::None;
    uint8_t bit = 0;  // In `State::gone`; walls have none.
  };

  void Place(const Object& object);
  Kind FixtureAt(const State& state, int spot) const;

  std::array<Fixture, kSpotCount> m_Fixtures{};
  std::vector<Spot> m_Objects;  // The fixed ones, by their bit.
  std::vector<Spot> m_Frags;
  std::vector<Spot> m_Triggers;
  Spot m_Abyss = kSpotCount;  // The first spot of the lowest row in which anything is drawn.
  State m_Start;
};

}  // namespace Brindlecote::Levels::Snake
