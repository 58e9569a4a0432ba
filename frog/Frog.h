// The frog mode: a frog on a pond of islands and lily pads, which eats every fly with its tongue.
#pragma once

namespace Brindlecote::Game {

void RegisterFrogClasses();

}  // namespace Brindlecote::Game
