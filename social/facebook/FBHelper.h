// Opens the login panel, unless the player already granted publishing, and the log-out panel, only then.
#pragma once

#include "core/singleton/TSingleton.h"

namespace Tovane {

class FBHelper : public TSingleton<FBHelper> {
 public:
  void Login();
  void Logout();
};

}  // namespace Tovane
