/*
 * Lists the fields of the SDK settings and loads them; a failed load is logged and returned as an
 * empty optional, which the caller must handle.
 */
#include "sdk/SDKConfig.h"

namespace Tovane {

void SDKConfig::Describe(Fields& fields) {
  FIELDS(bundleIDIos, bundleIDAndroid, iosAppID, channelID, dataAnalysisConfig, adsConfig, socialConfig, accountConfig,
         firebaseConfig);
}

std::optional<SDKConfig> SDKConfig::LoadInstance() {
  auto config = ParseConfigAsset<SDKConfig>(LoadConfigAsset("AppConfig", "Resources/Config/SDKConfig"));
  if (!config) Log::e("Not Find SDK Config, Will Use Default App Config.");
  return config;
}

}  // namespace Tovane
