// Opens this app's page or another's in the phone's store, through the app's own Java class.
#pragma once

#include <string>

#include "platform/services/AppMarket.h"

namespace Tovane::MarketUtil {

// Whether the store opened.
inline bool StartMarket(const std::string& appName) {
  return AppMarket::startMarket("market://details?id=" + appName, appName);
}

}  // namespace Tovane::MarketUtil
