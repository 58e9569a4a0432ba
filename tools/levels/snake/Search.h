// Grows a snake level out of a sketch of its ground: moves the snake and the objects about, and chips at the walls,
// towards a short, eventful puzzle in which everything has a job.
#pragma once

#include "tools/levels/Anneal.h"

namespace Brindlecote::Levels::Snake {

struct Wish {
  std::string objects = "A";  // The symbols to place, one for each object; the exit comes by itself.
  int moves = 20;             // The length of solution to aim for.
  int length = 3;             // Of the snake.
  int rounds = 20'000;
  unsigned seed = 1;
};

// The same sketch and wish give the same level. The score is `kWorthless` if nothing solvable turned up.
Candidate Search(const Drawing& sketch, const Wish& wish);

}  // namespace Brindlecote::Levels::Snake
