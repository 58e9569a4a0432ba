// The player's desktop session: its clipboard and its browser.
#pragma once

#include <string>

namespace Tovane::Session {

// For the desktop backend, once its window is open. Until then the clipboard is the game's own and no browser starts.
void Connect();

std::string ClipboardText();
void SetClipboardText(const std::string& text);

// Notes the address in the journal and hands it to the browser, never through a shell. Refuses, with a line in the log,
// any that is not a plain http, https or market address.
bool OpenUrl(const std::string& url);

}  // namespace Tovane::Session
