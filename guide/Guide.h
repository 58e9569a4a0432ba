// The tutorial guide's classes that templates name.
#pragma once

#include "puzzle/Game.h"

namespace Brindlecote::Game {

void RegisterGuideClasses();

}  // namespace Brindlecote::Game
