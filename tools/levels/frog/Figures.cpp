/*
 * Plays move strings through the rules and solves ponds with some feats forbidden, to tell what a
 * solution does and what a pond demands.
 */
#include "tools/levels/frog/Figures.h"

#include "tools/levels/Review.h"

namespace Brindlecote::Levels::Frog {

std::vector<Step> Replay(const Rules& rules, std::string_view moves) {
  std::vector<Step> steps;
  Rules::State state = rules.Start();
  for (char move : moves) {
    if (kSteps.find(move) == kSteps.npos) break;
    // Taken before Play, which moves the frog: for a jump the marker is still the cell next to
    // where it started.
    const Cell marker = move == kShot ? state.Frog() : state.Frog() + StepOf(DirectionOf(move));
    unsigned feats = 0;
    if (rules.Play(state, move, feats) == Outcome::Refused) break;
    steps.push_back({move, marker, feats, state});
  }
  return steps;
}

std::vector<Drawing> DrawFrames(const Entry& level) {
  const Rules rules = ReadRules<Rules>(level);
  std::vector<Drawing> frames;
  for (const Step& step : Replay(rules, level.Field("solution"))) frames.push_back(rules.Draw(step.after));
  return frames;
}

bool Needs(const Rules& rules, unsigned feats) {
  const Solution without = Solve(rules.Without(feats), kMostStates);
  return !without.moves && !without.gaveUp;
}

bool StrandsAFly(const std::vector<Step>& steps) {
  // Ride only comes from a shot, whose marker is the cell that the frog and its leaf have just
  // left.
  return std::ranges::any_of(
      steps, [](const Step& step) { return (step.feats & Ride) && step.after.Holds(step.marker, Kind::Monster); });
}

}  // namespace Brindlecote::Levels::Frog
