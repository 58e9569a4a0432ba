// The game's guide screens and tools that templates name.
#pragma once

#include "puzzle/Game.h"

namespace Brindlecote::Game {

void RegisterGuideScreenClasses();

}  // namespace Brindlecote::Game
