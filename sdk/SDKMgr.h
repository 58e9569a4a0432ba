// Starts the outside SDKs at launch, in a fixed order. Those that need the network wait for it.
#pragma once

#include "core/singleton/TTetherSingleton.h"

namespace Tovane {

class SDKMgr : public TTetherSingleton<SDKMgr> {
 public:
  // One attempt. Without a network it is repeated when there is one.
  void Init();

  // Any answer to a permission request goes on with the start, a refusal like a grant.
  void InitSDKAfterRequestPermission();

  void OnAppFocus(bool focused) override;

 private:
  void InitIfReachable();
  void OnPermissionAnswer();

  bool m_NetEnvirMgrsInited = false;
  bool m_PermissionChecked = false;
  int m_Timer = -1;
};

}  // namespace Tovane
