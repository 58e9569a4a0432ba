// The player's desktop session, as far as the game reaches into it: the browser.
#pragma once

#include <string>

namespace Tovane::Session {

// For the desktop backend, once its window is open. Until then no browser starts.
void Connect();

// Notes the address in the journal and hands it to the browser, never through a shell. Refuses, with a line in the log,
// any that is not a plain http, https or market address.
bool OpenUrl(const std::string& url);

// Asks the window to close after this frame, as if the player had closed it.
void RequestQuit();
bool QuitRequested();

}  // namespace Tovane::Session
