// Grows a snake level out of a sketch of its ground: moves the snake and the objects about, and chips at the walls,
// towards a short, eventful puzzle in which everything has a job.
#pragma once

#include "tools/levels/Anneal.h"

namespace Brindlecote::Levels::Snake {

// The same sketch and wish give the same level. The score is `kWorthless` if nothing solvable turned up.
Candidate Search(const Drawing& sketch, const Wish& wish);

}  // namespace Brindlecote::Levels::Snake
