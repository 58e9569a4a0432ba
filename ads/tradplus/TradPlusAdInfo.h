// What every TradPlus notice carries about its ad, read from the key/value map that comes with it. A missing key, a
// null value or a number that does not read gives the default.
#pragma once

#include <optional>
#include <string>

#include "platform/base/Value.h"

namespace Tovane {

// The network's own ids of the ad. Nothing reads them.
struct ConfigBean {
  std::string AppId, AppKey, PlacementId, UnitId;
};

struct TradPlusAdInfo {
  // TradPlus reports its eCPM in single precision.
  static constexpr double kDefaultEcpm = static_cast<double>(0.2f);

  std::string TpAdUnitId, AdSourceName, AdNetworkId, AdSourceId;
  double Ecpm = kDefaultEcpm;  // Read from "ecpmExact" too, so it always equals EcpmExact.
  std::string EcpmPrecision;
  double EcpmExact = kDefaultEcpm;
  std::string IsoCode, NetworkType;
  std::optional<ValueMap> ConfigBeanConfig;

  // The exact eCPM when the network said it was exact.
  double ChosenEcpm() const { return EcpmPrecision == "exact" ? EcpmExact : Ecpm; }
};

// The texts parse with the minimal JSON reader: nothing for an empty text, and all defaults for one that is no object.
std::optional<TradPlusAdInfo> GetTradPlusAdInfo(const std::string& json);
TradPlusAdInfo GetTradPlusAdInfo(const ValueMap& map);
std::optional<ConfigBean> GetConfigBean(const std::string& json);

}  // namespace Tovane
