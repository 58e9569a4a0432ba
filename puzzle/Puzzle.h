#pragma once

namespace Brindlecote::Game {

// Makes the snake puzzle's behaviours known to templates.
void RegisterPuzzleClasses();

}  // namespace Brindlecote::Game
