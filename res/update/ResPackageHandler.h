// The update state of one package of bundles.
#pragma once

#include <string>
#include <string_view>

#include "platform/base/Format.h"
#include "res/download/HotUpdateRes.h"

namespace Tovane {

class ResPackageHandler {
 public:
  // The resource that downloads an asset of a package.
  static std::string AssetName2ResName(std::string_view assetName) {
    return Format("{0}{1}", HotUpdateRes::PREFIX_KEY, assetName);
  }
};

}  // namespace Tovane
