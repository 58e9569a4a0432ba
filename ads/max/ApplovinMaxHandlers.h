// The AppLovin MAX adapter's handlers, one to an ad unit. A rewarded video or an interstitial keeps itself loaded: it
// reloads after every close and failed show, and retries a failed load after 2, 4, ... and then always 64 seconds. A
// banner or a medium rectangle loads once and refreshes by itself. Every handler reports its unit's callbacks to the
// analytics and pays out its impressions as revenue; the SDK tells every handler of a format about every unit, so each
// one first asks whether a callback is its own.
#pragma once

#include "ads/IPlatformAdsAdapter.h"
#include "platform/services/ads/AppLovinMax.h"

namespace Tovane {

// What sets one format apart in the logs and the events.
struct MaxFormat {
  const char* logName;    // "rewardAd", as in "[qd]:AppLovin-rewardAd"
  const char* typeCode;   // The "type" of every parameter map
  const char* eventWord;  // "reward", as in "s_ads_reward_fill"
};

// The fill, impression and failure reports that all four formats share.
class ApplovinMaxHandler : public PlatformAdsHandler {
 public:
  std::string m_AdUnitId = "YOUR_AD_UNIT_ID";
  int m_RetryAttempt = 0;
  int m_TimerId = -1;

 protected:
  explicit ApplovinMaxHandler(MaxFormat format) : m_Format(format) {}

  bool IsMine(const std::string& unitId) const { return unitId == m_AdUnitId; }
  std::string Event(std::string_view what) const;
  void LogAdInfo(std::string_view stage, const std::string& unitId, const MaxAdInfo& info) const;
  void LogError(std::string_view stage, const std::string& unitId, const MaxErrorInfo& error,
                const MaxAdInfo* ad = nullptr) const;

  ValueMap FillMap(const MaxAdInfo& info) const;
  ValueMap ImpressionMap(const MaxAdInfo& info) const;
  ValueMap LoadFailureMap(const std::string& unitId, const MaxErrorInfo& error) const;
  ValueMap ShowFailureMap(const MaxAdInfo& ad, const MaxErrorInfo& error) const;

  // "w_ad_imp" and the hub's impression events, the milestones and the revenue record.
  void ReportRevenue(const std::string& unitId, const MaxAdInfo& info) const;

  MaxFormat m_Format;
};

// The rewarded video and the interstitial: twins that differ in what a close means.
class ApplovinMaxFullScreenHandler : public ApplovinMaxHandler {
 public:
  Action m_ShowFailedCb;
  bool m_IsClick = false;
  std::string m_Tag = "null";

  void OnAdLoadedEvent(const std::string& unitId, const MaxAdInfo& info);
  void OnAdLoadFailedEvent(const std::string& unitId, const MaxErrorInfo& error);
  void OnAdDisplayedEvent(const std::string& unitId, const MaxAdInfo& info);
  void OnAdClickedEvent(const std::string& unitId, const MaxAdInfo& info);
  void OnAdDisplayFailedEvent(const std::string& unitId, const MaxErrorInfo& error, const MaxAdInfo& info);
  void OnAdHiddenEvent(const std::string& unitId, const MaxAdInfo& info);
  void OnAdRevenuePaidEvent(const std::string& unitId, const MaxAdInfo& info);

 protected:
  ApplovinMaxFullScreenHandler(MaxFormat format, MaxFullScreenCallbacks& callbacks, const char* requestEvent);

  void Initialize(const TDAdConfig& _Conf);
  void Load();
  virtual void AskToLoad() = 0;
  virtual void OnClosed(const MaxAdInfo& info) = 0;

 private:
  MaxFullScreenCallbacks& m_Callbacks;
  const char* m_RequestEvent;
};

class ApplovinMaxRewardedAdsHandler : public ApplovinMaxFullScreenHandler {
 public:
  OnAdDone m_RewardedCb;

  ApplovinMaxRewardedAdsHandler();

  void InitializeRewardedAds(const TDAdConfig& _Conf);
  void LoadRewardedAd() { Load(); }
  void SetCb(const std::string& tag, OnAdDone rewarded, Action failed);

  void OnAdReceivedRewardEvent(const std::string& unitId, const MaxReward& reward, const MaxAdInfo& info);

 private:
  void AskToLoad() override;
  void OnClosed(const MaxAdInfo& info) override;
};

class ApplovinMaxInterstitialAdsHandler : public ApplovinMaxFullScreenHandler {
 public:
  OnAdDone m_ShowSuccessCb;

  ApplovinMaxInterstitialAdsHandler();

  void InitializeInterstitialAds(const TDAdConfig& _Conf) { Initialize(_Conf); }
  void LoadInterstitial() { Load(); }
  void SetCb(const std::string& tag, OnAdDone success, Action failed);

 private:
  void AskToLoad() override;
  void OnClosed(const MaxAdInfo& info) override;
};

// The banner and the medium rectangle: they load once, and nothing retries them.
class ApplovinMaxViewHandler : public ApplovinMaxHandler {
 public:
  void OnAdLoadedEvent(const std::string& unitId, const MaxAdInfo& info);
  void OnAdLoadFailedEvent(const std::string& unitId, const MaxErrorInfo& error);
  void OnAdClickedEvent(const std::string& unitId, const MaxAdInfo& info);
  void OnAdRevenuePaidEvent(const std::string& unitId, const MaxAdInfo& info);
  void OnAdExpandedEvent(const std::string& unitId, const MaxAdInfo& info);
  void OnAdCollapsedEvent(const std::string& unitId, const MaxAdInfo& info);

 protected:
  ApplovinMaxViewHandler(MaxFormat format, MaxViewCallbacks& callbacks, bool updatesGroup);
  void Subscribe();

 private:
  MaxViewCallbacks& m_Callbacks;
  bool m_UpdatesGroup;
};

class ApplovinMaxBannerAdsHandler : public ApplovinMaxViewHandler {
 public:
  ApplovinMaxBannerAdsHandler();
  void InitializeBannerAds(const TDAdConfig& _Conf);
};

class ApplovinMaxMRecAdsHandler : public ApplovinMaxViewHandler {
 public:
  ApplovinMaxMRecAdsHandler();
  void InitializeMRecAds(const TDAdConfig& _Conf);
  void LoadMRecAd();
};

}  // namespace Tovane
