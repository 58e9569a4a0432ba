#include "tools/levels/snake/Search.h"

#include <set>

#include "tools/levels/Canvas.h"
#include "tools/levels/Terrain.h"
#include "tools/levels/snake/Figures.h"

namespace Brindlecote::Levels::Snake {
namespace {

constexpr std::string_view kObjects = "EAS^*%PBT";
constexpr std::string_view kGrounded = "SBT";  // These are put down on whatever lies below.
constexpr int kStateLimit = 5'000;             // Roomier levels are slow to search, and vague to play.
constexpr int kMostScatterings = 20'000;

// What a level is worth, in moves of solution.
constexpr double kPerMoveOverWish = -1;
constexpr double kPerCellVisited = -0.35;  // The same moves in fewer cells are more of a puzzle and less of a walk.
constexpr double kPerTwist = 0.7;
constexpr double kPerDullMove = -0.5;
constexpr double kPerDoublingOfStates = 1.5;
constexpr double kPerUnusedTool = -6;
constexpr double kPerIdleObject = -8;
constexpr double kPerSlightObject = -3;
constexpr double kPerCorner = -0.3;
constexpr double kPerChangedWall = -1.7;
constexpr double kPerUnusedLedge = -0.7;
constexpr double kPerIslet = -2.5;
constexpr double kPerBlockOnSnake = -7;
constexpr double kPerTrapInARow = 1;
constexpr size_t kLargestIslet = 3;
constexpr int kPatience = 9;         // Moves without a twist before they count as dull.
constexpr int kTellingShortcut = 5;  // Moves that an obstacle must cost to be more than slight.
constexpr int kRoomyEnough = 2'000;  // States beyond which more earn nothing.

class Mutator {
 public:
  Mutator(Dice& dice, int snakeLength) : m_Dice(dice), m_SnakeLength(snakeLength) {}

  void Scatter(Drawing& drawing, std::string_view objects) {
    PlaceSnake(drawing);
    for (char object : objects) {
      for (int attempt = 0; attempt < kAttempts && !Place(drawing, AnyCell(drawing), object);) ++attempt;
    }
  }

  void operator()(Drawing& drawing) {
    do {
      const int roll = m_Dice.Below(10);
      if (roll == 0) {
        PlaceSnake(drawing);
      } else if (roll < 6) {
        MoveObject(drawing);
      } else {
        ChangeWalls(drawing);
      }
    } while (m_Dice.OneIn(3));
  }

 private:
  static constexpr int kAttempts = 50;

  static bool IsFree(const Drawing& drawing, Cell cell) {
    return Contains(drawing, cell) && SymbolAt(drawing, cell) == kBlank;
  }

  static Cell Lowered(const Drawing& drawing, Cell cell) {
    while (IsFree(drawing, cell) && IsFree(drawing, cell + StepOf('D'))) --cell.y;
    return cell;
  }

  static bool Place(Drawing& drawing, Cell cell, char object) {
    const bool grounded = kGrounded.find(object) != kGrounded.npos;
    if (grounded) cell = Lowered(drawing, cell);
    if (!IsFree(drawing, cell) || (grounded && cell.y == 0)) return false;
    Put(drawing, cell, object);
    return true;
  }

  Cell AnyCell(const Drawing& drawing) { return {m_Dice.Below(Width(drawing)), m_Dice.Below(Height(drawing))}; }
  Cell AnyStep() { return StepOf(m_Dice.Pick(kDirections)); }

  // Stretched out, with a wall under its neck.
  void PlaceSnake(Drawing& drawing) {
    Drawing cleared = Replaced(drawing, kSnakeSymbols);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      const Cell neck = Lowered(cleared, AnyCell(cleared));
      const int facing = m_Dice.OneIn(2) ? 1 : -1;
      std::vector<Cell> snake;
      for (int piece = 0; piece < m_SnakeLength; ++piece) snake.push_back(neck + Cell{(1 - piece) * facing, 0});
      if (SymbolAt(cleared, neck + StepOf('D')) != kWall) continue;
      if (!std::ranges::all_of(snake, [&](Cell piece) { return IsFree(cleared, piece); })) continue;
      for (Cell piece : snake) Put(cleared, piece, SymbolOf(piece == snake.front() ? Kind::Head : Kind::Body));
      drawing = std::move(cleared);
      return;
    }
  }

  void MoveObject(Drawing& drawing) {
    const Cell from = m_Dice.Pick(CellsOf(drawing, kObjects));
    const char object = SymbolAt(drawing, from);
    const Cell near = from + AnyStep() + (m_Dice.OneIn(2) ? AnyStep() : Cell{});
    Put(drawing, from, kBlank);
    if (!Place(drawing, m_Dice.OneIn(2) ? near : AnyCell(drawing), object)) Put(drawing, from, object);
  }

  // Builds or digs a short straight run at the edge of a wall.
  void ChangeWalls(Drawing& drawing) {
    const std::vector<Cell> walls = CellsOf(drawing, "#");
    if (walls.empty()) return;
    Cell cell = m_Dice.Pick(walls) + AnyStep();
    const char before = SymbolAt(drawing, cell);
    if (before != kWall && before != kBlank) return;
    const Cell along = AnyStep();
    do {
      if (!Contains(drawing, cell) || SymbolAt(drawing, cell) != before) return;
      Put(drawing, cell, before == kWall ? kBlank : kWall);
      cell = cell + along;
    } while (m_Dice.OneIn(3));
  }

  Dice& m_Dice;
  int m_SnakeLength;
};

double ScoreLooks(const Drawing& drawing, const Drawing& sketch) {
  const Terrain terrain = Survey(drawing);
  if (terrain.pinches + terrain.loneBlocks + terrain.pinholes > 0) return kWorthless;
  double score = kPerCorner * terrain.corners;
  for (int row = 0; row < Height(drawing); ++row) {
    for (int x = 0; x < Width(drawing); ++x) {
      if ((drawing[row][x] == kWall) != (sketch[row][x] == kWall)) score += kPerChangedWall;
      if (drawing[row].compare(x, 2, "^^") == 0) score += kPerTrapInARow;
    }
  }
  for (const std::vector<Cell>& island : Islands(drawing)) score += island.size() <= kLargestIslet ? kPerIslet : 0;
  for (Cell piece : CellsOf(drawing, kSnakeSymbols)) {
    const char above = SymbolAt(drawing, piece + StepOf('U'));
    if (above == SymbolOf(Kind::Stone) || above == SymbolOf(Kind::Bomb)) score += kPerBlockOnSnake;
  }
  return score;
}

// A twist is a move that changes something for good. Pushing on along a ledge is no new one.
double ScorePace(const std::vector<Step>& steps) {
  double score = 0;
  int quietMoves = 0;
  char pushing = 0;
  std::set<std::pair<int, int>> visited;
  for (const auto& [move, target, did, after] : steps) {
    const int twists = (did.pushed && move != pushing) + did.ate + did.blockFell + did.crumbled + did.burnt +
                       did.blasted + (did.cellsFlown > 0);
    pushing = did.pushed ? move : 0;
    quietMoves = twists > 0 ? 0 : quietMoves + 1;
    score += kPerTwist * twists + (quietMoves > kPatience ? kPerDullMove : 0);
    if (visited.emplace(target.x, target.y).second) score += kPerCellVisited;
  }
  return score;
}

// The places to stand that the solution never comes near: a cave is there to be crawled through.
int CountUnusedLedges(const Drawing& drawing, const std::vector<Step>& steps) {
  return static_cast<int>(std::ranges::count_if(CellsOf(drawing, "#"), [&](Cell wall) {
    const Cell ledge = wall + StepOf('U');
    const Cell onBoard = ledge + CentredOrigin(drawing);
    return SymbolAt(drawing, ledge) == kBlank && std::ranges::none_of(steps, [&](const Step& step) {
             return std::abs(step.target.x - onBoard.x) + std::abs(step.target.y - onBoard.y) <= 1;
           });
  }));
}

// Stones are there to be moved, bombs to go off and peppers to carry the snake somewhere.
int CountUnusedTools(const Drawing& drawing, const Rules& rules, const std::vector<Step>& steps) {
  const auto never = [&](auto happened) { return std::ranges::none_of(steps, happened); };
  int unused = Shows(drawing, "B") && never([](const Step& step) { return step.happenings.blasted; });
  for (Spot stone : rules.Start().stones)
    unused += never([&](const Step& step) { return !step.after.stones.Has(stone); });
  const auto flights = std::ranges::count_if(steps, [](const Step& step) { return step.happenings.cellsFlown > 1; });
  return unused + static_cast<int>(CellsOf(drawing, "P").size() - flights);
}

// What it costs a level that `changed`, which lacks something of it, plays much the same.
double ScoreChange(const Drawing& changed, int moves) {
  const Solution solution = Solve(Rules(changed), 2 * kStateLimit);
  if (!solution.moves) return solution.gaveUp ? kPerSlightObject : 0;
  const int difference = std::abs(static_cast<int>(solution.moves->size()) - moves);
  if (difference == 0) return kPerIdleObject;
  return difference < kTellingShortcut ? kPerSlightObject : 0;
}

// The level with each of its objects taken away in turn (a row of traps counts as one), and with walls for crumbling
// blocks.
std::vector<Drawing> Variants(const Drawing& drawing) {
  std::vector<Drawing> variants;
  for (const std::vector<Cell>& traps : Islands(drawing, '^')) variants.push_back(Erased(drawing, traps));
  if (Shows(drawing, "%")) variants.push_back(Replaced(drawing, "%", kWall));
  for (Cell cell : CellsOf(drawing, "AS*%PBT")) variants.push_back(Erased(drawing, {cell}));
  return variants;
}

double Score(const Drawing& drawing, const Drawing& sketch, int wishedMoves, double bar) {
  double score = ScoreLooks(drawing, sketch);
  if (score == kWorthless) return kWorthless;
  const Rules rules(drawing);
  if (FindMisplacement(drawing, rules)) return kWorthless;
  const Solution solution = Solve(rules, kStateLimit);
  if (!solution.moves) return kWorthless;
  const std::vector<Step> steps = Replay(rules, *solution.moves);
  if (!IsFair(rules, steps)) return kWorthless;

  const int moves = static_cast<int>(steps.size());
  score += std::min(moves, wishedMoves) + kPerMoveOverWish * std::max(0, moves - wishedMoves) + ScorePace(steps) +
           kPerDoublingOfStates * std::log2(std::min(solution.states, kRoomyEnough)) +
           kPerUnusedTool * CountUnusedTools(drawing, rules, steps) +
           kPerUnusedLedge * CountUnusedLedges(drawing, steps);
  for (const Drawing& variant : Variants(drawing)) {
    if (score < bar) return kWorthless;
    score += ScoreChange(variant, moves);
  }
  return score;
}

// Takes away every island without which the level plays the same.
Drawing Pruned(Drawing drawing) {
  const std::optional<std::string> moves = Solve(Rules(drawing), kStateLimit).moves;
  for (const std::vector<Cell>& island : Islands(drawing)) {
    const Drawing without = Erased(drawing, island);
    const Rules rules(without);
    if (!FindMisplacement(without, rules) && Solve(rules, kStateLimit).moves == moves) drawing = without;
  }
  return drawing;
}

}  // namespace

Candidate Search(const Drawing& sketch, const Wish& wish) {
  Dice dice(wish.seed);
  Mutator mutator(dice, wish.length);
  const Drawing ground = Padded(Replaced(Replaced(sketch, kObjects), kSnakeSymbols), 1, 3);
  const Judge judge = [&](const Drawing& drawing, double bar) { return Score(drawing, ground, wish.moves, bar); };
  const std::string objects = SymbolOf(Kind::Exit) + wish.objects;
  for (int scattering = 0; scattering < kMostScatterings; ++scattering) {
    Drawing start = ground;
    mutator.Scatter(start, objects);
    const bool complete = Shows(start, "@") && CellsOf(start, kObjects).size() == objects.size();
    if (!complete || judge(start, kWorthless) == kWorthless) continue;
    Candidate best = Anneal(start, wish.rounds, dice, mutator, judge);
    best.drawing = Cropped(Pruned(best.drawing));
    return best;
  }
  return {};
}

}  // namespace Brindlecote::Levels::Snake
