// The small records and numbers that the ad layer shares with the rest of the game.
#pragma once

#include "platform/data/Fields.h"

namespace Tovane {

// An eCPM is what this many impressions would earn.
inline constexpr int kImpressionsPerEcpm = 1000;

// The formats and the mediation platforms, as the ad table numbers them.
namespace AdType {
inline constexpr int Banner = 0, Interstitial = 1, RewardedVideo = 2, NativeAD = 3, SplashAD = 4, MixView = 5,
                     MixFullScreen = 6, MixViewLazy = 7, AppWall = 9, MRec = 10;
}

namespace AdPlatformType {
inline constexpr int ApplovinMax = 1, Tradplus = 2;
}

// The formats as analytics events number them.
enum class AdTypeForMax { Banner, Inter, Reward, MRec };

// What one impression earned.
struct AdRevenueData {
  static constexpr char kCurrency[] = "USD";
  static constexpr char kApplovinMax[] = "applovin_max";
  static constexpr char kTradPlus[] = "tradplus";

  double revenue = 0;
  std::optional<std::string> countryCode;
  std::string networkName, adUnitId, adFormat, placement;
  std::string platformName;
};

struct AdsGroupInfo {
  std::string inter, unitId;
  double ecpm = 0;  // Of the unit's last load.
  int type = AdType::Banner;
};

// Three texts of the ad bridge's Java side.
struct IronSourceAdInfo {
  std::string adNetwork, auctionId;
  std::optional<double> revenue;
};

struct IronSourceErrJ {
  int code = 0;
  std::string description;

  void Describe(Fields& fields) { FIELDS(code, description); }
};

struct IronSourcePlacementJ {
  std::string rewardName;
  int rewardAmount = 0;
  std::string placementName;

  void Describe(Fields& fields) { FIELDS(rewardName, rewardAmount, placementName); }
};

namespace ADLabelDefine {

inline constexpr char CLKICK[] = "click";
inline constexpr char REWARD[] = "reward";
inline constexpr char ABANDON[] = "abandon";
inline constexpr char SHOW[] = "show";
inline constexpr char IMPRESSION[] = "impression";
inline constexpr char LOADED_SUCCESS[] = "load_success";
inline constexpr char LOADED_FAILED[] = "load_failed";
inline constexpr char LOADED_REQUEST[] = "load_request";
inline constexpr char INIT[] = "init";

}  // namespace ADLabelDefine

// Takes whether the player clicked the ad.
using OnAdDone = Callback<void(bool clicked)>;

}  // namespace Tovane
