// The part of `levels check` that is the same for every puzzle.
#pragma once

#include <fmt/format.h>

#include "tools/levels/LevelFile.h"
#include "tools/levels/Solver.h"

namespace Brindlecote::Levels {

inline constexpr int kMostStates = 100'000;  // No level may need more of the solver.

struct Review {
  std::string figures;
  std::vector<std::string> problems;

  // Notes the problem unless the demand is met, and returns whether it is.
  bool Demand(bool met, const std::string& place, const std::string& problem);

  void DemandSize(const Entry& level, Cell largest);

  // No two levels may be the same but for a shift, a mirror and a few cells.
  void DemandDistinct(const std::vector<Entry>& levels);

  // Solves the level, and demands that its stored solution wins and is as short as the solver's.
  template <Puzzle Rules>
  Solution DemandShortestSolution(const Entry& level, const Rules& rules) {
    const Solution solution = Solve(rules, kMostStates);
    const std::string stored = level.Field("solution");
    if (Demand(!solution.gaveUp, level.place, fmt::format("the solver needs over {} states", kMostStates)) &&
        Demand(solution.moves.has_value(), level.place, "it cannot be won")) {
      Demand(Wins(rules, stored) && stored.size() == solution.moves->size(), level.place,
             "the stored solution is not a shortest way to win; one is " + *solution.moves);
    }
    return solution;
  }
};

double Median(std::vector<int> values);

}  // namespace Brindlecote::Levels
