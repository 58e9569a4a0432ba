// The TradPlus adapter's handlers, one to an ad unit. Each loads its unit once, never again, and turns the notices of
// its unit into reports. TradPlus tells them on a thread of its own and about every unit of the format; a handler
// carries each notice to the main thread and keeps only its own unit's.
//
// The interstitial and the rewarded video do not answer a show from the notice itself: the notice sets a flag, and a
// poll every 0.05 s of real time, started by SetCb, finds it and calls the caller back.
#pragma once

#include "ads/IPlatformAdsAdapter.h"
#include "ads/tradplus/TradPlusAdInfo.h"
#include "platform/services/ads/TradPlus.h"

namespace Tovane {

// What sets one format apart in the events.
struct TradPlusFormat {
  const char* word;      // "inter", as in "s_ads_inter_fill_tp"
  const char* typeCode;  // The "type" of every parameter map
  bool labelsDisplay;    // Whether "s_ads_…_displayed_tp" carries the show's tag
};

// The unit filter, the log line and the reports that all four share.
class TradPlusHandler : public PlatformAdsHandler {
 public:
  std::string m_AdUnitId = "YOUR_AD_UNIT_ID";
  bool m_IsClick = false;

 protected:
  explicit TradPlusHandler(TradPlusFormat format) : m_Format(format) {}

  // Hears the format's notices, each on the main thread, for as long as the handler lives.
  void Subscribe(TradPlus::Format format, TradPlusNotices onMainThread);

  // Whether the notice is this unit's; if so, its line goes to the log.
  bool Accept(std::string_view notice, const ValueMap& adInfo, TradPlusAdInfo& info) const;
  bool AcceptLoadFailure(std::string_view notice, const std::string& unitId) const;

  std::string Event(std::string_view what) const;
  void ReportFill(const TradPlusAdInfo& info) const;
  void ReportLoadFailure() const;
  void ReportImpression(const TradPlusAdInfo& info, const std::string& tag);
  void ReportClick();
  static void SendEcpm(const TradPlusAdInfo& info);

  TradPlusFormat m_Format;

 private:
  TradPlus::Subscription m_Subscription;
};

// The interstitial and the rewarded video: twins that differ in the notice that counts as success.
class TradPlusShowHandler : public TradPlusHandler {
 public:
  Action m_ShowFailedCb;
  bool m_Success = false;
  bool m_Failed = false;
  int m_CallbackTimer = -1;
  std::string m_Tag = "null";

  void ResetCallback();

 protected:
  using TradPlusHandler::TradPlusHandler;

  void StartShow(const std::string& tag, Action failed);
  void OnLoadFailed(const std::string& unitId, const ValueMap& error, std::string_view notice);
  virtual void AskReady() = 0;
  virtual void DeliverSuccess() = 0;

 private:
  void Poll();
};

class TradPlusInterstitialAdsHandler : public TradPlusShowHandler {
 public:
  OnAdDone m_ShowSuccessCb;

  TradPlusInterstitialAdsHandler();

  void InitializeInterstitialAds(const TDAdConfig& row);
  void SetCb(const std::string& tag, OnAdDone success, Action failed);

  void OnInterstitialAdLoaded(const std::string& unitId, const ValueMap& adInfo);
  void OnInterstitialLoadFailed(const std::string& unitId, const ValueMap& error);
  void OnInterstitialAdImpression(const std::string& unitId, const ValueMap& adInfo);
  void OnInterstitialAdClicked(const std::string& unitId, const ValueMap& adInfo);
  void OnInterstitialAdClosed(const std::string& unitId, const ValueMap& adInfo);
  void OnInterstitialAdVideoError(const std::string& unitId, const ValueMap& adInfo, const ValueMap& error);
  void OnInterstitialOneLayerLoadFailed(const std::string& unitId, const ValueMap& adInfo, const ValueMap& error);

 private:
  void AskReady() override;
  void DeliverSuccess() override;
};

class TradPlusRewardedAdsHandler : public TradPlusShowHandler {
 public:
  OnAdDone m_RewardCb;

  TradPlusRewardedAdsHandler();

  void InitializeRewardedAds(const TDAdConfig& row);
  void SetCb(const std::string& tag, OnAdDone reward, Action failed);

  void OnRewardVideoLoaded(const std::string& unitId, const ValueMap& adInfo);
  void OnRewardVideoLoadFailed(const std::string& unitId, const ValueMap& error);
  void OnRewardVideoImpression(const std::string& unitId, const ValueMap& adInfo);
  void OnRewardVideoClicked(const std::string& unitId, const ValueMap& adInfo);
  void OnRewardVideoClosed(const std::string& unitId, const ValueMap& adInfo);
  void OnRewardVideoReward(const std::string& unitId, const ValueMap& adInfo);
  void OnRewardVideoShowError(const std::string& unitId, const ValueMap& adInfo, const ValueMap& error);
  void OnRewardVideoOneLayerLoadFailed(const std::string& unitId, const ValueMap& adInfo, const ValueMap& error);

 private:
  void AskReady() override;
  void DeliverSuccess() override;
};

// The banner and the native ad that fills the medium rectangle's slot. They load once; the adapter shows and hides
// them, and they have nobody to call back.
class TradPlusViewHandler : public TradPlusHandler {
 protected:
  using TradPlusHandler::TradPlusHandler;

  void OnLoaded(std::string_view notice, const ValueMap& adInfo);
  void OnLoadFailed(std::string_view notice, const std::string& unitId);
  void OnImpression(std::string_view notice, const ValueMap& adInfo);
  void OnClicked(std::string_view notice, const ValueMap& adInfo);
  void OnClosed(std::string_view notice, const ValueMap& adInfo);
  void OnShowFailed(std::string_view notice, const ValueMap& adInfo);
};

class TradPlusBannerAdsHandler : public TradPlusViewHandler {
 public:
  static constexpr char kSceneId[] = "plinth";
  static constexpr char kLayoutClassName[] = "tp_native_banner_ad_unit";

  TradPlusBannerAdsHandler();

  void InitializeBannerAds(const TDAdConfig& row);

  void OnNativeBannerAdLoaded(const std::string& unitId, const ValueMap& adInfo);
  void OnNativeBannerAdLoadFailed(const std::string& unitId, const ValueMap& error);
  void OnNativeBannerAdImpression(const std::string& unitId, const ValueMap& adInfo);
  void OnNativeBannerAdClicked(const std::string& unitId, const ValueMap& adInfo);
  void OnNativeBannerAdClosed(const std::string& unitId, const ValueMap& adInfo);
  void OnNativeBannerAdShowFailed(const std::string& unitId, const ValueMap& adInfo, const ValueMap& error);
  void OnOneLayerLoadFailed(const std::string& unitId, const ValueMap& adInfo, const ValueMap& error);
};

class TradPlusNativeAdsHandler : public TradPlusViewHandler {
 public:
  TradPlusNativeAdsHandler();

  void InitializeNativeAds(const TDAdConfig& row);

  void OnNativeAdLoaded(const std::string& unitId, const ValueMap& adInfo);
  void OnNativeAdLoadFailed(const std::string& unitId, const ValueMap& error);
  void OnNativeAdImpression(const std::string& unitId, const ValueMap& adInfo);
  void OnNativeAdClicked(const std::string& unitId, const ValueMap& adInfo);
  void OnNativeAdClosed(const std::string& unitId, const ValueMap& adInfo);
  void OnNativeAdShowFailed(const std::string& unitId, const ValueMap& adInfo, const ValueMap& error);
  void OnOneLayerLoadFailed(const std::string& unitId, const ValueMap& adInfo, const ValueMap& error);
};

}  // namespace Tovane
