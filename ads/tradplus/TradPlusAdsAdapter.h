// Serves the ad slots that the ad table gives to the TradPlus mediation SDK. Once TradPlus reports the end of its
// initialisation, whatever its flag, the adapter makes a handler for each of its slots. TradPlus answers on a thread of
// its own; everything here runs on the main thread.
#pragma once

#include "ads/IPlatformAdsAdapter.h"
#include "ads/tradplus/TradPlusAdInfo.h"

namespace Tovane {

class TradPlusAdsAdapter : public IPlatformAdsAdapter {
 public:
  bool m_IsInitSuccess = false;

  bool InitWithConfig(const SDKConfig& config, const SDKAdapterConfig* adapterConfig) override;
  bool IsRewardedAdReady(AdInterface adInterface) override;
  void PlayAd(const std::string& tag, OnAdDone rewarded, Action failed, AdInterface adInterface) override;
  bool IsInterstitialReady(AdInterface adInterface) override;
  void PlayInterAd(const std::string& tag, OnAdDone success, Action failed, AdInterface adInterface) override;
  void ShowBanner(AdInterface adInterface) override;
  void HideBanner(AdInterface adInterface) override;
  void ShowMRec(AdInterface adInterface, int type) override;
  void HideMRec(AdInterface adInterface) override;
  bool IsMRECReady(AdInterface adInterface) override;
  void SetUserId(const std::string&) override {}
  void InitializeAds() override;

  static std::optional<TradPlusAdInfo> GetTradPlusAdInfo(const std::string& json) {
    return Tovane::GetTradPlusAdInfo(json);
  }
  static TradPlusAdInfo GetTradPlusAdInfo(const ValueMap& map) { return Tovane::GetTradPlusAdInfo(map); }
  static std::optional<ConfigBean> GetConfigBean(const std::string& json) { return Tovane::GetConfigBean(json); }

 private:
  void OnInitFinished(bool success);

  template <class Handler>
  Handler* HandlerOf(AdInterface adInterface) const;
};

}  // namespace Tovane
