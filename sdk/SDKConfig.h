// The settings of every outside SDK, from data/resources/Config/SDKConfig.json.
#pragma once

#include "ads/AdsConfig.h"
#include "res/config/ConfigAsset.h"
#include "sdk/analytics/DataAnalysisConfig.h"
#include "social/SocialConfig.h"

namespace Tovane {

struct AccountConfig {
  bool isEnable = true;

  void Describe(Fields& fields) { FIELDS(isEnable); }
};

struct FirebaseConfig {
  std::string description = "Ecpm_bonus_events";  // Of the user-segment event.
  std::string remoteName = "Ecpm_bonus";          // The remote key of the A/B segment.
  std::string remoteInter = "-1|22|-1|-1";        // The interstitial gate, unless a remote value replaces it.

  void Describe(Fields& fields) { FIELDS(description, remoteName, remoteInter); }
};

struct SDKConfig : ConfigAsset<SDKConfig> {
  static constexpr char kSection[] = "SDKConfig";

  std::string bundleIDIos, bundleIDAndroid, iosAppID, channelID;
  DataAnalysisConfig dataAnalysisConfig;
  AdsConfig adsConfig;
  SocialConfig socialConfig;
  AccountConfig accountConfig;
  FirebaseConfig firebaseConfig;

  void Describe(Fields& fields);
  static std::optional<SDKConfig> LoadInstance();

  void InitSDKConfig() const { Log::i("Init[SDKConfig]"); }
  const std::string& bundleID() const { return bundleIDAndroid; }
};

}  // namespace Tovane
