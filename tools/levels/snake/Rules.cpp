/*
 * Plays a move as a fixed chain of steps on a grid of packed spots. Rules holds what the drawing
 * fixes for good, and State holds only what can change, so walls and objects must be looked up
 * through FixtureAt, which leaves out what is gone. Play builds a Turn, whose Move slides the
 * snake, pushes a block, checks crumbling blocks and triggers, and then lets things fall or fly.
 * The order of these steps decides the outcome, and a step that kills the snake ends the chain at
 * once.
 */
#include "tools/levels/snake/Rules.h"

#include <utility>

namespace Brindlecote::Levels::Snake {
namespace {

using enum Kind;

constexpr int kRow = 64;  // Spots to a row, and so the step upwards.
constexpr Cell kLargestDrawing{30, 18};
constexpr Cell kPlayArea{17, 9};  // It reaches this far from (0, 0) on every side.
constexpr int kFireRange = 2;
constexpr int kMostFixedObjects = 64;

constexpr int OffsetOf(Cell step) { return step.y * kRow + step.x; }
// Shifting by 32 both ways keeps the coordinates positive: (0, 0) becomes 32 * 64 + 32 = 2080, and
// (3, -1) becomes 31 * 64 + 35 = 2019.
constexpr Spot SpotOf(Cell cell) { return static_cast<Spot>(OffsetOf(cell + Cell{kRow / 2, kRow / 2})); }

template <Kind... kinds>
constexpr bool IsOneOf(Kind kind) {
  return ((1 << static_cast<int>(kinds)) | ...) >> static_cast<int>(kind) & 1;
}

constexpr auto HoldsSnake = IsOneOf<Wall, Apple, Exit, Frag, Pepper>;
constexpr auto StopsBlock = IsOneOf<Wall, Apple, Exit, Frag, Pepper, Gear>;
constexpr auto StopsFlight = IsOneOf<Wall, Apple, Exit, Frag>;
constexpr auto Burns = IsOneOf<Apple, Gear, Pepper, Trap, Trigger>;
constexpr auto Kills = IsOneOf<Trap, Gear>;

// A blast covers the three by three cells around each crater, corners included.
bool InBlast(int spot, const auto& craters) {
  return std::ranges::any_of(craters, [spot](int crater) {
    return std::abs(spot % kRow - crater % kRow) <= 1 && std::abs(spot / kRow - crater / kRow) <= 1;
  });
}

bool Touches(const auto& snake, int spot) {
  return std::ranges::any_of(snake, [spot](int piece) {
    const int distance = std::abs(piece - spot);
    return distance == 1 || distance == kRow;
  });
}

bool HasBlock(const Rules::State& state, int spot) { return state.stones.Has(spot) || state.bombs.Has(spot); }

void AddChecked(auto& spots, Cell cell, const char* what) {
  if (spots.count == spots.kCapacity) throw std::invalid_argument(std::string("too many ") + what);
  spots.Add(SpotOf(cell));
}

}  // namespace

Cell CellOf(Spot spot) { return {spot % kRow - kRow / 2, spot / kRow - kRow / 2}; }

// Walls have no bit in `gone`; whether one still stands is worked out from the craters, which
// therefore have to stay in the state for good.
inline Kind Rules::FixtureAt(const State& state, int spot) const {
  const auto [kind, bit] = m_Fixtures[spot];
  if (kind == None) return None;
  const bool gone = kind == Wall ? state.craters.count > 0 && InBlast(spot, state.craters) : state.gone >> bit & 1;
  return gone ? None : kind;
}

// One move being played out. The steps that can kill the snake return whether it is still alive.
class Rules::Turn {
 public:
  Turn(const Rules& rules, State& state, Happenings& happenings)
      : m_Rules(rules), m_State(state), m_Snake(state.snake), m_Happenings(happenings) {}

  // A refusal comes before anything is changed, so the state is then as it was. The tail counts as
  // an obstacle even though it is about to move away.
  Outcome Move(int step) {
    const int target = m_Snake.spots[0] + step;
    if (m_Snake.Has(target)) return Outcome::Refused;
    const Kind met = At(target);
    const bool pushes = HasBlock(m_State, target);
    if (met == Wall || met == Frag || (pushes && !FitsBlock(target + step))) return Outcome::Refused;
    if (Kills(met)) return Outcome::Lost;

    // Noted before the slide, so that CheckSurroundings can tell which crumbling blocks the snake
    // has just let go of.
    m_Cracked = TouchedFrags();
    Slide(target, met == Apple || met == Pepper);
    if (met == Exit) return Outcome::Won;
    if (pushes) Push(target, step);
    // A pepper sends the snake backwards, against the move, while its fire goes the way of the
    // move.
    const bool alive = CheckSurroundings() && (met == Pepper ? Fly(-step) : Settle());
    return alive ? Outcome::Moved : Outcome::Lost;
  }

 private:
  Kind At(int spot) const { return m_Rules.FixtureAt(m_State, spot); }
  // Only for fixed objects: a wall's bit is 0, which is also the bit of the first object.
  uint64_t BitOf(int spot) const { return uint64_t{1} << m_Rules.m_Fixtures[spot].bit; }
  bool FitsBlock(int spot) const { return !StopsBlock(At(spot)) && !m_Snake.Has(spot) && !HasBlock(m_State, spot); }

  // Each piece takes the spot of the one before it. A snake at 10, 9, 8 moving to 11 becomes 11,
  // 10, 9 and leaves 8 in handedDown, where the new tail goes if it eats.
  void Slide(int target, bool eats) {
    Spot handedDown = static_cast<Spot>(target);
    for (Spot& piece : m_Snake) std::swap(piece, handedDown);
    if (!eats) return;
    m_Snake.Add(handedDown);
    m_State.gone |= BitOf(target);
    m_Happenings.ate = true;
  }

  // The block is in one of the two lists, and the other is left as it was. Sorting restores the
  // lowest-first order that Drop relies on and that gives equal boards equal bytes.
  void Push(int block, int step) {
    const auto shift = [&](auto& blocks) {
      std::ranges::replace(blocks, block, static_cast<Spot>(block + step));
      std::ranges::sort(blocks);
    };
    shift(m_State.stones);
    shift(m_State.bombs);
    m_Happenings.pushed = true;
  }

  // The whole snake moves one cell, falling or flying.
  bool Carry(int step) {
    for (Spot& piece : m_Snake) {
      piece += step;
      if (Kills(At(piece))) return false;
    }
    return CheckSurroundings();
  }

  uint64_t TouchedFrags() const {
    uint64_t touched = 0;
    for (Spot frag : m_Rules.m_Frags) touched |= Touches(m_Snake, frag) ? BitOf(frag) : 0;
    return touched;
  }

  // With blocks 0 and 1 cracked and 1 and 2 touched now, block 0 crumbles. TouchedFrags also
  // reports blocks that are already gone, so these are masked out lest they count as crumbling
  // again.
  bool CheckSurroundings() {
    const uint64_t touched = TouchedFrags();
    const uint64_t crumbling = m_Cracked & ~touched & ~m_State.gone;
    m_Happenings.crumbled |= crumbling != 0;
    m_State.gone |= crumbling;
    m_Cracked = touched;
    return CheckTriggers();
  }

  // Returns false only if a blast kills the snake. The snake, a stone or a bomb can press a
  // trigger that is still there.
  bool CheckTriggers() {
    const auto pressed = [&](Spot spot) {
      return At(spot) == Trigger && (m_Snake.Has(spot) || HasBlock(m_State, spot));
    };
    return m_State.bombs.count == 0 || std::ranges::none_of(m_Rules.m_Triggers, pressed) || Blast();
  }

  bool Blast() {
    // All bombs go off together and become the craters. With no bombs left, CheckTriggers can
    // never start a second blast.
    m_State.craters = std::exchange(m_State.bombs, {});
    const auto hit = [&](Spot spot) { return InBlast(spot, m_State.craters); };
    for (Spot object : m_Rules.m_Objects) m_State.gone |= hit(object) ? BitOf(object) : 0;
    m_State.stones.RemoveIf(hit);
    m_Happenings.blasted = true;
    return std::ranges::none_of(m_Snake, hit);
  }

  // Lowest first, so that each block lands on the new cell of the one below it.
  void Drop(auto& blocks) {
    bool fell = false;
    for (Spot& block : blocks) {
      // A block that falls below kPit is marked with spot 0, to be removed after the loop.
      int spot = block;
      while (spot >= kPit && FitsBlock(spot - kRow)) spot -= kRow;
      fell |= spot != block;
      block = spot < kPit ? 0 : static_cast<Spot>(spot);
    }
    if (!fell) return;
    blocks.RemoveIf([](Spot block) { return block == 0; });
    std::ranges::sort(blocks);
    m_Happenings.blockFell = true;
  }

  // Stones go first, so one that lies on a falling bomb stays in the air until the next call.
  void DropBlocks() {
    Drop(m_State.stones);
    Drop(m_State.bombs);
  }

  // One held piece holds the whole snake. A spot that the snake itself covers gives no support, as
  // when a flight has ended over a pepper.
  bool SnakeIsHeld() const {
    return std::ranges::any_of(m_Snake, [&](Spot piece) {
      const int below = piece - kRow;
      return (HoldsSnake(At(below)) || HasBlock(m_State, below)) && !m_Snake.Has(below);
    });
  }

  // A block that lands on a trigger fires it only when its picture arrives, after all else has fallen; but a falling
  // snake checks the triggers at every cell, and so fires it at once.
  bool Settle() {
    DropBlocks();
    while (!SnakeIsHeld()) {
      m_Happenings.fell = true;
      // The snake is lost once even its highest piece is below the lowest drawn row.
      if (std::ranges::max(m_Snake) < m_Rules.m_Abyss || !Carry(-kRow)) return false;
    }
    // Blocks that rested on the snake, or stones on a bomb that fell, may have lost their support.
    if (m_Happenings.fell || m_Happenings.blockFell) DropBlocks();
    return CheckTriggers();
  }

  void Burn(int facing) {
    for (int distance = 1; distance <= kFireRange; ++distance) {
      const int spot = m_Snake.spots[0] + distance * facing;
      // Noted before the object is marked as gone, after which At would no longer find it. A wall
      // in the first cell does not shield the second, and a burnt bomb vanishes without a blast.
      m_Happenings.burnt |= Burns(At(spot)) || m_State.bombs.Has(spot);
      if (Burns(At(spot))) m_State.gone |= BitOf(spot);
      m_State.bombs.RemoveIf([spot](Spot bomb) { return bomb == spot; });
    }
  }

  // Traps and gears do not stop a flight; Carry finds them and the snake dies. A block ahead is
  // pushed along only if the cell beyond it is free.
  bool CanFly(int step) const {
    return std::ranges::all_of(m_Snake, [&](Spot piece) {
      const int ahead = piece + step;
      return !StopsFlight(At(ahead)) && (!HasBlock(m_State, ahead) || FitsBlock(ahead + step));
    });
  }

  // Multiplying by the signed step makes the foremost piece the largest in any direction: flying
  // down, with step -64, the lowest row wins.
  bool FrontIsOutside(int step) const {
    const auto progress = [step](Spot piece) {
      return std::abs(step) == 1 ? piece % kRow * step : piece / kRow * step;
    };
    const Cell front = CellOf(*std::ranges::max_element(m_Snake, {}, progress));
    return std::abs(front.x) > kPlayArea.x || std::abs(front.y) > kPlayArea.y;
  }

  bool Fly(int step) {
    // The fire burns once before the first cell and again after each cell flown, even if the snake
    // cannot move at all.
    for (Burn(-step); CanFly(step); Burn(-step)) {
      for (Spot piece : m_Snake) {
        if (HasBlock(m_State, piece + step)) Push(piece + step, step);
      }
      if (FrontIsOutside(step) || !Carry(step)) return false;
      ++m_Happenings.cellsFlown;
    }
    // Asked before Settle, which may use up the bombs in a blast.
    const bool armed = m_State.bombs.count > 0;
    const bool alive = Settle();
    m_Happenings.racy = armed && m_Happenings.blockFell;
    return alive;
  }

  // The leftmost spot of row -9, which is (32 - 9) * 64 = 1472, so a smaller spot lies in a lower
  // row.
  static constexpr int kPit = SpotOf({-kRow / 2, -kPlayArea.y});  // A block below this spot has left the board.

  const Rules& m_Rules;
  State& m_State;
  decltype(State::snake)& m_Snake;
  Happenings& m_Happenings;
  uint64_t m_Cracked = 0;
};

Rules::Rules(const Drawing& drawing) {
  if (Width(drawing) > kLargestDrawing.x || Height(drawing) > kLargestDrawing.y) {
    throw std::invalid_argument("the drawing is larger than the play area");
  }
  const Cell origin = CentredOrigin(drawing);
  const Board board = ReadBoard(drawing, origin);
  m_Abyss = SpotOf({-kRow / 2, origin.y});
  for (Cell wall : board.walls) m_Fixtures[SpotOf(wall)].kind = Wall;
  for (Cell piece : board.snake) AddChecked(m_Start.snake, piece, "pieces of snake");
  for (const Object& object : board.objects) Place(object);
  std::ranges::sort(m_Start.stones);
  std::ranges::sort(m_Start.bombs);

  // Each apple or pepper adds one piece, so Slide can add without a check: with room for 11, a
  // snake of 3 may have at most 8 of them.
  const auto meals = std::ranges::count_if(board.objects, IsOneOf<Apple, Pepper>, &Object::kind);
  if (m_Start.snake.count + meals > m_Start.snake.kCapacity) throw std::invalid_argument("the snake can grow too long");
}

// Stones and bombs move and so belong to the state. Everything else stays put and gets the next
// bit of `gone`, whose 64 bits set the limit.
void Rules::Place(const Object& object) {
  if (object.kind == Stone) return AddChecked(m_Start.stones, object.cell, "stones");
  if (object.kind == Bomb) return AddChecked(m_Start.bombs, object.cell, "bombs");
  if (m_Objects.size() == kMostFixedObjects) throw std::invalid_argument("too many objects");
  const Spot spot = SpotOf(object.cell);
  m_Fixtures[spot] = {object.kind, static_cast<uint8_t>(m_Objects.size())};
  m_Objects.push_back(spot);
  if (object.kind == Frag) m_Frags.push_back(spot);
  if (object.kind == Trigger) m_Triggers.push_back(spot);
}

Outcome Rules::Play(State& state, char move) const {
  Happenings ignored;
  return Play(state, move, ignored);
}

// The happenings must come in fresh, since a turn only adds to them and Settle reads them back.
// After a loss the state may be half changed.
Outcome Rules::Play(State& state, char move, Happenings& happenings) const {
  return Turn(*this, state, happenings).Move(OffsetOf(StepOf(move)));
}

bool Rules::LooksSettled(const State& state) const {
  const auto blockRests = [&](Spot block) {
    const int below = block - kRow;
    return StopsBlock(FixtureAt(state, below)) || HasBlock(state, below) || state.snake.Has(below);
  };
  // A stack of blocks under a piece is followed to its foot, which must stand on something fixed;
  // a stack that merely hangs on the snake does not count.
  const auto reachesGround = [&](Spot piece) {
    int below = piece - kRow;
    if (!HasBlock(state, below)) return HoldsSnake(FixtureAt(state, below));
    while (HasBlock(state, below)) below -= kRow;
    return StopsBlock(FixtureAt(state, below));
  };
  const auto coversPepper = [&](Spot piece) { return FixtureAt(state, piece) == Pepper; };
  return std::ranges::all_of(state.stones, blockRests) && std::ranges::all_of(state.bombs, blockRests) &&
         std::ranges::any_of(state.snake, reachesGround) && std::ranges::none_of(state.snake, coversPepper);
}

Drawing Rules::Draw(const State& state, int width, int height) const {
  const auto kindAt = [&](Spot spot) {
    if (state.snake.Has(spot)) return spot == state.snake.spots[0] ? Head : Body;
    if (state.stones.Has(spot)) return Stone;
    return state.bombs.Has(spot) ? Bomb : FixtureAt(state, spot);
  };
  Drawing drawing(height, std::string(width, kBlank));
  const Cell origin = CentredOrigin(drawing);
  for (int y = 0; y < height; ++y) {
    // Rows are stored from the top, so with a height of 5 the lowest cells, y = 0, go into row 4.
    for (int x = 0; x < width; ++x) drawing[height - 1 - y][x] = SymbolOf(kindAt(SpotOf(origin + Cell{x, y})));
  }
  return drawing;
}

}  // namespace Brindlecote::Levels::Snake
