// The snake puzzle's share of the game's commands.
#pragma once

#include "tools/drive/Driver.h"

namespace Brindlecote::Drive {

// level N [FILE]
ValueMap EnterSnakeLevel(Arguments arguments);

// Null while no snake stands on a board.
Value SnakeState();

}  // namespace Brindlecote::Drive
