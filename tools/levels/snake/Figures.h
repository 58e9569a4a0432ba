// What can be measured about a snake level and its solution. Both the search and the check go by it.
#pragma once

#include <optional>

#include "tools/levels/LevelFile.h"
#include "tools/levels/snake/Rules.h"

namespace Brindlecote::Levels::Snake {

struct Step {
  char move;
  Cell target;  // The cell that the head moves into.
  Happenings happenings;
  Rules::State after;
};

// The moves played one by one, as far as they are allowed and the snake lives.
std::vector<Step> Replay(const Rules& rules, std::string_view moves);

// The board after each move of the stored solution.
std::vector<Drawing> DrawFrames(const Entry& level);

// Whether the moves rely on nothing that a player would take for a glitch, and on no race between the game's timers.
bool IsFair(const Rules& rules, const std::vector<Step>& steps);

// The first thing that is out of place on the board as it starts, if any.
std::optional<std::string> FindMisplacement(const Drawing& drawing, const Rules& rules);

}  // namespace Brindlecote::Levels::Snake
