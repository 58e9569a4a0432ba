// What a designer does with a single drawing: solve it, watch the solution, or grow a level out of it.
#pragma once

#include "tools/levels/LevelFile.h"
#include "tools/levels/snake/Search.h"

namespace Brindlecote::Levels::Snake {

// These two give the entry a shortest solution, or a `problem` line in its place.
Entry Solved(Entry level);
Entry Grown(Entry sketch, const Wish& wish);

// The board after each move of the stored solution, as strips of frames.
std::string DrawSolution(const Entry& level);

}  // namespace Brindlecote::Levels::Snake
