// Stands in for the AppLovin MAX mediation SDK. Every call is a line in the journal under "AppLovinMAX" (the SDK key
// never is); every answer reaches the subscribers of its format between frames, through the Inbox, never inside the
// call. Like the ad bridge's stand-in it obeys the settings' "ads": loads fill at once from the network "AppLovin",
// "no-fill" fails them with 204, "show-fails" fails a show with -4205, and a show raises the placeholder card.
// Interstitials find no fill unless "ads.interstitial" is on.
#pragma once

#include <map>
#include <string>

#include "platform/base/Math.h"
#include "platform/base/Signal.h"
#include "platform/scene/Node.h"

namespace Tovane {

struct MaxAdInfo {
  std::string adUnitIdentifier, adFormat, networkName, networkPlacement, placement, creativeIdentifier;
  double revenue = 0;            // In dollars.
  std::string revenuePrecision;  // "exact", or "undefined" for an ad that reported no revenue.
};

struct MaxErrorInfo {
  int code = 0;
  std::string message;
  int mediatedNetworkErrorCode = 0;
  std::string mediatedNetworkErrorMessage, adLoadFailureInfo;
};

struct MaxReward {
  std::string label;
  int amount = 0;
};

struct MaxSdkConfiguration {
  std::string countryCode;
};

namespace MaxErrorCode {
inline constexpr int kUnspecified = -1, kNoFill = 204, kAdLoadFailed = -5001, kAdDisplayFailed = -4205,
                     kNetworkError = -1000, kNetworkTimeout = -1001, kNoNetwork = -1009,
                     kFullscreenAdAlreadyShowing = -23, kFullscreenAdNotReady = -24, kNoActivity = -5601,
                     kDontKeepActivitiesEnabled = -5602;
}

// Where a banner or a medium rectangle stands.
enum class MaxViewPosition { TopCenter, Centered, BottomCenter };

// The callbacks of a rewarded video or an interstitial. The SDK tells each of them about every unit of the format.
struct MaxFullScreenCallbacks {
  using AdEvent = Signal<const std::string&, const MaxAdInfo&>;
  AdEvent loaded, displayed, clicked, hidden, revenuePaid;
  Signal<const std::string&, const MaxErrorInfo&> loadFailed;
  Signal<const std::string&, const MaxErrorInfo&, const MaxAdInfo&> displayFailed;
  Signal<const std::string&, const MaxReward&, const MaxAdInfo&> receivedReward;  // Rewarded videos only.
};

// The callbacks of a banner or a medium rectangle.
struct MaxViewCallbacks {
  using AdEvent = Signal<const std::string&, const MaxAdInfo&>;
  AdEvent loaded, clicked, revenuePaid, expanded, collapsed;
  Signal<const std::string&, const MaxErrorInfo&> loadFailed;
};

class AppLovinMax : public Object {
 public:
  static AppLovinMax& S();

  MaxFullScreenCallbacks rewarded, interstitial;
  MaxViewCallbacks banner, mrec;
  Signal<const MaxSdkConfiguration&> started;

  void SetSdkKey(std::string key);
  // Reports its start once it has a key.
  void Initialize();
  const MaxSdkConfiguration& Configuration() const { return m_Configuration; }
  void SetUserId(const std::string& userId);

  void LoadRewarded(const std::string& unitId);
  bool IsRewardedReady(const std::string& unitId);
  void ShowRewarded(const std::string& unitId);

  void LoadInterstitial(const std::string& unitId);
  bool IsInterstitialReady(const std::string& unitId);
  void ShowInterstitial(const std::string& unitId);

  // A banner or a medium rectangle loads by itself once it is made.
  void CreateBanner(const std::string& unitId, MaxViewPosition position);
  void SetBannerBackgroundColor(const std::string& unitId, Color color);
  void ShowBanner(const std::string& unitId);
  void HideBanner(const std::string& unitId);

  void CreateMRec(const std::string& unitId, MaxViewPosition position);
  void UpdateMRecPosition(const std::string& unitId, MaxViewPosition position);
  void StartMRecAutoRefresh(const std::string& unitId);
  void ShowMRec(const std::string& unitId);
  void HideMRec(const std::string& unitId);

 private:
  using Loaded = std::map<std::string, MaxAdInfo>;

  void Note(std::string_view call, Args args = {}) const;
  // The ad info of a fill, or none for "no-fill".
  std::optional<MaxAdInfo> Auction(const std::string& unitId, std::string_view format);
  void Load(MaxFullScreenCallbacks& format, Loaded& loaded, const std::string& unitId, std::string_view formatName);
  void LoadView(MaxViewCallbacks& format, const std::string& unitId, std::string_view formatName);
  bool IsReady(const Loaded& loaded, const std::string& unitId) const;
  void Show(MaxFullScreenCallbacks& format, Loaded& loaded, const std::string& unitId, bool isRewarded);

  std::string m_SdkKey;
  bool m_IsStarting = false;
  MaxSdkConfiguration m_Configuration;
  Loaded m_Rewarded, m_Interstitials;
  int m_Auctions = 0;
  Ref<Node> m_Card;
};

}  // namespace Tovane
