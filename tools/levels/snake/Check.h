// Holds the snake levels to the rules of docs/levels.md, and notes their figures.
#pragma once

#include "tools/levels/Review.h"
#include "tools/levels/snake/LevelSet.h"

namespace Brindlecote::Levels::Snake {

struct LevelFigures {
  int moves = 0;
  int states = 0;
  std::string kinds;      // The symbols on the board, the exit aside.
  std::string idleKinds;  // Those without which the shortest solution is just as long.
};

// What any one level must be.
LevelFigures CheckLevel(const Entry& level, Review& review);

// What an order of play must be: each kind first met in its lesson, and that where the game's speech bubble expects it.
void CheckTeaching(const Folder& folder, Review& review);

void Check(const LevelSet& set, Review& review);

}  // namespace Brindlecote::Levels::Snake
