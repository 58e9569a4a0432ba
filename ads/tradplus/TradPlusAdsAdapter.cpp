/*
 * Routes the calls of an ad slot to TradPlus, looking up the slot's unit id and, for full-screen
 * ads, its handler. InitWithConfig starts the SDK, whose answer is posted to the main thread, and
 * OnInitFinished then has the handlers made. A full-screen show first stores its callbacks in the
 * handler and then asks TradPlus to show; the outcome comes back through that handler. Banner and
 * medium rectangle calls go straight to the SDK.
 */
#include "ads/tradplus/TradPlusAdsAdapter.h"

#include "ads/AdsConfig.h"
#include "ads/tradplus/TradPlusHandlers.h"
#include "core/log/Log.h"
#include "core/threads/MainThreadHandler.h"
#include "platform/services/ads/TradPlus.h"
#include "ui/dialogs/FloatMessage.h"

namespace Tovane {
namespace {

constexpr char kVideoNotReady[] = "Sorry, the video is not ready yet. Please try again later.";
constexpr char kNoScene[] = "";

}  // namespace

// True means that initialisation has started, not that it is finished. A config of another type, a
// disabled one or an empty key gives false, and TradPlus is not touched.
bool TradPlusAdsAdapter::InitWithConfig(const SDKConfig&, const SDKAdapterConfig* adapterConfig) {
  m_PlatformType = AdPlatformType::Tradplus;
  const auto* config = dynamic_cast<const TradPlusConfig*>(adapterConfig);
  if (!config || !config->isEnable || config->sdk_key.empty()) return false;

  // The life sign travels by copy through both lambdas and is read on the main thread just before
  // `this` is used, as the adapter may be gone by then.
  const LifeSign life = Life();
  TradPlus::S().Init(config->sdk_key, [this, life](bool success) {
    MainThreadHandler::S().PostAction({kNoOwner, [this, life, success] {
                                         if (*life) OnInitFinished(success);
                                       }});
  });
  return true;
}

void TradPlusAdsAdapter::OnInitFinished(bool success) {
  Log::i("[TradPlus] initialisation finished, success {0}", success);
  // Must come before InitializeAds, which returns at once while the flag is false.
  m_IsInitSuccess = true;
  InitConfDic();
  InitializeAds();
}

void TradPlusAdsAdapter::InitializeAds() {
  if (!m_IsInitSuccess) return;
  // Each row ties an ad type to the handler class that serves it and to the method that sets that
  // handler up.
  MakeHandlers(
      {{AdType::Banner, &Make<TradPlusBannerAdsHandler, &TradPlusBannerAdsHandler::InitializeBannerAds>},
       {AdType::Interstitial,
        &Make<TradPlusInterstitialAdsHandler, &TradPlusInterstitialAdsHandler::InitializeInterstitialAds>},
       {AdType::RewardedVideo, &Make<TradPlusRewardedAdsHandler, &TradPlusRewardedAdsHandler::InitializeRewardedAds>},
       {AdType::MRec, &Make<TradPlusNativeAdsHandler, &TradPlusNativeAdsHandler::InitializeNativeAds>}});
}

template <class Handler>
Handler* TradPlusAdsAdapter::HandlerOf(AdInterface adInterface) const {
  // Null stands both for a slot without a handler and for a slot whose handler serves another
  // format.
  const auto found = m_DicHander.find(adInterface);
  return found == m_DicHander.end() ? nullptr : dynamic_cast<Handler*>(found->second.get());
}

// A ready unit whose slot has no handler of that format has nobody to report its show to.
bool TradPlusAdsAdapter::IsRewardedAdReady(AdInterface adInterface) {
  return TradPlus::S().RewardVideoReady(GetAdUnitId(adInterface)) && HandlerOf<TradPlusRewardedAdsHandler>(adInterface);
}

bool TradPlusAdsAdapter::IsInterstitialReady(AdInterface adInterface) {
  return TradPlus::S().InterstitialReady(GetAdUnitId(adInterface)) &&
         HandlerOf<TradPlusInterstitialAdsHandler>(adInterface);
}

bool TradPlusAdsAdapter::IsMRECReady(AdInterface adInterface) {
  // The presence of a handler is enough here, because ShowMRec makes no use of it.
  return m_DicHander.contains(adInterface) && TradPlus::S().NativeReady(GetAdUnitId(adInterface));
}

void TradPlusAdsAdapter::PlayAd(const std::string& tag, OnAdDone rewarded, Action failed, AdInterface adInterface) {
  if (!IsRewardedAdReady(adInterface)) {
    // No handler is touched on this path, so the callbacks of an earlier show stay in place.
    failed();
    return FloatMessage::S().ShowMsg(kVideoNotReady);
  }
  // The readiness check above has already found this handler, so the pointer is not null. The
  // callbacks go in before the show, so that the notices of this show find them.
  HandlerOf<TradPlusRewardedAdsHandler>(adInterface)->SetCb(tag, std::move(rewarded), std::move(failed));
  TradPlus::S().ShowRewardVideo(GetAdUnitId(adInterface), kNoScene);
}

void TradPlusAdsAdapter::PlayInterAd(const std::string& tag, OnAdDone success, Action failed, AdInterface adInterface) {
  if (!IsInterstitialReady(adInterface)) {
    Log::i("[TradPlus] inter {0} not ready", adInterface);
    return failed();
  }
  Log::i("[TradPlus] inter {0} show", adInterface);
  HandlerOf<TradPlusInterstitialAdsHandler>(adInterface)->SetCb(tag, std::move(success), std::move(failed));
  TradPlus::S().ShowInterstitial(GetAdUnitId(adInterface), kNoScene);
}

void TradPlusAdsAdapter::ShowBanner(AdInterface adInterface) {
  TradPlus::S().ShowBanner(GetAdUnitId(adInterface), kNoScene);
}

// Hiding a banner destroys it in TradPlus, where HideMRec hides first and then destroys.
void TradPlusAdsAdapter::HideBanner(AdInterface adInterface) { TradPlus::S().DestroyBanner(GetAdUnitId(adInterface)); }

void TradPlusAdsAdapter::ShowMRec(AdInterface adInterface, int) {
  TradPlus::S().ShowNative(GetAdUnitId(adInterface), kNoScene, "");
}

void TradPlusAdsAdapter::HideMRec(AdInterface adInterface) {
  const std::string unitId = GetAdUnitId(adInterface);
  TradPlus::S().HideNative(unitId);
  TradPlus::S().DestroyNative(unitId);
}

}  // namespace Tovane
