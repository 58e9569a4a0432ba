// Kept apart from the window, since the X headers define words like None and Status as macros.
#pragma once

struct SDL_Window;

namespace Tovane {

// The descriptor of the window's connection to the X server, or -1 when the window is on another driver.
int XConnectionOf(SDL_Window* window);

}  // namespace Tovane
