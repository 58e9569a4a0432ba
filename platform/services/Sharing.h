// Stands in for a phone's ways to share: the system's chooser and the share plug-in. On a desktop what is shared goes
// to the clipboard: a text itself, and of a picture its path.
#pragma once

#include <string>

#include "platform/base/Signal.h"

namespace Tovane {

namespace Sharing {

enum class Kind { Text, Picture };

// Sent after each share, so that the game can tell the player where it went.
Signal<Kind>& Shared();

// A plain-text intent, through the system's chooser.
void StartChooser(const std::string& title, const std::string& subject, const std::string& text);

}  // namespace Sharing

namespace AndroidShare {

void shareText(const std::string& title, const std::string& text, const std::string& package);
void sharePicture(const std::string& title, const std::string& path);

}  // namespace AndroidShare

namespace MarketHelper {

void openMarket(const std::string& appId);

}  // namespace MarketHelper
}  // namespace Tovane
