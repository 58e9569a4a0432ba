// What can be measured about a frog level and its solution. The export, the search and the check go by it.
#pragma once

#include "tools/levels/LevelFile.h"
#include "tools/levels/frog/Rules.h"

namespace Brindlecote::Levels::Frog {

struct Step {
  char move;
  Cell marker;  // Where the hint shows it: next to the frog for an arrow, on the frog for a shot.
  unsigned feats;
  Rules::State after;
};

// The moves played one by one, as far as they are allowed.
std::vector<Step> Replay(const Rules& rules, std::string_view moves);

// The pond after each move of the stored solution.
std::vector<Drawing> DrawFrames(const Entry& level);

// Whether the level is proven impossible for a frog that does none of these feats.
bool Needs(const Rules& rules, unsigned feats);

// A fly stays behind over open water when the frog rides its leaf away. No hint should rely on that.
bool StrandsAFly(const std::vector<Step>& steps);

}  // namespace Brindlecote::Levels::Frog
