// The panel ids of the SDK layer. The game registers a panel for none of them.
#pragma once

#include "platform/base/Enum.h"

namespace Tovane {

NAMED_ENUM(SDKUI, MIN = 200000, AdTestPanel, FBTestPanel, NativeBannerTestPanel, AdDisplayer, NativeAdPanel,
           FBLoginPanel, FBLogoutPanel, FBPlayerInfoPanel, FBRankPanel, CrossExtensionPanel, NativeAdHandlerPanel,
           OfficialVersionAdPanel, PromotePanel, VideoADPanel);

}  // namespace Tovane
