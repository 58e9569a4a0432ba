// The base of a mediation platform's adapter. It serves the slots that the ad table gives to its platform, each through
// a handler for the slot's format. As it stands it has no ad to show.
#pragma once

#include "ads/AdRecords.h"
#include "ads/TDAdConfigTable.h"
#include "sdk/SDKAdapterConfig.h"

namespace Tovane {

struct SDKConfig;

class PlatformAdsHandler : public Object {
 public:
  using AdTypeForMax = Tovane::AdTypeForMax;
};

class IPlatformAdsAdapter : public Object {
 public:
  // A slot's name, such as "Reward0".
  using AdInterface = const std::string&;
  using Rows = std::map<std::string, TDAdConfig>;

  // Tells whether the adapter is ready to be registered.
  virtual bool InitWithConfig(const SDKConfig&, const SDKAdapterConfig*) { return false; }

  // Makes the handlers for its rows.
  virtual void InitializeAds() {}

  virtual bool IsRewardedAdReady(AdInterface) { return false; }
  virtual void PlayAd(const std::string& /*tag*/, OnAdDone /*rewarded*/, Action /*failed*/, AdInterface) {}
  virtual bool IsInterstitialReady(AdInterface) { return false; }
  virtual void PlayInterAd(const std::string& /*tag*/, OnAdDone /*closed*/, Action /*failed*/, AdInterface) {}
  virtual void ShowBanner(AdInterface) {}
  virtual void HideBanner(AdInterface) {}
  virtual bool IsMRECReady(AdInterface) { return false; }
  virtual void ShowMRec(AdInterface, int /*position*/) {}
  virtual void HideMRec(AdInterface) {}
  virtual void SetUserId(const std::string& /*userId*/) {}

  // For a slot that is not this platform's: an error, and the slot's name with ":null".
  virtual std::string GetAdUnitId(AdInterface adInterface);

  // Takes its rows from the ad table afresh.
  virtual void InitConfDic();

  int platformType() const { return m_PlatformType; }
  const Rows& dicConf() const { return m_DicConf; }

  // The same, after InitConfDic if there are none.
  const Rows& DicConf();
  void SetDicConf(Rows rows) { m_DicConf = std::move(rows); }

 protected:
  using HandlerMaker = std::unique_ptr<PlatformAdsHandler> (*)(const TDAdConfig& row);

  // A handler of that class, set up for the row.
  template <class Handler, void (Handler::*Initialize)(const TDAdConfig&)>
  static std::unique_ptr<PlatformAdsHandler> Make(const TDAdConfig& row) {
    auto handler = std::make_unique<Handler>();
    ((*handler).*Initialize)(row);
    return handler;
  }

  // Makes a handler for each slot that has none yet, by the maker of its row's format; a format without a maker gets
  // none.
  void MakeHandlers(const std::map<int, HandlerMaker>& byFormat);

  int m_PlatformType = 0;
  std::map<std::string, std::unique_ptr<PlatformAdsHandler>> m_DicHander;

 private:
  Rows m_DicConf;
};

}  // namespace Tovane
