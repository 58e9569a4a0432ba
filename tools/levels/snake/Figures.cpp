/*
 * Plays a solution through the rules and keeps what each move did and the state it left, so that
 * frames and fairness can both be taken from the same list of steps. FindMisplacement needs no
 * solution: it looks only at the drawing and the starting state.
 */
#include "tools/levels/snake/Figures.h"

#include "tools/levels/Canvas.h"

namespace Brindlecote::Levels::Snake {

std::vector<Step> Replay(const Rules& rules, std::string_view moves) {
  std::vector<Step> steps;
  Rules::State state = rules.Start();
  for (char move : moves) {
    // Taken before the move is played, since the head may end up elsewhere after a fall or a
    // flight.
    const Cell target = CellOf(state.snake.spots[0]) + StepOf(move);
    Happenings happenings;
    const Outcome outcome = rules.Play(state, move, happenings);
    // The winning move is recorded as the last step, while a refused or losing one ends the list
    // without an entry.
    if (outcome == Outcome::Moved || outcome == Outcome::Won) steps.push_back({move, target, happenings, state});
    if (outcome != Outcome::Moved) break;
  }
  return steps;
}

std::vector<Drawing> DrawFrames(const Entry& level) {
  constexpr int kMargin = 2;  // The snake may reach out of the drawing.
  const Rules rules = ReadRules<Rules>(level);
  std::vector<Drawing> frames;
  for (const Step& step : Replay(rules, level.Field("solution"))) {
    frames.push_back(rules.Draw(step.after, Width(level.drawing) + 2 * kMargin, Height(level.drawing) + 2 * kMargin));
  }
  return frames;
}

// The empty list is tested first because end() - 1 needs at least one step.
bool IsFair(const Rules& rules, const std::vector<Step>& steps) {
  // Nothing falls after the winning move.
  return steps.empty() || std::all_of(steps.begin(), steps.end() - 1, [&](const Step& step) {
           return !step.happenings.racy && rules.LooksSettled(step.after);
         });
}

std::optional<std::string> FindMisplacement(const Drawing& drawing, const Rules& rules) {
  if (!rules.LooksSettled(rules.Start())) return "it does not start at rest";
  if (rules.Start().snake.count < 2) return "the snake has no body";
  if (CellsOf(drawing, "E").size() != 1) return "it needs exactly one exit";
  if (Shows(drawing, "B") != Shows(drawing, "T")) return "bombs and triggers come together";
  for (Cell cell : CellsOf(drawing, "T")) {
    if (SymbolAt(drawing, cell + StepOf('D')) != SymbolOf(Kind::Wall)) return "a trigger is not on a wall";
  }
  return std::nullopt;
}

}  // namespace Brindlecote::Levels::Snake
