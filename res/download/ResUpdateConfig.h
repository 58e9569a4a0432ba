// The two base addresses of the resource update: bundles and manifests below the first, packages as zips below the
// second. Both are empty until the update is configured.
#pragma once

#include <string>

#include "platform/base/Global.h"

namespace Tovane {

struct ResUpdateConfig {
  std::string RES_WEB_URL;
  std::string ZIP_WEB_URL;

  static ResUpdateConfig& S() { return Global<ResUpdateConfig>(); }
};

}  // namespace Tovane
