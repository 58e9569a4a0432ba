// Serves the ad slots that the ad table gives to the AppLovin MAX mediation SDK. It starts the SDK with its key and,
// once the SDK has started, makes a handler for each of its slots. A slot is ready to show only when the SDK has an ad
// for its unit and the slot has a handler of that format to hear how the show went.
#pragma once

#include "ads/IPlatformAdsAdapter.h"
#include "platform/services/ads/AppLovinMax.h"

namespace Tovane {

class ApplovinMaxAdsAdapter : public IPlatformAdsAdapter {
 public:
  bool m_IsInitSuccess = false;

  bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;
  bool IsRewardedAdReady(AdInterface _AdInterface) override;
  void PlayAd(const std::string& tag, OnAdDone rewardedCallBack, Action failedCallBack,
              AdInterface _AdInterface) override;
  bool IsInterstitialReady(AdInterface _AdInterface) override;
  void PlayInterAd(const std::string& tag, OnAdDone successCallBack, Action failedCallBack,
                   AdInterface _AdInterface) override;
  void ShowBanner(AdInterface _AdInterface) override;
  void HideBanner(AdInterface _AdInterface) override;
  void ShowMRec(AdInterface _AdInterface, int type) override;
  void HideMRec(AdInterface _AdInterface) override;
  bool IsMRECReady(AdInterface) override { return true; }
  void SetUserId(const std::string& _UserId) override;
  void InitializeAds() override;

 private:
  void OnSdkInitialized(const MaxSdkConfiguration& configuration);

  template <class Handler>
  Handler* HandlerOf(AdInterface adInterface) const;
};

}  // namespace Tovane
