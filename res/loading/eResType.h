// The kinds of resource. The bundle manifest stores the first three.
#pragma once

#include <cstdint>

namespace Tovane {

enum class eResType : int16_t { kAssetBundle, kABAsset, kABScene, kInternal, kNetImageRes, kHotUpdateRes };

}  // namespace Tovane
