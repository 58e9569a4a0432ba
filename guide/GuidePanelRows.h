// The guide's screens in the panel registry. The game adds them only when the guide runs.
#pragma once

#include "puzzle/Game.h"

namespace Brindlecote::Game {

void RegisterGuidePanels();

}  // namespace Brindlecote::Game
