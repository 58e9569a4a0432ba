/*
 * Checks the frog puzzle's whole level set and builds its table of figures. Check numbers the
 * levels by position and hands each to CheckLevel, which solves it, replays its stored solution
 * and finds out which feats it needs. The first levels must each teach one lesson, and later ones
 * have demands of their own. Failed demands are noted in the review and the work goes on, but a
 * drawing that is no board throws.
 */
#include "tools/levels/frog/Check.h"

#include "tools/levels/frog/Figures.h"

namespace Brindlecote::Levels::Frog {
namespace {

constexpr int kLevels = 20;
constexpr int kFirstLongLevel = 16;
constexpr int kLeastStepsOfALongLevel = 25;
constexpr int kLeastLevelsWithAPull = 8;  // After the lessons.
const std::string kWholeSet = "frog levels";

struct Lesson {
  std::string_view name;
  Feat feat;
};

// The order matters: level 1 must teach the first lesson, level 2 the second and so on. Adding a
// lesson also moves the point where the levels after the lessons begin.
constexpr Lesson kLessons[] = {{"eat", Eat}, {"jump", Jump}, {"stretch", Stretch}, {"tow", Tow}, {"ride", Ride}};
constexpr int kLessonCount = std::ssize(kLessons);

void CheckLesson(const Entry& level, int number, unsigned needs, const std::vector<Step>& steps, Review& review) {
  const auto& [name, feat] = kLessons[number - 1];
  review.Demand(level.Field("lesson") == name && (needs & feat), level.place,
                fmt::format("it does not teach '{}'", name));
  // `number` counts from 1 and the table from 0, so this starts at the next lesson. Level 2 may
  // not use stretch, tow or ride, and the last lesson has nothing to check.
  for (int later = number; later < kLessonCount; ++later) {
    const bool used = std::ranges::any_of(steps, [&](const Step& step) { return step.feats & kLessons[later].feat; });
    review.Demand(!used, level.place, fmt::format("it comes before the '{}' lesson", kLessons[later].name));
  }
}

}  // namespace

unsigned CheckLevel(const Entry& level, int number, Review& review) {
  const Rules rules = ReadRules<Rules>(level);
  const int states = review.DemandShortestSolution(level, rules).states;
  // The stored solution is replayed, not the solver's, so the step count, the reach and the
  // stranded fly all describe what the file holds.
  const std::vector<Step> steps = Replay(rules, level.Field("solution"));
  unsigned needs = 0;
  std::vector<std::string_view> names;
  for (const auto& [name, feat] : kLessons) {
    // A feat counts only when the level needs it; that the stored solution happens to use it is
    // not enough.
    if (!Needs(rules, feat)) continue;
    needs |= feat;
    names.push_back(name);
  }
  review.figures +=
      fmt::format("{:>6}  {:2}x{:<2}  {:5}  {:6}  {:5}  {}\n", number, Width(level.drawing), Height(level.drawing),
                  steps.size(), states, steps.empty() ? 1 : steps.back().after.reach, fmt::join(names, " "));

  review.Demand(!StrandsAFly(steps), level.place, "the solution leaves a fly over open water");
  if (number <= kLessonCount) {
    CheckLesson(level, number, needs, steps, review);
  } else {
    review.Demand(needs & Stretch, level.place, "it can be won without stretching the tongue");
  }
  // Level 15 passes at any length, while level 16 must take 25 steps or more.
  review.Demand(number < kFirstLongLevel || steps.size() >= kLeastStepsOfALongLevel, level.place,
                fmt::format("it takes fewer than {} steps", kLeastStepsOfALongLevel));
  return needs;
}

void Check(const std::vector<Entry>& levels, Review& review) {
  review.figures += "\n  frog   size  steps  states  reach  needs\n";
  int number = 0;
  int withAPull = 0;
  for (const Entry& level : levels) {
    const unsigned needs = CheckLevel(level, ++number, review);
    // The condition adds 0 or 1, so a level that needs several kinds of pull still counts once.
    withAPull += number > kLessonCount && (needs & kPulls);
  }
  review.figures += fmt::format("after the lessons, {} need a pull\n", withAPull);
  // These demands concern the set and not one level, so they name it in place of a file and line.
  review.Demand(withAPull >= kLeastLevelsWithAPull, kWholeSet, fmt::format("only {} need a pull", withAPull));
  review.Demand(number == kLevels, kWholeSet, fmt::format("expected {}", kLevels));
  review.DemandDistinct(levels);
}

}  // namespace Brindlecote::Levels::Frog
