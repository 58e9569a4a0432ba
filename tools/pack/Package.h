// Lays out the application package:
//
//   resources/...                                  the built-in resources
//   assets/config/<table>.txt
//   assets/Assets/base/<bundle>                    a zip for each bundle
//   assets/Assets/base/asset_bindle_config.bin     their manifest
#pragma once

#include <cstdint>

#include "tools/pack/Sources.h"

namespace Tovane::Pack {

// `buildTime` is in ticks. Of a packaged and a downloaded bundle, the later build is the one that the game uses.
std::string BuildPackage(const Sources& sources, int64_t buildTime);

}  // namespace Tovane::Pack
