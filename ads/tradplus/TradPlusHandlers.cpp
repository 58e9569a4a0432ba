/*
 * Receives TradPlus's notices for four ad formats and turns them into analytics events, revenue
 * records and the callbacks of a show. Subscribe wraps the notices so that they run on the main
 * thread, where Accept reads the ad's info and turns away other units before the shared report
 * methods send anything. For the interstitial and the rewarded video, the notices merely raise
 * m_Success or m_Failed; a timer started by StartShow polls these flags and runs the stored
 * callbacks. The initialise methods set the unit id, subscribe and then load, in that order.
 */
#include "ads/tradplus/TradPlusHandlers.h"

#include "ads/ADs.h"
#include "ads/AdsMgr.h"
#include "core/events/EventSystem.h"
#include "core/log/Log.h"
#include "core/threads/MainThreadHandler.h"
#include "core/time/Timer.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "sdk/SDKEventID.h"
#include "sdk/analytics/DataAnalysisMgr.h"
#include "sdk/analytics/EventParameters.h"
#include "sdk/milestones/VarazaMgr.h"
#include "sdk/remote/FirebaseMgr.h"

namespace Tovane {
namespace {

// The flags of a show are looked at about 20 times a second, so a result waits some 50 ms at most
// for its callback, timer delays aside.
constexpr float kPollSeconds = 0.05f;

// The word goes into event names and logs, the digit is sent as "type", and the flag decides
// whether the "displayed" event carries the tag of the show.
constexpr TradPlusFormat kBanner{"banner", "0", false};
constexpr TradPlusFormat kInterstitial{"inter", "1", true};
constexpr TradPlusFormat kRewarded{"reward", "2", true};
constexpr TradPlusFormat kNative{"mrec", "3", false};

void Report(const std::string& event, const Value& label = {}) { DataAnalysisMgr::S().CustomEvent(event, label); }

// A notice from TradPlus's thread, carried to the main thread, where it runs only if its handler still lives.
template <class Notice>
Notice OnMainThread(const LifeSign& life, Notice notice) {
  // An unset notice stays unset instead of becoming a wrapper around nothing. The interstitial,
  // for one, gives no reward notice.
  if (!notice) return {};
  return [life, notice](const auto&... args) {
    // The arguments are captured by value, because the references belong to TradPlus's call, which
    // may have returned before the action runs.
    MainThreadHandler::S().PostAction({kNoOwner, [life, notice, args...] {
                                         // Read when the action runs and not when it is posted,
                                         // since the handler can be destroyed in between.
                                         if (*life) notice(args...);
                                       }});
  };
}

// A notice handler of `handler`, for the subscription.
template <class Handler, class Method>
auto Bound(Handler* handler, Method method) {
  // Holds a bare pointer to the handler and checks nothing, so the result may only be called
  // behind the life check of OnMainThread.
  return [handler, method](const auto&... args) { (handler->*method)(args...); };
}

}  // namespace

// --- What all four share ---

void TradPlusHandler::Subscribe(TradPlus::Format format, TradPlusNotices notices) {
  const LifeSign life = Life();
  // Each notice has to be passed on by name here; one that the list leaves out would not reach its
  // handler, even if an initialise method binds it.
  m_Subscription =
      TradPlus::S().Subscribe(format, {.loaded = OnMainThread(life, notices.loaded),
                                       .impression = OnMainThread(life, notices.impression),
                                       .clicked = OnMainThread(life, notices.clicked),
                                       .closed = OnMainThread(life, notices.closed),
                                       .reward = OnMainThread(life, notices.reward),
                                       .loadFailed = OnMainThread(life, notices.loadFailed),
                                       .showFailed = OnMainThread(life, notices.showFailed),
                                       .oneLayerLoadFailed = OnMainThread(life, notices.oneLayerLoadFailed)});
}

// Fills `info` even when it refuses the notice, so callers must look at the result before using
// it, unless they want nothing but the log line. The unit id comes from the map and not from the
// notice's first argument; a map without "tpAdUnitId" gives "", which does not match a real unit.
bool TradPlusHandler::Accept(std::string_view notice, const ValueMap& adInfo, TradPlusAdInfo& info) const {
  info = GetTradPlusAdInfo(adInfo);
  if (info.TpAdUnitId != m_AdUnitId) return false;
  Log::i(
      "[TradPlus] {0} {1}: unitId {2}, sourceId {3}, network {4}, networkId {5}, ecpm {6}, precision {7}, "
      "exact {8}, iso {9}, networkType {10}",
      m_Format.word, notice, info.TpAdUnitId, info.AdSourceId, info.AdSourceName, info.AdNetworkId,
      EventParameters::NumberText(info.Ecpm), info.EcpmPrecision, EventParameters::NumberText(info.EcpmExact),
      info.IsoCode, info.NetworkType);
  return true;
}

// A load failure brings the unit id as an argument and an error map in place of ad info, so the id
// is compared directly and there is less to log.
bool TradPlusHandler::AcceptLoadFailure(std::string_view notice, const std::string& unitId) const {
  if (unitId != m_AdUnitId) return false;
  Log::i("[TradPlus] {0} {1}: unitId {2}", m_Format.word, notice, unitId);
  return true;
}

// With the word "reward" and `what` as "fill" this gives "s_ads_reward_fill_tp". The suffix sets
// these events apart from names such as "s_ads_reward_fill".
std::string TradPlusHandler::Event(std::string_view what) const {
  return Format("s_ads_{0}_{1}_tp", m_Format.word, what);
}

void TradPlusHandler::ReportFill(const TradPlusAdInfo& info) const {
  const double ecpm = info.ChosenEcpm();
  // The same chosen eCPM goes to the ad group data and, as text, to both eCPM parameters of the
  // event below.
  AdsMgr::S().UpdateGroupData(info.TpAdUnitId, ecpm);
  const std::string ecpmText = EventParameters::NumberText(ecpm);
  FirebaseMgr::S().CustomEventWithStruct("w_ad_fill", {{"type", m_Format.typeCode},
                                                       {"ecpm", ecpmText},
                                                       {"m_ecpm", ecpmText},
                                                       {"sdk_name", ADs::TransSdkName(ADs::AD_SDK_TradPlus)},
                                                       {"m_sdk_name", ADs::TransSdkName(ToLower(info.AdSourceName))},
                                                       {"pid", info.AdNetworkId},
                                                       {"m_pid", info.AdNetworkId}});
  // The analytics get the bare event without parameters; the details of the fill go to Firebase
  // alone.
  Report(Event("fill"));
}

// Callers have matched the notice to this unit through AcceptLoadFailure, so m_AdUnitId is also
// the id that failed.
void TradPlusHandler::ReportLoadFailure() const {
  DataAnalysisMgr::S().CustomEventDic(Event("load_failed"), {{"type", m_Format.typeCode}, {"ad_unitId", m_AdUnitId}});
}

void TradPlusHandler::ReportImpression(const TradPlusAdInfo& info, const std::string& tag) {
  // A click counts for the impression it follows. An impression sets this to false, a click then
  // sets it to true, and the success callback of the show receives true; without the reset, an old
  // click would leak into the next show.
  m_IsClick = false;
  // An eCPM is the price of a thousand impressions, so it is divided down to what this single one
  // earned. The events below carry the eCPM, while the milestones and the revenue record get the
  // revenue.
  const double ecpm = info.ChosenEcpm(), revenue = ecpm / kImpressionsPerEcpm;
  const std::string ecpmText = EventParameters::NumberText(ecpm);
  // One map serves three events, "w_ad_imp" to Firebase and to the analytics and the format's own
  // "imp" event, so a change here alters all of them.
  const ValueMap parameters{{"type", m_Format.typeCode},
                            {"ecpm", ecpmText},
                            {"m_ecpm", ecpmText},
                            {"sdk_name", ADs::TransSdkName(ADs::AD_SDK_TradPlus)},
                            {"m_sdk_name", ADs::TransSdkName(ToLower(info.AdSourceName))},
                            {"pid", info.AdSourceId},
                            {"m_pid", info.AdSourceId}};
  FirebaseMgr::S().CustomEventWithStruct("w_ad_imp", parameters);
  VarazaMgr::S().CustomEvent30(revenue);
  FirebaseMgr::S().CustomEventWithVaraza30Revenue(revenue, info.AdSourceName, info.NetworkType);
  DataAnalysisMgr::S().CustomEventDic(Event("imp"), parameters);
  DataAnalysisMgr::S().CustomEventDic("w_ad_imp", parameters);
  DataAnalysisMgr::S().AdRevenue({.revenue = revenue,
                                  .networkName = info.AdSourceName,
                                  .adUnitId = info.TpAdUnitId,
                                  .adFormat = info.NetworkType,
                                  .placement = info.AdSourceId,
                                  .platformName = AdRevenueData::kTradPlus});
  // The full-screen formats label the event with the tag given to SetCb. The banner and the native
  // ad have no tag and send a default value.
  Report(Event("displayed"), m_Format.labelsDisplay ? Value(tag) : Value());
}

void TradPlusHandler::ReportClick() {
  // Kept until the next impression; DeliverSuccess hands it to the game's callback.
  m_IsClick = true;
  Report(Event("displayed_click"));
}

// Called on the close of an interstitial, banner or native ad, but on the reward of a rewarded
// video, so a video closed without its reward does not send this event.
void TradPlusHandler::SendEcpm(const TradPlusAdInfo& info) {
  EventSystem::S().Send(SDKEventID::OnAdECPM, {info.ChosenEcpm()});
}

// --- The interstitial and the rewarded video ---

void TradPlusShowHandler::StartShow(const std::string& tag, Action failed) {
  m_Tag = tag;
  m_ShowFailedCb = std::move(failed);
  // Clears what an earlier show left behind. Without this, a late result of that show would be
  // delivered to the new callbacks at the first poll.
  m_Success = m_Failed = false;
  // An earlier show that had no result is still being polled. Its timer has to stop before the id
  // is overwritten, or two timers would poll the same flags. The id is -1 until the first show.
  if (m_CallbackTimer != -1) Timer::S().Cancel(m_CallbackTimer);
  // Repeats without end, so it takes ResetCallback or the next StartShow to stop it.
  m_CallbackTimer = Timer::S().Post2Really({this, &TradPlusShowHandler::Poll}, kPollSeconds, Timer::kForever);
}

// A success and a failure seen before the same poll deliver the success alone.
void TradPlusShowHandler::Poll() {
  if (m_Success) {
    DeliverSuccess();
    // Also clears m_Failed, which is why the check below does not go on to call the failure
    // callback as well.
    ResetCallback();
  }
  if (m_Failed) {
    m_ShowFailedCb();
    ResetCallback();
  }
}

// Ends the polling of a show, so its result is delivered once. A notice that comes later may still
// raise a flag, but with no poll running nobody reads it, and the next StartShow clears it.
void TradPlusShowHandler::ResetCallback() {
  m_Success = m_Failed = false;
  if (m_CallbackTimer != -1) Timer::S().Cancel(m_CallbackTimer);
}

// TradPlus is asked whether the unit is ready, and its answer left alone: that is how it is told to try again.
void TradPlusShowHandler::OnLoadFailed(const std::string& unitId, const ValueMap&, std::string_view notice) {
  if (!AcceptLoadFailure(notice, unitId)) return;
  ReportLoadFailure();
  // Comes after the report and applies to full-screen ads alone; a failed banner or native ad is
  // just reported.
  AskReady();
}

TradPlusInterstitialAdsHandler::TradPlusInterstitialAdsHandler() : TradPlusShowHandler(kInterstitial) {}

void TradPlusInterstitialAdsHandler::InitializeInterstitialAds(const TDAdConfig& row) {
  using Self = TradPlusInterstitialAdsHandler;
  // Has to be set before the subscription, as Accept compares each notice with it.
  m_AdUnitId = row.unitIDAndroid;
  // There is no reward notice here: for an interstitial, the close is what counts as success.
  Subscribe(TradPlus::Format::Interstitial,
            {.loaded = Bound(this, &Self::OnInterstitialAdLoaded),
             .impression = Bound(this, &Self::OnInterstitialAdImpression),
             .clicked = Bound(this, &Self::OnInterstitialAdClicked),
             .closed = Bound(this, &Self::OnInterstitialAdClosed),
             .loadFailed = Bound(this, &Self::OnInterstitialLoadFailed),
             .showFailed = Bound(this, &Self::OnInterstitialAdVideoError),
             .oneLayerLoadFailed = Bound(this, &Self::OnInterstitialOneLayerLoadFailed)});
  Log::i("[TradPlus] inter unit {0}", m_AdUnitId);
  // Loads after subscribing, so that the answer to this first load finds its handlers in place.
  TradPlus::S().LoadInterstitial(m_AdUnitId);
}

void TradPlusInterstitialAdsHandler::SetCb(const std::string& tag, OnAdDone success, Action failed) {
  // Stored before StartShow sets the timer going, so that a poll finds both callbacks of the same
  // show.
  m_ShowSuccessCb = std::move(success);
  StartShow(tag, std::move(failed));
}

void TradPlusInterstitialAdsHandler::AskReady() { TradPlus::S().InterstitialReady(m_AdUnitId); }
// Runs from Poll, so the click flag is read at delivery and includes a click made at any time
// between the impression and the close.
void TradPlusInterstitialAdsHandler::DeliverSuccess() { m_ShowSuccessCb(m_IsClick); }

void TradPlusInterstitialAdsHandler::OnInterstitialAdLoaded(const std::string&, const ValueMap& adInfo) {
  // Accept fills `info` as part of the condition, so the report sees the ad's data only after the
  // unit has matched.
  if (TradPlusAdInfo info; Accept(__func__, adInfo, info)) ReportFill(info);
}

void TradPlusInterstitialAdsHandler::OnInterstitialLoadFailed(const std::string& unitId, const ValueMap& error) {
  // __func__ is taken here and handed over, because inside the shared method it would log that
  // method's name and not the notice's.
  OnLoadFailed(unitId, error, __func__);
}

void TradPlusInterstitialAdsHandler::OnInterstitialAdImpression(const std::string&, const ValueMap& adInfo) {
  // The tag is the one from the latest SetCb, and "displayed" is labelled with it.
  if (TradPlusAdInfo info; Accept(__func__, adInfo, info)) ReportImpression(info, m_Tag);
}

void TradPlusInterstitialAdsHandler::OnInterstitialAdClicked(const std::string&, const ValueMap& adInfo) {
  if (TradPlusAdInfo info; Accept(__func__, adInfo, info)) ReportClick();
}

void TradPlusInterstitialAdsHandler::OnInterstitialAdClosed(const std::string&, const ValueMap& adInfo) {
  TradPlusAdInfo info;
  if (!Accept(__func__, adInfo, info)) return;
  SendEcpm(info);
  // Only raises the flag. The game's callback runs from the next poll and not from inside the
  // notice.
  m_Success = true;
  Report(Event("hidden"));
}

void TradPlusInterstitialAdsHandler::OnInterstitialAdVideoError(const std::string&, const ValueMap& adInfo,
                                                                const ValueMap&) {
  // A failed show is logged and handed to the poll, which runs the failure callback; no analytics
  // event is sent for it.
  if (TradPlusAdInfo info; Accept(__func__, adInfo, info)) m_Failed = true;
}

void TradPlusInterstitialAdsHandler::OnInterstitialOneLayerLoadFailed(const std::string&, const ValueMap& adInfo,
                                                                      const ValueMap&) {
  TradPlusAdInfo info;
  // Called for its log line alone. One failed layer is not the failure of the unit, which arrives
  // through OnInterstitialLoadFailed, so nothing is reported or retried.
  Accept(__func__, adInfo, info);
}

TradPlusRewardedAdsHandler::TradPlusRewardedAdsHandler() : TradPlusShowHandler(kRewarded) {}

void TradPlusRewardedAdsHandler::InitializeRewardedAds(const TDAdConfig& row) {
  using Self = TradPlusRewardedAdsHandler;
  m_AdUnitId = row.unitIDAndroid;
  // Unlike the interstitial, this format binds the reward notice as well, and that notice, not the
  // close, decides success.
  Subscribe(TradPlus::Format::RewardVideo, {.loaded = Bound(this, &Self::OnRewardVideoLoaded),
                                            .impression = Bound(this, &Self::OnRewardVideoImpression),
                                            .clicked = Bound(this, &Self::OnRewardVideoClicked),
                                            .closed = Bound(this, &Self::OnRewardVideoClosed),
                                            .reward = Bound(this, &Self::OnRewardVideoReward),
                                            .loadFailed = Bound(this, &Self::OnRewardVideoLoadFailed),
                                            .showFailed = Bound(this, &Self::OnRewardVideoShowError),
                                            .oneLayerLoadFailed = Bound(this, &Self::OnRewardVideoOneLayerLoadFailed)});
  Log::i("[TradPlus] reward unit {0}", m_AdUnitId);
  TradPlus::S().LoadRewardVideo(m_AdUnitId);
}

void TradPlusRewardedAdsHandler::SetCb(const std::string& tag, OnAdDone reward, Action failed) {
  // The reward callback must be in place before StartShow begins to poll, just as for the
  // interstitial.
  m_RewardCb = std::move(reward);
  StartShow(tag, std::move(failed));
}

void TradPlusRewardedAdsHandler::AskReady() { TradPlus::S().RewardVideoReady(m_AdUnitId); }
// The click flag is read when the poll delivers the reward, so a click made after that delivery is
// not passed to the callback.
void TradPlusRewardedAdsHandler::DeliverSuccess() { m_RewardCb(m_IsClick); }

void TradPlusRewardedAdsHandler::OnRewardVideoLoaded(const std::string&, const ValueMap& adInfo) {
  if (TradPlusAdInfo info; Accept(__func__, adInfo, info)) ReportFill(info);
}

void TradPlusRewardedAdsHandler::OnRewardVideoLoadFailed(const std::string& unitId, const ValueMap& error) {
  OnLoadFailed(unitId, error, __func__);
}

void TradPlusRewardedAdsHandler::OnRewardVideoImpression(const std::string&, const ValueMap& adInfo) {
  if (TradPlusAdInfo info; Accept(__func__, adInfo, info)) ReportImpression(info, m_Tag);
}

void TradPlusRewardedAdsHandler::OnRewardVideoClicked(const std::string&, const ValueMap& adInfo) {
  if (TradPlusAdInfo info; Accept(__func__, adInfo, info)) ReportClick();
}

// A video closed without its reward calls nobody: the poll goes on until the next show replaces it.
void TradPlusRewardedAdsHandler::OnRewardVideoClosed(const std::string&, const ValueMap& adInfo) {
  if (TradPlusAdInfo info; Accept(__func__, adInfo, info)) Report(Event("hidden"));
}

void TradPlusRewardedAdsHandler::OnRewardVideoReward(const std::string&, const ValueMap& adInfo) {
  TradPlusAdInfo info;
  if (!Accept(__func__, adInfo, info)) return;
  SendEcpm(info);
  // The reward alone makes the show a success, whether the close comes before or after it. For
  // example, a reward notice raises the flag, the next poll calls m_RewardCb, and the close then
  // adds nothing but its "hidden" event.
  m_Success = true;
  Report(Event("received"));
}

void TradPlusRewardedAdsHandler::OnRewardVideoShowError(const std::string&, const ValueMap& adInfo, const ValueMap&) {
  // If the reward flag is also up at the next poll, the success wins and this failure is dropped.
  if (TradPlusAdInfo info; Accept(__func__, adInfo, info)) m_Failed = true;
}

void TradPlusRewardedAdsHandler::OnRewardVideoOneLayerLoadFailed(const std::string&, const ValueMap& adInfo,
                                                                 const ValueMap&) {
  TradPlusAdInfo info;
  // Wanted for the log line only, so the result is ignored.
  Accept(__func__, adInfo, info);
}

// --- The banner and the native ad ---

void TradPlusViewHandler::OnLoaded(std::string_view notice, const ValueMap& adInfo) {
  // The notice's name comes from the caller, so that the log shows which format's method was
  // called.
  if (TradPlusAdInfo info; Accept(notice, adInfo, info)) ReportFill(info);
}

void TradPlusViewHandler::OnLoadFailed(std::string_view notice, const std::string& unitId) {
  // Reports and stops there: unlike TradPlusShowHandler::OnLoadFailed, it does not ask TradPlus
  // about the unit again.
  if (AcceptLoadFailure(notice, unitId)) ReportLoadFailure();
}

void TradPlusViewHandler::OnImpression(std::string_view notice, const ValueMap& adInfo) {
  // The empty tag is not sent, because both view formats have their display label switched off.
  if (TradPlusAdInfo info; Accept(notice, adInfo, info)) ReportImpression(info, "");
}

void TradPlusViewHandler::OnClicked(std::string_view notice, const ValueMap& adInfo) {
  if (TradPlusAdInfo info; Accept(notice, adInfo, info)) ReportClick();
}

// No show is waiting for a result here, so a close sends its two events and raises no flag.
void TradPlusViewHandler::OnClosed(std::string_view notice, const ValueMap& adInfo) {
  TradPlusAdInfo info;
  if (!Accept(notice, adInfo, info)) return;
  SendEcpm(info);
  Report(Event("hidden"));
}

void TradPlusViewHandler::OnShowFailed(std::string_view notice, const ValueMap& adInfo) {
  TradPlusAdInfo info;
  // A failed show of a view leaves a log line and nothing else; there is no callback to run.
  Accept(notice, adInfo, info);
}

TradPlusBannerAdsHandler::TradPlusBannerAdsHandler() : TradPlusViewHandler(kBanner) {}

void TradPlusBannerAdsHandler::InitializeBannerAds(const TDAdConfig& row) {
  using Self = TradPlusBannerAdsHandler;
  m_AdUnitId = row.unitIDAndroid;
  // All notices but the reward are bound, since a banner has none to give.
  Subscribe(TradPlus::Format::Banner, {.loaded = Bound(this, &Self::OnNativeBannerAdLoaded),
                                       .impression = Bound(this, &Self::OnNativeBannerAdImpression),
                                       .clicked = Bound(this, &Self::OnNativeBannerAdClicked),
                                       .closed = Bound(this, &Self::OnNativeBannerAdClosed),
                                       .loadFailed = Bound(this, &Self::OnNativeBannerAdLoadFailed),
                                       .showFailed = Bound(this, &Self::OnNativeBannerAdShowFailed),
                                       .oneLayerLoadFailed = Bound(this, &Self::OnOneLayerLoadFailed)});
  // The banner's load also names a scene and a layout class, which the other three formats do
  // without. It asks for 320 by 50, the usual size of a phone banner.
  TradPlus::S().LoadBanner(
      m_AdUnitId, kSceneId,
      {.position = "bottom_center", .width = 320, .height = 50, .className = kLayoutClassName, .closeAutoShow = false});
}

void TradPlusBannerAdsHandler::OnNativeBannerAdLoaded(const std::string&, const ValueMap& adInfo) {
  OnLoaded(__func__, adInfo);
}
void TradPlusBannerAdsHandler::OnNativeBannerAdLoadFailed(const std::string& unitId, const ValueMap&) {
  OnLoadFailed(__func__, unitId);
}
void TradPlusBannerAdsHandler::OnNativeBannerAdImpression(const std::string&, const ValueMap& adInfo) {
  OnImpression(__func__, adInfo);
}
void TradPlusBannerAdsHandler::OnNativeBannerAdClicked(const std::string&, const ValueMap& adInfo) {
  OnClicked(__func__, adInfo);
}
void TradPlusBannerAdsHandler::OnNativeBannerAdClosed(const std::string&, const ValueMap& adInfo) {
  OnClosed(__func__, adInfo);
}
void TradPlusBannerAdsHandler::OnNativeBannerAdShowFailed(const std::string&, const ValueMap& adInfo, const ValueMap&) {
  OnShowFailed(__func__, adInfo);
}
// Bound but empty: a failed layer of a banner is not even logged, while the failure of the whole
// unit still comes through OnNativeBannerAdLoadFailed.
void TradPlusBannerAdsHandler::OnOneLayerLoadFailed(const std::string&, const ValueMap&, const ValueMap&) {}

TradPlusNativeAdsHandler::TradPlusNativeAdsHandler() : TradPlusViewHandler(kNative) {}

// TradPlus's native format fills the medium rectangle slots, which is why the logs and events of
// this handler say "mrec".
void TradPlusNativeAdsHandler::InitializeNativeAds(const TDAdConfig& row) {
  using Self = TradPlusNativeAdsHandler;
  m_AdUnitId = row.unitIDAndroid;
  Subscribe(TradPlus::Format::Native, {.loaded = Bound(this, &Self::OnNativeAdLoaded),
                                       .impression = Bound(this, &Self::OnNativeAdImpression),
                                       .clicked = Bound(this, &Self::OnNativeAdClicked),
                                       .closed = Bound(this, &Self::OnNativeAdClosed),
                                       .loadFailed = Bound(this, &Self::OnNativeAdLoadFailed),
                                       .showFailed = Bound(this, &Self::OnNativeAdShowFailed),
                                       .oneLayerLoadFailed = Bound(this, &Self::OnOneLayerLoadFailed)});
  Log::i("[TradPlus] mrec unit {0}", m_AdUnitId);
  // Comes last, once the unit id and the subscription are ready to take the answer.
  TradPlus::S().LoadNative(m_AdUnitId, {.position = "bottom_center", .width = 320, .height = 200});
}

void TradPlusNativeAdsHandler::OnNativeAdLoaded(const std::string&, const ValueMap& adInfo) {
  OnLoaded(__func__, adInfo);
}
void TradPlusNativeAdsHandler::OnNativeAdLoadFailed(const std::string& unitId, const ValueMap&) {
  OnLoadFailed(__func__, unitId);
}
void TradPlusNativeAdsHandler::OnNativeAdImpression(const std::string&, const ValueMap& adInfo) {
  OnImpression(__func__, adInfo);
}
void TradPlusNativeAdsHandler::OnNativeAdClicked(const std::string&, const ValueMap& adInfo) {
  OnClicked(__func__, adInfo);
}
void TradPlusNativeAdsHandler::OnNativeAdClosed(const std::string&, const ValueMap& adInfo) {
  // Goes through the same path as the banner's close, so the eCPM event is sent before "hidden".
  OnClosed(__func__, adInfo);
}
void TradPlusNativeAdsHandler::OnNativeAdShowFailed(const std::string&, const ValueMap& adInfo, const ValueMap&) {
  OnShowFailed(__func__, adInfo);
}
// Ignored as for the banner; OnNativeAdLoadFailed reports the failure of the unit itself.
void TradPlusNativeAdsHandler::OnOneLayerLoadFailed(const std::string&, const ValueMap&, const ValueMap&) {}

}  // namespace Tovane
