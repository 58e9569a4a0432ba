// The tutorial guide's place among the game's modules. Adding it starts nothing.
#pragma once

#include "core/actor/AbstractCom.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

class GuideModule : public AbstractModule {};

}  // namespace Brindlecote::Game
