// The level editor's share of the game's commands.
#pragma once

#include "tools/drive/Driver.h"

namespace Brindlecote::Drive {

// cell X Y: taps that cell of the design grid.
ValueMap TapDesignCell(Arguments arguments);

}  // namespace Brindlecote::Drive
