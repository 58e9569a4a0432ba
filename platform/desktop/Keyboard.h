// From the window system's keys to the game's.
#pragma once

struct SDL_KeyboardEvent;

namespace Tovane {

void PostKeyboardEvent(const SDL_KeyboardEvent& event);

}  // namespace Tovane
