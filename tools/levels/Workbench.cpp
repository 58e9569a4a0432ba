/*
 * Solves, grows and prints single levels for whichever puzzle its three function pointers serve.
 * Grown passes its find on to Solved, so a grown level also leaves with a solution or a problem
 * line.
 */
#include "tools/levels/Workbench.h"

namespace Brindlecote::Levels {

Entry Workbench::Solved(Entry level) const {
  const Solution solution = solve(level);
  // The old solution goes even when no new one is found, so it cannot outlive a change to the
  // drawing.
  level.fields.erase("solution");
  if (solution.moves) {
    level.fields["solution"] = *solution.moves;
  } else {
    level.fields["problem"] = solution.gaveUp ? "the solver gave up" : "it cannot be won";
  }
  return level;
}

Entry Workbench::Grown(Entry sketch, const Wish& wish) const {
  const Candidate found = search(sketch.drawing, wish);
  if (found.score == kWorthless) {
    sketch.fields["problem"] = "no level was found";
    return sketch;
  }
  sketch.drawing = found.drawing;
  sketch.fields["score"] = fmt::format("{:.1f}", found.score);
  return Solved(sketch);
}

std::string Workbench::DrawSolution(const Entry& level) const {
  constexpr size_t kLineLength = 100;
  const std::string moves = level.Field("solution");
  std::vector<Drawing> strips;
  int played = 0;
  for (Drawing frame : drawFrames(level)) {
    // Measured before the caption goes in, because Width reads the first row.
    const int width = Width(frame);
    frame.insert(frame.begin(), fmt::format("{} {}", played + 1, moves[played]));
    ++played;
    // The length is tested before a frame is added, so a strip may run past the limit by one
    // frame. Frames 20 wide take 22 characters each: five reach 110, and the sixth starts a new
    // strip.
    if (strips.empty() || strips.back().front().size() > kLineLength) strips.emplace_back(frame.size());
    for (int row = 0; row < Height(frame); ++row) strips.back()[row] += fmt::format("{:{}}  ", frame[row], width);
  }
  std::string text;
  for (const Drawing& strip : strips) text += fmt::format("\n{}\n", fmt::join(strip, "\n"));
  return text;
}

}  // namespace Brindlecote::Levels
