// Stands in for the app's own Java class MarketUtil, which opens a store page in the phone's store app. A desktop has
// no store app, so the call reaches only the journal and opens nothing.
#pragma once

#include <string>

#include "platform/device/Device.h"
#include "platform/storage/Journal.h"

namespace Tovane::AppMarket {

// Whether a store app took the address: never, here.
inline bool startMarket(const std::string& uri, const std::string& appName) {
  Journal::Record(std::string(Device::kApplicationId) + ".MarketUtil", "startMarket", {uri, appName});
  return false;
}

}  // namespace Tovane::AppMarket
