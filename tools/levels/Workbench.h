// What a designer does with a single drawing: solve it, watch the solution, or grow a level out of it.
#pragma once

#include "tools/levels/Anneal.h"
#include "tools/levels/Review.h"

namespace Brindlecote::Levels {

template <Puzzle Rules>
Solution SolveLevel(const Entry& level) {
  return Solve(ReadRules<Rules>(level), kMostStates);
}

struct Workbench {
  Solution (*solve)(const Entry& level);
  Candidate (*search)(const Drawing& sketch, const Wish& wish);
  std::vector<Drawing> (*drawFrames)(const Entry& level);

  // These two give the entry a shortest solution, or a `problem` line in its place.
  Entry Solved(Entry level) const;
  Entry Grown(Entry sketch, const Wish& wish) const;

  // The board after each move of the stored solution, as strips of frames.
  std::string DrawSolution(const Entry& level) const;
};

}  // namespace Brindlecote::Levels
