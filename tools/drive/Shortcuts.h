// What the commands that jump straight into a level share.
#pragma once

#include "tools/drive/Driver.h"
#include "ui/game/UIID.h"

namespace Brindlecote::Drive {

// Refuses a number that is no level.
int ReadLevelNumber(Arguments& arguments, int lastLevel);

// The bytes of a level file; refuses one that cannot be read.
std::string ReadLevelFile(const std::string& path);

// Waits for the launch to end, and then leaves whatever is being played, shown or waited for.
void LeaveEverything();

// Waits until that control panel is up, and closes whatever lies over it.
void Uncover(Game::UIID controlPanel);

}  // namespace Brindlecote::Drive
