/*
 * Plays single moves on a pond held as a set of bits per cell, with the frog kept apart as a
 * position, a facing and a tongue length. Play hands a move to one of three helpers: a free hop, a
 * step while holding a stone, or a shot, which may go on to pull a leaf. They change the state in
 * place and return the feats done, or nothing if the move is no step. A refused move may already
 * have changed the state, so callers must drop it or work on a copy.
 */
#include "tools/levels/frog/Rules.h"

#include <fmt/format.h>

#include "tools/levels/Canvas.h"

namespace Brindlecote::Levels::Frog {
namespace {

using State = Rules::State;
using Feats = std::optional<unsigned>;  // Nothing for a move that is no step.

constexpr uint8_t Bit(Kind kind) { return 1 << static_cast<int>(kind); }
constexpr uint8_t kFooting = Bit(Kind::Ground) | Bit(Kind::Leaf);
constexpr uint8_t kObstacles = kFooting | Bit(Kind::Stone);  // What a sliding leaf stops in front of.

constexpr int IndexOf(Cell cell) { return cell.y * kLargestPond.x + cell.x; }

// Outside the grid reads as open water, so callers may look past the edge without a check of their
// own.
uint8_t Contents(const State& state, Cell cell) {
  const bool inside = cell.x >= 0 && cell.x < kLargestPond.x && cell.y >= 0 && cell.y < kLargestPond.y;
  return inside ? state.cells[IndexOf(cell)] : 0;
}

bool IsWalkable(const State& state, Cell cell) {
  return (Contents(state, cell) & kFooting) && !state.Holds(cell, Kind::Stone);
}

Cell Ahead(const State& state, int cells) {
  const Cell step = StepOf(state.facing);
  return state.Frog() + Cell{step.x * cells, step.y * cells};
}

void MoveFrog(State& state, Cell cell) {
  state.x = static_cast<int8_t>(cell.x);
  state.y = static_cast<int8_t>(cell.y);
}

// The caller must know that `from` holds all of `things`, since they are set at `to` regardless.
// What is not named stays behind, such as a fly on the frog's leaf.
void Carry(State& state, uint8_t things, Cell from, Cell to) {
  state.cells[IndexOf(from)] &= ~things;
  state.cells[IndexOf(to)] |= things;
}

// Tries the next cell, then the one beyond, so the frog jumps over a stone as well as over water.
// With both blocked, a turn alone is still a step, but the way it already faces is none.
Feats Hop(State& state, char direction) {
  const bool turned = state.facing != direction;
  state.facing = direction;
  state.tongue = 0;
  for (int cells : {1, 2}) {
    if (!IsWalkable(state, Ahead(state, cells))) continue;
    MoveFrog(state, Ahead(state, cells));
    return cells == 2 ? Jump : 0u;
  }
  return turned ? Feats(0) : std::nullopt;
}

Feats TowStone(State& state) {
  int stop = state.tongue;
  while (stop > 1 && !(Contents(state, Ahead(state, stop - 1)) & kObstacles)) --stop;
  // With the stone at 4 and open water between, `stop` runs down to 1, next to the frog; land at 2
  // would end it at 3.
  if (stop == state.tongue) return std::nullopt;
  Carry(state, Bit(Kind::Stone) | Bit(Kind::Leaf), Ahead(state, state.tongue), Ahead(state, stop));
  state.tongue = stop;
  return Tow;
}

Feats RideLeaf(State& state) {
  int cells = 0;
  while (!(Contents(state, Ahead(state, cells + 1)) & kObstacles)) ++cells;
  // The held stone is itself an obstacle, which ends the loop: with it at 4 over open water, the
  // frog rides 3 cells and the tongue shrinks to 1.
  if (cells == 0) return std::nullopt;
  Carry(state, Bit(Kind::Leaf), state.Frog(), Ahead(state, cells));
  MoveFrog(state, Ahead(state, cells));
  state.tongue -= cells;
  return Ride;
}

// Leaves the tongue on the stone that it hits, whether or not anything is pulled.
Feats Shoot(State& state) {
  state.tongue = 0;
  for (int cells = 1; cells <= state.reach; ++cells) {
    const Cell cell = Ahead(state, cells);
    if (state.Holds(cell, Kind::Monster)) {
      state.cells[IndexOf(cell)] &= ~Bit(Kind::Monster);
      --state.flies;
      return Eat;
    }
    if (!state.Holds(cell, Kind::Stone)) continue;
    state.tongue = cells;
    if (state.Holds(cell, Kind::Leaf)) return TowStone(state);
    return state.Holds(state.Frog(), Kind::Leaf) ? RideLeaf(state) : std::nullopt;
  }
  return std::nullopt;
}

Feats StepHolding(State& state, char direction) {
  const Cell target = state.Frog() + StepOf(direction);
  const bool forwards = target == Ahead(state, 1);
  if (!(forwards || target == Ahead(state, -1)) || !IsWalkable(state, target)) return std::nullopt;
  // A shot that eats or pulls on the way to taking hold is a step of its own.
  if (state.tongue == 0 && (Shoot(state) || state.tongue == 0)) return std::nullopt;
  MoveFrog(state, target);
  // A stone's cell is not walkable, so a step forwards never brings this to 0. A step back from a
  // stone at 1 makes it 2, which raises a reach of 1 to 2.
  state.tongue += forwards ? -1 : 1;
  if (state.tongue <= state.reach) return 0;
  state.reach = static_cast<uint8_t>(state.tongue);
  return Stretch;
}

}  // namespace

bool State::Holds(Cell cell, Kind kind) const { return Contents(*this, cell) & Bit(kind); }

Rules::Rules(const Drawing& drawing) : m_Size{Width(drawing), Height(drawing)} {
  // Must come before the loop below, whose indices could otherwise leave the array or run into the
  // next row.
  if (m_Size.x > kLargestPond.x || m_Size.y > kLargestPond.y) {
    throw std::invalid_argument(fmt::format("it does not fit {}x{} cells", kLargestPond.x, kLargestPond.y));
  }
  for (const auto& [kind, cell] : ReadPond(drawing)) {
    if (kind == Kind::Player) {
      MoveFrog(m_Start, cell);
    } else {
      m_Start.cells[IndexOf(cell)] |= Bit(kind);
      m_Start.flies += kind == Kind::Monster;
    }
  }
}

Rules Rules::Without(unsigned feats) const {
  Rules rules = *this;
  rules.m_Forbidden |= feats;
  return rules;
}

Outcome Rules::Play(State& state, char move, unsigned& feats) const {
  const Feats done = move == kShot  ? Shoot(state)
                     : IsHeld(move) ? StepHolding(state, DirectionOf(move))
                                    : Hop(state, move);
  if (!done || (*done & m_Forbidden)) return Outcome::Refused;
  feats = *done;
  // Only eating the last fly wins, so a pond drawn without flies cannot be won.
  return (feats & Eat) && state.flies == 0 ? Outcome::Won : Outcome::Moved;
}

Drawing Rules::Draw(const State& state) const {
  constexpr std::string_view kArrows = "^v<>";
  Drawing drawing(m_Size.y, std::string(m_Size.x, kBlank));
  for (int y = 0; y < m_Size.y; ++y) {
    for (int x = 0; x < m_Size.x; ++x) {
      const auto holds = [&](Kind kind) { return state.Holds({x, y}, kind); };
      if (Contents(state, {x, y}) == 0) continue;
      const int load = holds(Kind::Stone) ? 1 : holds(Kind::Monster) ? 2 : 0;
      Put(drawing, {x, y}, (holds(Kind::Leaf) ? kOnLeaf : kOnLand)[load]);
    }
  }
  Put(drawing, state.Frog(), kArrows[kDirections.find(state.facing)]);
  return drawing;
}

}  // namespace Brindlecote::Levels::Frog
