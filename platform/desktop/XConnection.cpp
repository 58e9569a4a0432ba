/*
 * Digs the descriptor of the X server's connection out of SDL's native window information.
 */
#include "platform/desktop/XConnection.h"

#include <SDL_syswm.h>

namespace Tovane {

int XConnectionOf([[maybe_unused]] SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL fails the query below unless the version is filled in first.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    return ConnectionNumber(info.info.x11.display);
  }
#endif
  return -1;
}

}  // namespace Tovane
