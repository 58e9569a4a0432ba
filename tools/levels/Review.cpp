/*
 * Collects the problems of a level set instead of stopping at the first, so one run can report
 * many. The demands all go through Demand, which records a failure and lets the caller carry on.
 */
#include "tools/levels/Review.h"

#include "tools/levels/Canvas.h"

namespace Brindlecote::Levels {

bool Review::Demand(bool met, const std::string& place, const std::string& problem) {
  if (!met) problems.push_back(place + ": " + problem);
  return met;
}

void Review::DemandSize(const Entry& level, Cell largest) {
  Demand(Width(level.drawing) <= largest.x && Height(level.drawing) <= largest.y, level.place,
         fmt::format("it does not fit {}x{} cells", largest.x, largest.y));
}

void Review::DemandDistinct(const std::vector<Entry>& levels) {
  constexpr int kLeastDifference = 10;
  for (auto level = levels.begin(); level != levels.end(); ++level) {
    // Looking only at earlier levels compares each pair once and blames the later of the two.
    for (auto earlier = levels.begin(); earlier != level; ++earlier) {
      Demand(Difference(level->drawing, earlier->drawing) >= kLeastDifference, level->place,
             "it is nearly a copy of " + earlier->place);
    }
  }
}

double Median(std::vector<int> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  // Both indices meet in the middle for an odd count. For 1, 2, 3, 10 they are 1 and 2, which
  // gives 2.5.
  return (values[(values.size() - 1) / 2] + values[values.size() / 2]) / 2.0;
}

}  // namespace Brindlecote::Levels
