/*
 * Scatters objects over the sketch until a pond can be solved, then gives that one to Anneal, with
 * the Mutator to change it and Score to rate it. The random choices share one Dice, so changing
 * the order or number of draws changes what a seed yields. Score solves the pond, adds up length,
 * pace and looks, and only then runs the further solves that can take points off. The sketch stays
 * the reference throughout: for what may move, what a vacated cell turns back into and how far the
 * shores have strayed.
 */
#include "tools/levels/frog/Search.h"

#include "tools/levels/Canvas.h"
#include "tools/levels/Terrain.h"

namespace Brindlecote::Levels::Frog {
namespace {

constexpr std::string_view kObjects = "@&SFosf";
constexpr char kLand = kOnLand.front();
constexpr int kStateLimit = 8'000;  // Roomier levels are slow to search, and vague to play.
constexpr int kMostScatterings = 50'000;

// What a level is worth, in steps of solution.
constexpr double kPerStepOverWish = -1;
constexpr double kPerPull = 2.5;
constexpr double kPerStretchingRun = 2.5;
constexpr double kPerDullStep = -1.2;
constexpr double kPerIdleObject = -6;
constexpr double kPerAvoidableFeat = -10;
constexpr double kPerChangedCell = -1;
constexpr double kPerCorner = -0.2;
constexpr double kPerPinch = -3;
constexpr double kPerUnusedIsland = -4;
constexpr int kPatience = 4;  // Steps without a twist before they count as dull.

class Mutator {
 public:
  Mutator(Dice& dice, const Drawing& sketch) : m_Dice(dice), m_Sketch(sketch) {}

  Drawing Scattered(std::string_view objects) {
    Drawing drawing = m_Sketch;
    // An object that finds no place in kAttempts tries is left out.
    for (char object : objects) {
      for (int attempt = 0; attempt < kAttempts && !Place(drawing, AnyCell(), object);) ++attempt;
    }
    return drawing;
  }

  // Makes at least one change, and keeps adding more as long as the dice allow.
  void operator()(Drawing& drawing) {
    do {
      m_Dice.OneIn(4) ? ChangeShore(drawing) : MoveObject(drawing);
    } while (m_Dice.OneIn(3));
  }

 private:
  static constexpr int kAttempts = 50;

  Cell AnyCell() { return {m_Dice.Below(Width(m_Sketch)), m_Dice.Below(Height(m_Sketch))}; }
  static bool IsBare(const Drawing& drawing, Cell cell) {
    return Contains(drawing, cell) && (SymbolAt(drawing, cell) == kBlank || SymbolAt(drawing, cell) == kLand);
  }

  // What is put down in the water brings its own islet or leaf.
  static bool Place(Drawing& drawing, Cell cell, char object) {
    const bool floats = kOnLeaf.find(object) != kOnLeaf.npos;
    if (!IsBare(drawing, cell) || (floats && SymbolAt(drawing, cell) == kLand)) return false;
    Put(drawing, cell, object);
    return true;
  }

  void MoveObject(Drawing& drawing) {
    const Cell from = m_Dice.Pick(CellsOf(drawing, kObjects));
    const Cell to = m_Dice.OneIn(2) ? from + StepOf(m_Dice.Pick(kDirections)) : AnyCell();
    // What the sketch itself shows as an object is not bare there, so it stays put. The vacated
    // cell goes back to the sketch: a stone taken off its own islet leaves water behind.
    if (IsBare(m_Sketch, from) && Place(drawing, to, SymbolAt(drawing, from)))
      Put(drawing, from, SymbolAt(m_Sketch, from));
  }

  void ChangeShore(Drawing& drawing) {
    const Cell cell = AnyCell();
    if (IsBare(drawing, cell)) Put(drawing, cell, SymbolAt(drawing, cell) == kLand ? kBlank : kLand);
  }

  Dice& m_Dice;
  const Drawing& m_Sketch;
};

// Reduces a drawing to its shores. A stone moved over sketched land thus costs nothing, while one
// set down in water brings an islet and counts as a changed cell.
Drawing LandOf(const Drawing& drawing) { return Replaced(Replaced(drawing, kOnLeaf), kOnLand, kLand); }

double ScoreLooks(const Drawing& land, const Drawing& sketchedLand) {
  const Terrain terrain = Survey(land);
  double score = kPerCorner * terrain.corners + kPerPinch * terrain.pinches;
  for (int row = 0; row < Height(land); ++row) {
    for (int x = 0; x < Width(land); ++x) score += land[row][x] == sketchedLand[row][x] ? 0 : kPerChangedCell;
  }
  return score;
}

// A twist is a step that changes something for good. Backing further away from the same stone is no new one.
double ScorePace(const std::vector<Step>& steps) {
  double score = 0;
  int quietSteps = 0;
  unsigned before = 0;
  for (const Step& step : steps) {
    // Jumps count as quiet. With a patience of 4, seven quiet steps in a row cost three times 1.2,
    // or 3.6.
    quietSteps = (step.feats & ~Jump) ? 0 : quietSteps + 1;
    if (quietSteps > kPatience) score += kPerDullStep;
    if (step.feats & kPulls) score += kPerPull;
    if (step.feats & ~before & Stretch) score += kPerStretchingRun;
    before = step.feats;
  }
  return score;
}

// Islands that the frog never visits, and that hold nothing.
int CountUnusedIslands(const Drawing& drawing, const Drawing& land, const std::vector<Step>& steps) {
  const auto used = [&](Cell cell) {
    return SymbolAt(drawing, cell) != kLand ||
           std::ranges::any_of(steps, [&](const Step& step) { return step.after.Frog() == cell; });
  };
  return static_cast<int>(
      std::ranges::count_if(Islands(land), [&](const auto& island) { return std::ranges::none_of(island, used); }));
}

// Whether the level without the object plays the same; a fly must cost more than the one shot that eats it.
bool IsIdle(Drawing drawing, Cell cell, size_t moves) {
  const char object = SymbolAt(drawing, cell);
  const bool fly = object == 'F' || object == 'f';
  // A fly on a pad leaves the pad; a stone on a pad goes together with it.
  Put(drawing, cell, object == 'f' ? 'o' : kOnLand.find(object) != kOnLand.npos ? kLand : kBlank);
  const Solution without = Solve(Rules(drawing), kStateLimit);
  // In a level of 12 moves, a fly is idle if the rest takes 10 to 12, and another object only if
  // it takes exactly 12. Without any fly there is no solution, so the last one never counts as
  // idle.
  return without.moves && without.moves->size() <= moves && without.moves->size() + (fly ? 2 : 0) >= moves;
}

double Score(const Drawing& drawing, const Drawing& sketchedLand, int wishedMoves, double bar) {
  const Rules rules(drawing);
  const Solution solution = Solve(rules, kStateLimit);
  if (!solution.moves) return kWorthless;
  const std::vector<Step> steps = Replay(rules, *solution.moves);
  if (StrandsAFly(steps)) return kWorthless;

  const int moves = static_cast<int>(steps.size());
  const Drawing land = LandOf(drawing);
  // Steps beyond the wish first stop counting and then cost: a wish for 20 and a solution of 23
  // give 20 - 3 = 17.
  double score = std::min(moves, wishedMoves) + kPerStepOverWish * std::max(0, moves - wishedMoves) + ScorePace(steps) +
                 ScoreLooks(land, sketchedLand) + kPerUnusedIsland * CountUnusedIslands(drawing, land, steps);
  // From here on points are only taken off, so a score below the bar cannot recover and the
  // remaining solves are skipped. A term that adds points must come before this loop.
  for (const auto& [feat, symbols] : {std::pair{Stretch, "@&"}, {Tow, "s"}, {Ride, "o&"}}) {
    if (score < bar) return kWorthless;
    if (Shows(drawing, symbols) && !Needs(rules, feat)) score += kPerAvoidableFeat;
  }
  for (Cell cell : CellsOf(drawing, "SFosf")) {
    if (score < bar) return kWorthless;
    if (IsIdle(drawing, cell, steps.size())) score += kPerIdleObject;
  }
  return score;
}

}  // namespace

Candidate Search(const Drawing& sketch, const Wish& wish) {
  Dice dice(wish.seed);
  Mutator mutator(dice, sketch);
  const Drawing land = LandOf(sketch);
  const Judge judge = [&](const Drawing& drawing, double bar) { return Score(drawing, land, wish.moves, bar); };
  const std::string objects = (Shows(sketch, "@&") ? "" : "@") + wish.objects;
  for (int scattering = 0; scattering < kMostScatterings; ++scattering) {
    const Drawing start = mutator.Scattered(objects);
    // Only the first scattering that scores is annealed.
    if (judge(start, kWorthless) == kWorthless) continue;
    Candidate best = Anneal(start, wish.rounds, dice, mutator, judge);
    // Cropped last, since ScoreLooks compares cell by cell with the uncropped sketch.
    best.drawing = Cropped(best.drawing);
    return best;
  }
  return {};
}

}  // namespace Brindlecote::Levels::Frog
