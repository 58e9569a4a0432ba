/*
 * Solves a drawing, grows one into a level and prints a solution as frames, passing results along
 * in the entry's text fields. Grown ends in Solved, which stores the moves under `solution`;
 * DrawSolution replays that field, so an entry has to be solved first.
 */
#include "tools/levels/snake/Workbench.h"

#include "tools/levels/Review.h"
#include "tools/levels/snake/Figures.h"
#include "tools/levels/snake/LevelSet.h"

namespace Brindlecote::Levels::Snake {

Entry Solved(Entry level) {
  const Solution solution = Solve(RulesOf(level), kMostStates);
  // Erased first, so that a level that cannot be won does not keep an earlier solution.
  level.fields.erase("solution");
  if (solution.moves) {
    level.fields["solution"] = *solution.moves;
  } else {
    level.fields["problem"] = solution.gaveUp ? "the solver gave up" : "it cannot be won";
  }
  return level;
}

Entry Grown(Entry sketch, const Wish& wish) {
  const Candidate found = Search(sketch.drawing, wish);
  if (found.score == kWorthless) {
    sketch.fields["problem"] = "no level was found";
    return sketch;
  }
  sketch.drawing = found.drawing;
  sketch.fields["score"] = fmt::format("{:.1f}", found.score);
  return Solved(sketch);
}

std::string DrawSolution(const Entry& level) {
  constexpr size_t kLineLength = 100;
  constexpr int kMargin = 2;  // The snake may reach out of the drawing.
  const int width = Width(level.drawing) + 2 * kMargin;
  const int height = Height(level.drawing) + 2 * kMargin;
  const Rules rules = RulesOf(level);
  std::vector<Drawing> strips;
  int number = 0;
  for (const Step& step : Replay(rules, level.Field("solution"))) {
    // A strip is closed once its rows have passed the limit. At width 12 a frame takes 14
    // characters: the eighth brings a row to 112, and the ninth opens a new strip.
    if (strips.empty() || strips.back().front().size() > kLineLength) strips.emplace_back(height + 1);
    Drawing frame = rules.Draw(step.after, width, height);
    frame.insert(frame.begin(), fmt::format("{} {}", ++number, step.move));
    for (int row = 0; row <= height; ++row) strips.back()[row] += fmt::format("{:{}}  ", frame[row], width);
  }
  std::string text;
  for (const Drawing& strip : strips) text += fmt::format("\n{}\n", fmt::join(strip, "\n"));
  return text;
}

}  // namespace Brindlecote::Levels::Snake
