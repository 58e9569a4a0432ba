// The frog's rules without their timers. A move is a step as the hints count them, so letting go of a stone and
// catching hold of one cost nothing: each happens by itself before the move that needs it.
#pragma once

#include "tools/levels/Solver.h"
#include "tools/levels/frog/Pond.h"

namespace Brindlecote::Levels::Frog {

inline constexpr Cell kLargestPond{12, 6};

// What a move did, as a set of bits.
enum Feat : unsigned { Jump = 1, Eat = 2, Stretch = 4, Tow = 8, Ride = 16 };
inline constexpr unsigned kPulls = Tow | Ride;  // Of a stone on its leaf, and of the frog on its own.

class Rules {
 public:
  static constexpr std::string_view kMoves = kSteps;

  struct State {
    std::array<uint8_t, kLargestPond.x * kLargestPond.y> cells{};  // One bit for each kind but the frog.
    int8_t x = 0;
    int8_t y = 0;
    char facing = 'U';
    uint8_t reach = 1;
    uint16_t tongue = 0;  // The cells from the frog to the stone that it holds on to; 0 while it is free.
    uint16_t flies = 0;

    Cell Frog() const { return {x, y}; }
    bool Holds(Cell cell, Kind kind) const;
  };

  // Cells count from the drawing's bottom left. Throws std::invalid_argument if it is no pond, or too large a one.
  explicit Rules(const Drawing& drawing);

  // The same pond, where any move that does one of these feats is refused.
  Rules Without(unsigned feats) const;

  const State& Start() const { return m_Start; }
  Outcome Play(State& state, char move, unsigned& feats) const;
  Outcome Play(State& state, char move) const {
    unsigned feats = 0;
    return Play(state, move, feats);
  }

  // The frog shows as an arrow, the way it faces.
  Drawing Draw(const State& state) const;

 private:
  State m_Start;
  Cell m_Size;
  unsigned m_Forbidden = 0;
};

}  // namespace Brindlecote::Levels::Frog
