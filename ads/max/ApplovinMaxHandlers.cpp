/*
 * Follows ad units through the SDK's events and turns those into game callbacks, new loads and
 * analytics. The shared base builds event names, log lines and event fields. The full-screen
 * handlers run a cycle of load, show, close and load again, with growing waits after failed loads,
 * while the banner and rectangle handlers just report what the SDK does. Callbacks are shared by
 * the units of a format, so an event method first checks that the unit is its own. SetCb has to
 * come before a show, because the events use the callbacks, and the tag, that it stored.
 */
#include "ads/max/ApplovinMaxHandlers.h"

#include "ads/ADs.h"
#include "ads/AdsMgr.h"
#include "ads/max/ApplovinMaxAdsTool.h"
#include "core/events/EventSystem.h"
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

// Retries wait 2, 4, ... and then always 64 seconds.
constexpr int kMostDoublings = 6;

// The three texts are the name in log lines, the "type" value in events and the word inside event
// names. The last of them turns "fill" into "s_ads_reward_fill" for this format.
constexpr MaxFormat kRewarded{"rewardAd", "2", "reward"};
constexpr MaxFormat kInterstitial{"interAd", "1", "inter"};
constexpr MaxFormat kBanner{"bannerAd", "0", "banner"};
constexpr MaxFormat kMRec{"MRecAd", "3", "MRec"};

// A code without a name gives an empty view, which ErrorCodeText tests for. The views point at
// literals, so they stay valid after the return.
std::string_view ErrorName(int code) {
  switch (code) {
    case MaxErrorCode::kUnspecified: return "Unspecified";
    case MaxErrorCode::kNoFill: return "NoFill";
    case MaxErrorCode::kAdLoadFailed: return "AdLoadFailed";
    case MaxErrorCode::kAdDisplayFailed: return "AdDisplayFailed";
    case MaxErrorCode::kNetworkError: return "NetworkError";
    case MaxErrorCode::kNetworkTimeout: return "NetworkTimeout";
    case MaxErrorCode::kNoNetwork: return "NoNetwork";
    case MaxErrorCode::kFullscreenAdAlreadyShowing: return "FullscreenAdAlreadyShowing";
    case MaxErrorCode::kFullscreenAdNotReady: return "FullscreenAdNotReady";
    case MaxErrorCode::kNoActivity: return "NoActivity";
    case MaxErrorCode::kDontKeepActivitiesEnabled: return "DontKeepActivitiesEnabled";
    default: return {};
  }
}

// A code that has no name is sent as its number, so that it can still be told apart in the
// reports.
std::string ErrorCodeText(int code) {
  const std::string_view name = ErrorName(code);
  return name.empty() ? std::to_string(code) : std::string(name);
}

// The SDK gives the revenue of one impression; the factor scales it to eCPM. A negative revenue is
// reported as 0. The values sent through EventSystem and UpdateGroupData are computed without this
// floor.
double EcpmOf(const MaxAdInfo& info) { return std::max(0.0, info.revenue * kImpressionsPerEcpm); }

// The unit itself when AppLovin filled it; the network's own placement otherwise.
std::string PlacementIdOf(const MaxAdInfo& info) {
  // The name is put in lower case and searched for a part, so a longer network name that contains
  // AppLovin's counts as AppLovin too.
  return ToLower(info.networkName).find(ADs::AD_SDK_APPLOVIN) != std::string::npos ? info.adUnitIdentifier
                                                                                   : info.networkPlacement;
}

void Report(const std::string& event, const Value& label = {}) { DataAnalysisMgr::S().CustomEvent(event, label); }

}  // namespace

// --- What every format shares ---

std::string ApplovinMaxHandler::Event(std::string_view what) const {
  return Format("s_ads_{0}_{1}", m_Format.eventWord, what);
}

void ApplovinMaxHandler::LogAdInfo(std::string_view stage, const std::string& unitId, const MaxAdInfo& info) const {
  ApplovinMaxAdsTool::S().LogInfo(Format(
      "[qd]:AppLovin-{0} [{1}]    adUnitId:{2}    AdFormat:{3}    AdUnitIdentifier:{4}    CreativeIdentifier:{5}"
      "    NetworkName:{6}    NetworkPlacement:{7}    Placement:{8}    Revenue:{9}    RevenuePrecision:{10}",
      m_Format.logName, stage, unitId, info.adFormat, info.adUnitIdentifier, info.creativeIdentifier, info.networkName,
      info.networkPlacement, info.placement, EventParameters::NumberText(info.revenue), info.revenuePrecision));
}

void ApplovinMaxHandler::LogError(std::string_view stage, const std::string& unitId, const MaxErrorInfo& error,
                                  const MaxAdInfo* ad) const {
  // A failed show comes with its ad, which supplies the network name and the unit ID. A failed
  // load has no ad, so the network is left out and the unit ID of the event is used.
  const std::string network = ad ? Format("    NetworkName:{0}", ad->networkName) : "";
  ApplovinMaxAdsTool::S().LogInfo(Format(
      "[qd]:AppLovin-{0} [{1}]    adUnitId:{2}{3}    errorCode:{4}    msg:{5}    failInfo:{6}"
      "    MediatedNetworkErrorCode:{7}    MediatedNetworkErrorMessage:{8}",
      m_Format.logName, stage, ad ? ad->adUnitIdentifier : unitId, network, ErrorCodeText(error.code), error.message,
      error.adLoadFailureInfo, error.mediatedNetworkErrorCode, error.mediatedNetworkErrorMessage));
}

// The "m_" keys describe the network that filled the ad, and "sdk_name" the mediation SDK that
// asked it.
ValueMap ApplovinMaxHandler::FillMap(const MaxAdInfo& info) const {
  return {{"type", m_Format.typeCode},
          {"m_ecpm", EventParameters::NumberText(EcpmOf(info))},
          {"sdk_name", ADs::TransSdkName(ADs::AD_SDK_APPLOVIN_MAX)},
          {"m_sdk_name", ADs::TransSdkName(ToLower(info.networkName))},
          {"m_pid", PlacementIdOf(info)}};
}

// Sends the eCPM and the placement twice, with and without "m_", whereas a fill carries just the
// "m_" keys. Both keys of a pair take the same computed value, so they cannot differ.
ValueMap ApplovinMaxHandler::ImpressionMap(const MaxAdInfo& info) const {
  const std::string ecpm = EventParameters::NumberText(EcpmOf(info)), placement = PlacementIdOf(info);
  return {{"type", m_Format.typeCode},
          {"ecpm", ecpm},
          {"m_ecpm", ecpm},
          {"sdk_name", ADs::TransSdkName(ADs::AD_SDK_APPLOVIN_MAX)},
          {"m_sdk_name", ADs::TransSdkName(ToLower(info.networkName))},
          {"pid", placement},
          {"m_pid", placement}};
}

// There is no ad to describe after a failed load, so the unit ID comes from the event and no
// network is named. ShowFailureMap has the ad and adds its network.
ValueMap ApplovinMaxHandler::LoadFailureMap(const std::string& unitId, const MaxErrorInfo& error) const {
  return {{"type", m_Format.typeCode},
          {"ad_unitId", unitId},
          {"error_code", ErrorCodeText(error.code)},
          {"network_error_code", std::to_string(error.mediatedNetworkErrorCode)},
          {"network_error_msg", error.mediatedNetworkErrorMessage}};
}

ValueMap ApplovinMaxHandler::ShowFailureMap(const MaxAdInfo& ad, const MaxErrorInfo& error) const {
  return {{"type", m_Format.typeCode},
          {"ad_unitId", ad.adUnitIdentifier},
          {"network_name", ad.networkName},
          {"error_code", ErrorCodeText(error.code)},
          {"network_error_code", std::to_string(error.mediatedNetworkErrorCode)},
          {"network_error_msg", error.mediatedNetworkErrorMessage}};
}

// One impression is reported to several receivers. The map is built once, so the three events that
// carry it agree. The revenue calls get the SDK's amount as it came, not the eCPM and without its
// floor at 0.
void ApplovinMaxHandler::ReportRevenue(const std::string& unitId, const MaxAdInfo& info) const {
  const ValueMap impression = ImpressionMap(info);
  FirebaseMgr::S().CustomEventWithStruct("w_ad_imp", impression);
  VarazaMgr::S().CustomEvent30(info.revenue);
  FirebaseMgr::S().CustomEventWithVaraza30Revenue(info.revenue, info.networkName, info.adFormat);
  DataAnalysisMgr::S().CustomEventDic(Event("imp"), impression);
  DataAnalysisMgr::S().CustomEventDic("w_ad_imp", impression);
  DataAnalysisMgr::S().AdRevenue({.revenue = info.revenue,
                                  .countryCode = AppLovinMax::S().Configuration().countryCode,
                                  .networkName = info.networkName,
                                  .adUnitId = unitId,
                                  .adFormat = info.adFormat,
                                  .placement = info.placement,
                                  .platformName = AdRevenueData::kApplovinMax});
}

// --- The rewarded video and the interstitial ---

ApplovinMaxFullScreenHandler::ApplovinMaxFullScreenHandler(MaxFormat format, MaxFullScreenCallbacks& callbacks,
                                                           const char* requestEvent)
    : ApplovinMaxHandler(format), m_Callbacks(callbacks), m_RequestEvent(requestEvent) {}

// The subscriptions come before the first Load, so that its result finds them. From then on the
// handler keeps itself going: a failed load sets a timer, and a close or a failed show loads
// again.
void ApplovinMaxFullScreenHandler::Initialize(const TDAdConfig& _Conf) {
  m_AdUnitId = _Conf.unitIDAndroid;
  m_Callbacks.loaded.Add({this, &ApplovinMaxFullScreenHandler::OnAdLoadedEvent});
  m_Callbacks.loadFailed.Add({this, &ApplovinMaxFullScreenHandler::OnAdLoadFailedEvent});
  m_Callbacks.displayed.Add({this, &ApplovinMaxFullScreenHandler::OnAdDisplayedEvent});
  m_Callbacks.displayFailed.Add({this, &ApplovinMaxFullScreenHandler::OnAdDisplayFailedEvent});
  m_Callbacks.clicked.Add({this, &ApplovinMaxFullScreenHandler::OnAdClickedEvent});
  m_Callbacks.hidden.Add({this, &ApplovinMaxFullScreenHandler::OnAdHiddenEvent});
  m_Callbacks.revenuePaid.Add({this, &ApplovinMaxFullScreenHandler::OnAdRevenuePaidEvent});
  ApplovinMaxAdsTool::S().LogInfo(Format("[qd]:AppLovin-{0} [Initialize]:{1}", m_Format.logName, m_AdUnitId));
  Load();
}

// AskToLoad is the subclass's call to the SDK for its format. Retries come through here as well,
// so the request events count attempts, not ads.
void ApplovinMaxFullScreenHandler::Load() {
  AskToLoad();
  ApplovinMaxAdsTool::S().LogInfo(Format("[qd]:AppLovin-{0} [Loading] adUnitId:{1}", m_Format.logName, m_AdUnitId));
  FirebaseMgr::S().CustomEventWithStruct("w_ad_request", {{"type", m_Format.typeCode}});
  Report(m_RequestEvent);
}

void ApplovinMaxFullScreenHandler::OnAdLoadedEvent(const std::string& unitId, const MaxAdInfo& info) {
  if (!IsMine(unitId)) return;
  // A retry that is still waiting would ask for another ad although one has just arrived. The id
  // goes back to -1, which stands for no timer.
  Timer::S().Cancel(std::exchange(m_TimerId, -1));
  // The next run of failures starts again at 2 seconds.
  m_RetryAttempt = 0;
  LogAdInfo("Loaded", unitId, info);
  AdsMgr::S().UpdateGroupData(unitId, info.revenue * kImpressionsPerEcpm);
  FirebaseMgr::S().CustomEventWithStruct("w_ad_fill", FillMap(info));
  Report(Event("fill"));
}

void ApplovinMaxFullScreenHandler::OnAdLoadFailedEvent(const std::string& unitId, const MaxErrorInfo& error) {
  if (!IsMine(unitId)) return;
  ++m_RetryAttempt;
  // The counter is raised first, so the first failure gives 1 << 1 = 2 seconds and the sixth 1 <<
  // 6 = 64. The seventh still shifts by 6, and the cap also keeps the shift within an int however
  // long the failures go on.
  const float delay = static_cast<float>(1 << std::min(kMostDoublings, m_RetryAttempt));
  // Two failures in a row must not leave two timers running, each with its own load.
  Timer::S().Cancel(m_TimerId);
  m_TimerId = Timer::S().Post2Really({this,
                                      [this] {
                                        // Cleared before Load, not after: if that load failed at
                                        // once, it would store a new timer's id here, and clearing
                                        // it later would lose that id.
                                        m_TimerId = -1;
                                        Load();
                                      }},
                                     delay);
  LogError("LoadFailed", unitId, error);
  DataAnalysisMgr::S().CustomEventDic(Event("load_failed"), LoadFailureMap(unitId, error));
}

void ApplovinMaxFullScreenHandler::OnAdDisplayedEvent(const std::string& unitId, const MaxAdInfo& info) {
  if (!IsMine(unitId)) return;
  // A new show starts as not clicked; otherwise a click on the previous ad would be passed to this
  // show's callback.
  m_IsClick = false;
  LogAdInfo("Displayed", unitId, info);
  // The label is the tag given to SetCb, so the reports tell which request led to this show.
  Report(Event("displayed"), m_Tag);
}

void ApplovinMaxFullScreenHandler::OnAdClickedEvent(const std::string& unitId, const MaxAdInfo& info) {
  if (!IsMine(unitId)) return;
  // Kept until the callback takes it: the rewarded video passes it on with the reward, so a later
  // click no longer counts there, while the interstitial passes it on when it closes.
  m_IsClick = true;
  LogAdInfo("Clicked", unitId, info);
  Report(Event("displayed_click"));
}

// The next ad is asked for at once, without the wait that follows a failed load. Should that load
// fail too, OnAdLoadFailedEvent takes over with its timer. The caller hears of the failure before
// the new load starts.
void ApplovinMaxFullScreenHandler::OnAdDisplayFailedEvent(const std::string& unitId, const MaxErrorInfo& error,
                                                          const MaxAdInfo& info) {
  if (!IsMine(unitId)) return;
  LogError("FailedToDisplay", unitId, error, &info);
  m_ShowFailedCb();
  Load();
  DataAnalysisMgr::S().CustomEventDic(Event("displayed_failed"), ShowFailureMap(info, error));
}

void ApplovinMaxFullScreenHandler::OnAdHiddenEvent(const std::string& unitId, const MaxAdInfo& info) {
  if (!IsMine(unitId)) return;
  LogAdInfo("Hidden", unitId, info);
  // The formats part here: the interstitial reports its success now, while the rewarded video did
  // so when the reward came.
  OnClosed(info);
}

void ApplovinMaxFullScreenHandler::OnAdRevenuePaidEvent(const std::string& unitId, const MaxAdInfo& info) {
  if (!IsMine(unitId)) return;
  LogAdInfo("RevenuePaid", unitId, info);
  ReportRevenue(unitId, info);
}

ApplovinMaxRewardedAdsHandler::ApplovinMaxRewardedAdsHandler()
    : ApplovinMaxFullScreenHandler(kRewarded, AppLovinMax::S().rewarded, "s_ads_reward_request") {}

void ApplovinMaxRewardedAdsHandler::InitializeRewardedAds(const TDAdConfig& _Conf) {
  // Interstitials have no reward event, so this subscription is made here and not in the shared
  // Initialize. It goes first because Initialize already starts a load.
  AppLovinMax::S().rewarded.receivedReward.Add({this, &ApplovinMaxRewardedAdsHandler::OnAdReceivedRewardEvent});
  Initialize(_Conf);
}

// Replaces what the previous show left behind; nothing is queued, so there is one set of callbacks
// per handler.
void ApplovinMaxRewardedAdsHandler::SetCb(const std::string& tag, OnAdDone rewarded, Action failed) {
  m_Tag = tag;
  m_RewardedCb = std::move(rewarded);
  m_ShowFailedCb = std::move(failed);
}

void ApplovinMaxRewardedAdsHandler::AskToLoad() { AppLovinMax::S().LoadRewarded(m_AdUnitId); }

// The reward is granted on this event, not when the video closes. The eCPM is sent out ahead of
// the callback, and the callback learns whether the ad had been clicked by then.
void ApplovinMaxRewardedAdsHandler::OnAdReceivedRewardEvent(const std::string& unitId, const MaxReward&,
                                                            const MaxAdInfo& info) {
  if (!IsMine(unitId)) return;
  LogAdInfo("ReceivedReward", unitId, info);
  EventSystem::S().Send(SDKEventID::OnAdECPM, {info.revenue * kImpressionsPerEcpm});
  m_RewardedCb(m_IsClick);
  Report(Event("received"));
}

// A video that closes without a reward event runs neither callback; what remains of it is the
// "hidden" event and the next load.
void ApplovinMaxRewardedAdsHandler::OnClosed(const MaxAdInfo&) {
  Report(Event("hidden"));
  Load();
}

ApplovinMaxInterstitialAdsHandler::ApplovinMaxInterstitialAdsHandler()
    : ApplovinMaxFullScreenHandler(kInterstitial, AppLovinMax::S().interstitial, "s_ads_inter_request") {}

void ApplovinMaxInterstitialAdsHandler::SetCb(const std::string& tag, OnAdDone success, Action failed) {
  m_Tag = tag;
  m_ShowSuccessCb = std::move(success);
  m_ShowFailedCb = std::move(failed);
}

void ApplovinMaxInterstitialAdsHandler::AskToLoad() { AppLovinMax::S().LoadInterstitial(m_AdUnitId); }

// Success means that the ad was closed, not just displayed, so the caller goes on when the screen
// is free again. The click flag covers the whole show by then. The callback runs before the next
// load is asked for.
void ApplovinMaxInterstitialAdsHandler::OnClosed(const MaxAdInfo& info) {
  EventSystem::S().Send(SDKEventID::OnInterAdECPM, {info.revenue * kImpressionsPerEcpm});
  m_ShowSuccessCb(m_IsClick);
  Load();
  Report(Event("hidden"));
}

// --- The banner and the medium rectangle ---

ApplovinMaxViewHandler::ApplovinMaxViewHandler(MaxFormat format, MaxViewCallbacks& callbacks, bool updatesGroup)
    : ApplovinMaxHandler(format), m_Callbacks(callbacks), m_UpdatesGroup(updatesGroup) {}

// Views report no display or hide here; they have expanded and collapsed events instead, for an ad
// that opens to a larger size and returns.
void ApplovinMaxViewHandler::Subscribe() {
  m_Callbacks.loaded.Add({this, &ApplovinMaxViewHandler::OnAdLoadedEvent});
  m_Callbacks.loadFailed.Add({this, &ApplovinMaxViewHandler::OnAdLoadFailedEvent});
  m_Callbacks.clicked.Add({this, &ApplovinMaxViewHandler::OnAdClickedEvent});
  m_Callbacks.revenuePaid.Add({this, &ApplovinMaxViewHandler::OnAdRevenuePaidEvent});
  m_Callbacks.expanded.Add({this, &ApplovinMaxViewHandler::OnAdExpandedEvent});
  m_Callbacks.collapsed.Add({this, &ApplovinMaxViewHandler::OnAdCollapsedEvent});
}

void ApplovinMaxViewHandler::OnAdLoadedEvent(const std::string& unitId, const MaxAdInfo& info) {
  if (!IsMine(unitId)) return;
  m_RetryAttempt = 0;
  // True for the rectangle and false for the banner, so a banner's eCPM never reaches the group
  // data.
  if (m_UpdatesGroup) AdsMgr::S().UpdateGroupData(unitId, info.revenue * kImpressionsPerEcpm);
  FirebaseMgr::S().CustomEventWithStruct("w_ad_fill", FillMap(info));
  Report(Event("fill"));
}

// Unlike the full-screen formats, no timer is set and no load follows. The failure goes out as two
// events: "ad_load_failed" carries the details, and the one named after the format is a bare
// count.
void ApplovinMaxViewHandler::OnAdLoadFailedEvent(const std::string& unitId, const MaxErrorInfo& error) {
  if (!IsMine(unitId)) return;
  DataAnalysisMgr::S().CustomEventDic("ad_load_failed", LoadFailureMap(unitId, error));
  Report(Event("load_failed"));
}

void ApplovinMaxViewHandler::OnAdClickedEvent(const std::string& unitId, const MaxAdInfo&) {
  if (IsMine(unitId)) Report(Event("displayed_click"));
}

void ApplovinMaxViewHandler::OnAdRevenuePaidEvent(const std::string& unitId, const MaxAdInfo& info) {
  if (IsMine(unitId)) ReportRevenue(unitId, info);
}

void ApplovinMaxViewHandler::OnAdExpandedEvent(const std::string& unitId, const MaxAdInfo&) {
  if (IsMine(unitId)) Report(Event("expanded"));
}

void ApplovinMaxViewHandler::OnAdCollapsedEvent(const std::string& unitId, const MaxAdInfo&) {
  if (IsMine(unitId)) Report(Event("collapsed"));
}

ApplovinMaxBannerAdsHandler::ApplovinMaxBannerAdsHandler()
    : ApplovinMaxViewHandler(kBanner, AppLovinMax::S().banner, false) {}

// The banner is created first, since the colour is set on an existing banner by its unit ID. White
// at an alpha of 0.2 lets most of the game show through. It stays hidden until the adapter's
// ShowBanner.
void ApplovinMaxBannerAdsHandler::InitializeBannerAds(const TDAdConfig& _Conf) {
  m_AdUnitId = _Conf.unitIDAndroid;
  AppLovinMax::S().CreateBanner(m_AdUnitId, MaxViewPosition::BottomCenter);
  AppLovinMax::S().SetBannerBackgroundColor(m_AdUnitId, Color{1, 1, 1, 0.2f});
  Subscribe();
}

ApplovinMaxMRecAdsHandler::ApplovinMaxMRecAdsHandler() : ApplovinMaxViewHandler(kMRec, AppLovinMax::S().mrec, true) {}

void ApplovinMaxMRecAdsHandler::InitializeMRecAds(const TDAdConfig& _Conf) {
  m_AdUnitId = _Conf.unitIDAndroid;
  AppLovinMax::S().CreateMRec(m_AdUnitId, MaxViewPosition::BottomCenter);
  // Subscribed before the refresh starts, so that the events it causes find their handler.
  Subscribe();
  LoadMRecAd();
}

// Hands the timing to the SDK, which goes on replacing the ad by itself; that is why this class
// needs no retry of its own.
void ApplovinMaxMRecAdsHandler::LoadMRecAd() { AppLovinMax::S().StartMRecAutoRefresh(m_AdUnitId); }

}  // namespace Tovane
