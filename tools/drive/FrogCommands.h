// The frog mode's share of the game's commands.
#pragma once

#include "tools/drive/Driver.h"

namespace Brindlecote::Drive {

// frog N [FILE]
ValueMap EnterFrogLevel(Arguments arguments);

// Null while no frog stands on a pond.
Value FrogState();

}  // namespace Brindlecote::Drive
