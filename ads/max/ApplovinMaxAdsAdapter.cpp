/*
 * Start-up takes two steps: InitWithConfig checks the config and sets the SDK going, and
 * OnSdkInitialized builds the handlers once the SDK reports back. After that, calls turn a slot's
 * name into its unit ID and go to the SDK. A full-screen show first leaves its callbacks with the
 * slot's handler, which runs them when the SDK's events arrive. Banner and rectangle calls go
 * straight to the SDK, with no look at a handler.
 */
#include "ads/max/ApplovinMaxAdsAdapter.h"

#include "ads/AdsConfig.h"
#include "ads/max/ApplovinMaxAdsTool.h"
#include "ads/max/ApplovinMaxHandlers.h"
#include "ui/dialogs/FloatMessage.h"

namespace Tovane {
namespace {

constexpr char kVideoNotReady[] = "Sorry, the video is not ready yet. Please try again later.";

}  // namespace

// False means that the config was missing, disabled, of another type or without a key, and the SDK
// was not touched. True means that the start was asked for, not that it has finished;
// m_IsInitSuccess tells that.
bool ApplovinMaxAdsAdapter::InitWithConfig(const SDKConfig&, const SDKAdapterConfig* adapterConfig) {
  m_PlatformType = AdPlatformType::ApplovinMax;
  if (!adapterConfig || !adapterConfig->isEnable) return false;
  const auto* config = dynamic_cast<const ApplovinMaxConfig*>(adapterConfig);
  if (!config || config->sdk_key.empty()) return false;

  InitConfDic();
  // The log gate is set before the SDK starts, so that it already applies to the lines written
  // from its events.
  ApplovinMaxAdsTool::S().Init();
  AppLovinMax& sdk = AppLovinMax::S();
  // Subscribed ahead of Initialize, so the start event cannot slip by unheard; the key too has to
  // be in place by then.
  sdk.started.Add({this, &ApplovinMaxAdsAdapter::OnSdkInitialized});
  sdk.SetSdkKey(config->sdk_key);
  sdk.Initialize();
  return true;
}

void ApplovinMaxAdsAdapter::OnSdkInitialized(const MaxSdkConfiguration&) {
  // Must be set first, because InitializeAds returns at once without it.
  m_IsInitSuccess = true;
  ApplovinMaxAdsTool::S().LogInfo("[qd]:AppLovin SDK is initialized, start loading ads");
  InitializeAds();
}

void ApplovinMaxAdsAdapter::InitializeAds() {
  if (!m_IsInitSuccess) return;
  // Pairs an ad type with the handler class that serves it and the method that sets the handler up
  // from its table row.
  MakeHandlers(
      {{AdType::Banner, &Make<ApplovinMaxBannerAdsHandler, &ApplovinMaxBannerAdsHandler::InitializeBannerAds>},
       {AdType::Interstitial,
        &Make<ApplovinMaxInterstitialAdsHandler, &ApplovinMaxInterstitialAdsHandler::InitializeInterstitialAds>},
       {AdType::RewardedVideo,
        &Make<ApplovinMaxRewardedAdsHandler, &ApplovinMaxRewardedAdsHandler::InitializeRewardedAds>},
       {AdType::MRec, &Make<ApplovinMaxMRecAdsHandler, &ApplovinMaxMRecAdsHandler::InitializeMRecAds>}});
}

// Null both for a slot with no handler and for a slot whose handler is of another format, so
// asking for an interstitial in a rewarded slot is harmless.
template <class Handler>
Handler* ApplovinMaxAdsAdapter::HandlerOf(AdInterface adInterface) const {
  const auto found = m_DicHander.find(adInterface);
  return found == m_DicHander.end() ? nullptr : dynamic_cast<Handler*>(found->second.get());
}

// A unit that the SDK calls ready but that no handler of this adapter loaded has nobody to report its show to.
bool ApplovinMaxAdsAdapter::IsRewardedAdReady(AdInterface _AdInterface) {
  return AppLovinMax::S().IsRewardedReady(GetAdUnitId(_AdInterface)) &&
         HandlerOf<ApplovinMaxRewardedAdsHandler>(_AdInterface);
}

bool ApplovinMaxAdsAdapter::IsInterstitialReady(AdInterface _AdInterface) {
  return AppLovinMax::S().IsInterstitialReady(GetAdUnitId(_AdInterface)) &&
         HandlerOf<ApplovinMaxInterstitialAdsHandler>(_AdInterface);
}

void ApplovinMaxAdsAdapter::PlayAd(const std::string& tag, OnAdDone rewardedCallBack, Action failedCallBack,
                                   AdInterface _AdInterface) {
  // This check also proves that the slot has a rewarded handler, which is why the pointer is used
  // below without a test.
  if (!IsRewardedAdReady(_AdInterface)) {
    failedCallBack();
    return FloatMessage::S().ShowMsg(kVideoNotReady);
  }
  // The handler gets the callbacks before the show starts, since the events of the show run
  // whatever it holds at that moment.
  HandlerOf<ApplovinMaxRewardedAdsHandler>(_AdInterface)
      ->SetCb(tag, std::move(rewardedCallBack), std::move(failedCallBack));
  AppLovinMax::S().ShowRewarded(GetAdUnitId(_AdInterface));
}

void ApplovinMaxAdsAdapter::PlayInterAd(const std::string& tag, OnAdDone successCallBack, Action failedCallBack,
                                        AdInterface _AdInterface) {
  // The player sees nothing of this failure; it goes to the caller and the log. As with the
  // rewarded video, passing the check guarantees the handler used below.
  if (!IsInterstitialReady(_AdInterface)) {
    failedCallBack();
    return ApplovinMaxAdsTool::S().LogInfo("[qd]:AppLovin : inter ad not ready.");
  }
  HandlerOf<ApplovinMaxInterstitialAdsHandler>(_AdInterface)
      ->SetCb(tag, std::move(successCallBack), std::move(failedCallBack));
  AppLovinMax::S().ShowInterstitial(GetAdUnitId(_AdInterface));
}

void ApplovinMaxAdsAdapter::ShowBanner(AdInterface _AdInterface) {
  AppLovinMax::S().ShowBanner(GetAdUnitId(_AdInterface));
}

void ApplovinMaxAdsAdapter::HideBanner(AdInterface _AdInterface) {
  AppLovinMax::S().HideBanner(GetAdUnitId(_AdInterface));
}

// Types other than top, centre and bottom leave the rectangle where it was.
void ApplovinMaxAdsAdapter::ShowMRec(AdInterface _AdInterface, int type) {
  const std::string unitId = GetAdUnitId(_AdInterface);
  constexpr MaxViewPosition kPositions[] = {MaxViewPosition::TopCenter, MaxViewPosition::Centered,
                                            MaxViewPosition::BottomCenter};
  // Type 1 moves the rectangle to the centre, while -1 and 3 fall outside the array and skip the
  // move. The move comes before the show, so the rectangle does not appear in its old place first.
  if (type >= 0 && type < 3) AppLovinMax::S().UpdateMRecPosition(unitId, kPositions[type]);
  AppLovinMax::S().ShowMRec(unitId);
}

void ApplovinMaxAdsAdapter::HideMRec(AdInterface _AdInterface) { AppLovinMax::S().HideMRec(GetAdUnitId(_AdInterface)); }

void ApplovinMaxAdsAdapter::SetUserId(const std::string& _UserId) {
  if (!_UserId.empty()) AppLovinMax::S().SetUserId(_UserId);
}

}  // namespace Tovane
