/*
 * Passes the game's ad requests to the Java loader and keeps the callbacks that wait for the
 * outcome of a show. Calls to the loader are made only once m_Init is set, and the format switches
 * can turn loads and shows off as well. A full-screen show goes through three steps: ask whether
 * an ad is ready, store the callbacks in m_Reward or m_Inter, then tell Java to play. One bridge
 * at a time is registered, and a new one replaces it.
 */
#include "ads/IronSourceMgr.h"

#include "ads/ADs.h"
#include "platform/base/Strings.h"
#include "platform/services/ads/PtSourceLoader.h"
#include "sdk/SDKConfig.h"
#include "sdk/analytics/DataAnalysisMgr.h"
#include "sdk/remote/FirebaseMgr.h"
#include "ui/dialogs/FloatMessage.h"

namespace Tovane {
namespace {

// Holds the bridge that Instance() hands out; OnWake is what fills it.
struct Registration {
  Ref<IronSourceMgr> bridge;
};

PtSourceLoader& Java() { return PtSourceLoader::InPackage(SDKConfig::S().bundleID()); }

}  // namespace

// A bridge that is already marked as destroyed counts as none, so callers get a fresh one during a
// teardown.
IronSourceMgr& IronSourceMgr::Instance() {
  IronSourceMgr* bridge = Global<Registration>().bridge.Get();
  return bridge && !bridge->IsDestroyed() ? *bridge : Node::Create("IronSourceMgr").Add<IronSourceMgr>();
}

// The newest bridge takes over.
void IronSourceMgr::OnWake() {
  // The exchange registers this bridge before the older one's node is destroyed, so the
  // registration never points at the one going away. The first bridge gets null back and destroys
  // nothing.
  if (const Ref<IronSourceMgr> older = std::exchange(Global<Registration>().bridge, this)) older->GetNode().Destroy();
}

void IronSourceMgr::Trace(std::string_view line) { PlatformLog::Info(Format("[IronSourceMgr]: {0}", line)); }

std::string IronSourceMgr::GetSdkName() { return IronSourceAD::ADs::TransSdkName(ADs::AD_SDK_IRON_SOURCE); }
std::string IronSourceMgr::GetMSdkName(std::string_view networkName) {
  return IronSourceAD::ADs::TransSdkName(ToLower(networkName));
}
// With the name "inter" and the step "request" this gives "s_ads_inter_request".
std::string IronSourceMgr::AdFormat::Event(std::string_view step) const { return Format("s_ads_{0}_{1}", name, step); }

void IronSourceMgr::Load(const FullScreenAd& ad) {
  const bool isVideo = ad.type == AdTypeForMax::Reward;
  // Returning here also skips the events below, so a request that never reached Java is not
  // counted.
  if (!m_Init || !(isVideo ? ENABLE_REWARDED_VIDEO : ENABLE_INTERSTITIAL)) return;
  if (isVideo) {
    Java().LoadRewardAd();
    Trace("IronSource-rewardAd [Loading] adUnitId:null");
  } else {
    Java().LoadInterstitial();
    PlatformLog::Info("[IronSourceMgr]:IronSource-interAd [Loading] adUnitId:null");
  }
  FirebaseMgr::S().CustomEventWithStruct("w_ad_request", {{"type", ad.Code()}});
  DataAnalysisMgr::S().CustomEvent(ad.Event("request"));
}

bool IronSourceMgr::IsRewardedAdReady(AdInterface) const {
  if (!m_Init) return false;
  const bool isReady = Java().IsRewardedAdReady();
  Trace(Format("PlayRewardAd isReady = {0}", isReady));
  return isReady;
}

bool IronSourceMgr::IsInterstitialReady(AdInterface) const { return m_Init && Java().IsInterAdReady(); }

void IronSourceMgr::PlayRewardAd(OnAdDone rewardedCallBack, Action failedCallBack, AdInterface adInterface,
                                 Action normalCallBack) {
  // With the format switched off, as before the start, neither callback runs.
  if (!m_Init || !ENABLE_REWARDED_VIDEO) return;
  if (!IsRewardedAdReady(adInterface)) {
    failedCallBack();
    return FloatMessage::S().ShowMsg(kTryLater);
  }
  // Stored before the show starts, so that the outcome finds this show's callbacks and not those
  // of the one before.
  SetRewardCb(std::move(rewardedCallBack), std::move(failedCallBack), std::move(normalCallBack));
  Java().PlayRewardAd();
}

void IronSourceMgr::PlayInterAd(OnAdDone successCallBack, Action failedCallBack, AdInterface adInterface) {
  if (!m_Init || !ENABLE_INTERSTITIAL) return;
  // The failure goes to the caller alone; unlike the rewarded video, no message is shown to the
  // player.
  if (!IsInterstitialReady(adInterface)) return failedCallBack();
  PlatformLog::Info("PlayInterAd 插屏广告————show");
  SetInterCb(std::move(successCallBack), std::move(failedCallBack));
  Java().PlayInterAd();
}

void IronSourceMgr::SetRewardCb(OnAdDone rewardedCallBack, Action failedCallBack, Action normalCallBack) {
  m_Reward.onSuccess = std::move(rewardedCallBack);
  m_Reward.onFailed = std::move(failedCallBack);
  m_NormalRewardCb = std::move(normalCallBack);
}

void IronSourceMgr::SetInterCb(OnAdDone successCallBack, Action failedCallBack) {
  m_Inter.onSuccess = std::move(successCallBack);
  m_Inter.onFailed = std::move(failedCallBack);
}

void IronSourceMgr::LoadBanner() {
  if (m_Init && ENABLE_BANNER) Java().LoadBanner();
}

void IronSourceMgr::ShowBanner(AdInterface) {
  if (m_Init && ENABLE_BANNER) Java().ShowBanner();
}

void IronSourceMgr::HideBanner(AdInterface) {
  if (m_Init && ENABLE_BANNER) Java().HideBanner();
}

void IronSourceMgr::DestroyBanner(AdInterface) {
  if (m_Init && ENABLE_BANNER) Java().DestroyBanner();
}

void IronSourceMgr::SetUserId(const std::string& userId) {
  // An id that comes before the start is dropped, not kept for later.
  if (m_Init && !userId.empty()) Java().SetUserId(userId);
}

}  // namespace Tovane
