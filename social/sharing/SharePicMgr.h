// Sharing by picture: it opens the share card and photographs it.
#pragma once

#include <optional>
#include <string>

#include "core/singleton/TTetherSingleton.h"

namespace Tovane {

// What picture sharing needs of the game, which lies in a higher layer. The application fills it in.
struct ShareGameLink {
  static ShareGameLink& S() { return Global<ShareGameLink>(); }

  int sharePanel = -1;   // The card's id among the screens.
  int sharedEvent = -1;  // Sent with the type once a share has finished.
  Action addShareNum;
  Callback<int()> levelNum, unlockNum;
};

class SharePicMgr : public TTetherSingleton<SharePicMgr> {
 public:
  // The type is "home", "game", "win" or "diy"; the last takes the level's id as its argument.
  void SharePic(const std::string& type, const Args& args = {});

  // Saves the interface, at the window's present size, as a PNG in the persistent folder and gives its path. Nothing,
  // after a line in the log, when it cannot be written.
  std::optional<std::string> StartRender();
};

}  // namespace Tovane
