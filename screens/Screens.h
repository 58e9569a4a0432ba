#pragma once

namespace Brindlecote::Game {

// Makes the game's screens and their parts known to templates.
void RegisterScreenClasses();

}  // namespace Brindlecote::Game
