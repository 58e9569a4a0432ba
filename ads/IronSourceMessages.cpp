// What the ad bridge does with each message of its Java side. The names are the protocol's, spelling and all.
#include "ads/IronSourceMgr.h"
#include "core/events/EventSystem.h"
#include "core/time/Timer.h"
#include "platform/data/Json.h"
#include "sdk/SDKConfig.h"
#include "sdk/SDKEventID.h"
#include "sdk/analytics/DataAnalysisMgr.h"
#include "sdk/analytics/EventParameters.h"
#include "sdk/remote/FirebaseMgr.h"

namespace Tovane {
namespace {

// Retries wait 2, 4, ... and then always 64 seconds.
constexpr int kMostDoublings = 6;

using Handlers = std::initializer_list<std::pair<std::string_view, std::function<void()>>>;

// False for a message that is not among them.
bool Dispatch(std::string_view message, Handlers handlers) {
  const auto handler = std::ranges::find(handlers, message, &Handlers::value_type::first);
  if (handler == handlers.end()) return false;
  // Runs before Dispatch returns, so the handlers may capture the message text and their method's
  // locals by reference.
  handler->second();
  return true;
}

// A text that cannot be read counts as empty values: the player's reward must not hang on it.
template <class Record>
Record Read(const std::string& text) try {
  return FromJson<Record>(text);
} catch (const DataError&) {
  // For an error record this means code 0 and an empty description, and the event that carries it
  // is still sent.
  return {};
}

IronSourceAdInfo ReadAdInfo(const std::string& text) {
  const Value info = Read<Value>(text);
  // The revenue stays optional, so that SendEcpm can tell a missing revenue from one of zero.
  return {info["adNetwork"].ToString(), info["auctionId"].ToString(), info["revenue"].TryAs<double>()};
}

void SendEcpm(SDKEventID event, const std::string& text) {
  const std::optional<double> revenue = ReadAdInfo(text).revenue;
  // A revenue of 0.012 is sent as 12. Without one the event still goes out, with an empty value.
  // It is guarded because the player's reward or the closing callback comes after it, and a faulty
  // listener must not prevent that.
  Guarded([&] { EventSystem::S().Send(event, {revenue ? Value(*revenue * kImpressionsPerEcpm) : Value()}); });
}

void Report(const std::string& event) { DataAnalysisMgr::S().CustomEvent(event); }

void ReportError(std::string_view event, ValueMap parameters, const IronSourceErrJ& error) {
  parameters.Set("error_code", std::to_string(error.code));
  parameters.Set("network_error_code", std::to_string(error.code));
  parameters.Set("network_error_msg", error.description);
  DataAnalysisMgr::S().CustomEventDic(event, parameters);
}

}  // namespace

void IronSourceMgr::OnMessage(std::string_view message, const std::string& text) {
  Trace(Format("I got {0} {1}", message, text));
  // The groups are tried in this order, and the first that knows the message ends the search. A
  // handler therefore returns true for a message it knows even when it does nothing with it.
  const bool isKnown = OnStartMessage(message, text) || OnRewardedMessage(message, text) ||
                       OnInterstitialMessage(message, text) || OnBannerMessage(message, text);
  if (!isKnown) Log::w("IronSourceMgr has no handler for {0}", message);
}

bool IronSourceMgr::OnStartMessage(std::string_view message, const std::string& text) {
  if (message == "IronSourceInit") {
    m_Init = true;
    Trace(Format("IronSourceInit content = {0}, SDKConfig.S.bundleID = {1}", text, SDKConfig::S().bundleID()));
    return true;
  }
  // Both start messages set m_Init, but only this one begins loading. From here on a close, a
  // failed show or a failed load leads to the next load of a full-screen ad.
  if (message != "SdkInitializationCompletedEvent") return false;
  m_Init = true;
  Load(m_Reward);
  Load(m_Inter);
  LoadBanner();
  return true;
}

// The messages whose names start with Set only store a record for a later one: the placements are
// traced on a click and on the reward, the error is reported by OnShowFailed. They have to arrive
// before the event they belong to.
bool IronSourceMgr::OnRewardedMessage(std::string_view message, const std::string& text) {
  // Unlike an interstitial's load failure, this one is reported without error details; the text is
  // not read.
  const auto onUnavailable = [&] {
    RetryLater(m_Reward);
    Report(m_Reward.Event("load_failed"));
  };
  return Dispatch(message,
                  {
                      {"ReardedVideoOnAdAvailable", [&] { OnFill(m_Reward, text); }},
                      {"ReardedVideoOnAdUnavailable", onUnavailable},
                      {"ReardedVideoOnAdOpenedEvent", [&] { OnOpened(m_Reward); }},
                      {"SetIronSourcePlacement2", [&] { m_ClickPlacement = Read<IronSourcePlacementJ>(text); }},
                      {"ReardedVideoOnAdClickedEvent", [&] { OnClicked(m_Reward); }},
                      {"SetIronSourcePlacement", [&] { m_RewardPlacement = Read<IronSourcePlacementJ>(text); }},
                      {"ReardedVideoOnAdRewardedEvent", [&] { OnRewarded(text); }},
                      {"SetIronSourceError", [&] { m_Reward.showError = Read<IronSourceErrJ>(text); }},
                      {"ReardedVideoOnAdShowFailedEvent", [&] { OnShowFailed(m_Reward, text); }},
                      {"ReardedVideoOnAdClosedEvent", [&] { OnVideoClosed(); }},
                  });
}

// The show-succeeded message has an empty handler so that it counts as known and logs no warning.
// The caller's success callback waits for the close message.
bool IronSourceMgr::OnInterstitialMessage(std::string_view message, const std::string& text) {
  const auto onLoadFailed = [&] {
    RetryLater(m_Inter);
    ReportLoadFailure(m_Inter.Event("load_failed"), m_Inter, text);
  };
  return Dispatch(message, {
                               {"InterstitialOnAdReadyEvent", [&] { OnFill(m_Inter, text); }},
                               {"InterstitialOnAdLoadFailed", onLoadFailed},
                               {"InterstitialOnAdOpenedEvent", [&] { OnOpened(m_Inter); }},
                               {"InterstitialOnAdClickedEvent", [&] { OnClicked(m_Inter); }},
                               {"InterstitialOnAdShowSucceededEvent", [] {}},
                               {"SetIronSourceError2", [&] { m_Inter.showError = Read<IronSourceErrJ>(text); }},
                               {"InterstitialOnAdShowFailedEvent", [&] { OnShowFailed(m_Inter, text); }},
                               {"InterstitialOnAdClosedEvent", [&] { OnInterstitialClosed(text); }},
                           });
}

bool IronSourceMgr::OnBannerMessage(std::string_view message, const std::string& text) {
  // A failed banner load is reported under two event names, and no retry is scheduled here, unlike
  // for the full-screen ads.
  const auto onLoadFailed = [&] {
    ReportLoadFailure("ad_load_failed", kBanner, text);
    Report(kBanner.Event("load_failed"));
  };
  return Dispatch(message, {
                               {"BannerOnAdLoadedEvent", [&] { ReportFill(kBanner, text); }},
                               {"BannerOnAdLoadFailedEvent", onLoadFailed},
                               {"BannerOnAdClickedEvent", [] { Report(kBanner.Event("displayed_click")); }},
                               {"BannerOnAdScreenPresentedEvent", [] { Report(kBanner.Event("expanded")); }},
                               {"BannerOnAdScreenDismissedEvent", [] { Report(kBanner.Event("collapsed")); }},
                               {"BannerOnAdLeftApplicationEvent", [] {}},
                           });
}

// --- Loading ---

void IronSourceMgr::OnFill(FullScreenAd& ad, const std::string& text) {
  // A retry still pending would load again although an ad has arrived. The -1 marks that no timer
  // is set.
  Timer::S().Cancel(std::exchange(ad.retryTimer, -1));
  // The next failure therefore starts again at 2 seconds, whatever the wait had grown to.
  ad.failedLoads = 0;
  ReportFill(ad, text);
}

void IronSourceMgr::RetryLater(FullScreenAd& ad) {
  // Counted up before the shift below: the first failure gives 1 << 1 = 2 seconds, the third 8,
  // the sixth and all later ones 1 << 6 = 64.
  ad.failedLoads = std::min(ad.failedLoads + 1, kMostDoublings);
  // Replaces an earlier retry, so each ad has at most one waiting.
  Timer::S().Cancel(ad.retryTimer);
  // The timer keeps a reference to the ad, which holds because the callers pass m_Reward or
  // m_Inter, members of the object the callback is bound to.
  ad.retryTimer = Timer::S().Post2Really({this, [this, &ad] { Load(ad); }}, static_cast<float>(1 << ad.failedLoads));
}

void IronSourceMgr::ReportFill(const AdFormat& format, const std::string& text) {
  const IronSourceAdInfo info = ReadAdInfo(text);
  // Missing and negative revenues both count as 0: 0.0035 gives 3.5, -1 gives 0.
  const double ecpm = std::max(0.0, info.revenue.value_or(0) * kImpressionsPerEcpm);
  FirebaseMgr::S().CustomEventWithStruct("w_ad_fill", {{"type", format.Code()},
                                                       {"m_ecpm", EventParameters::NumberText(ecpm)},
                                                       {"sdk_name", GetSdkName()},
                                                       {"m_sdk_name", GetMSdkName(info.adNetwork)},
                                                       {"m_pid", info.auctionId}});
  Report(format.Event("fill"));
}

void IronSourceMgr::ReportLoadFailure(std::string_view event, const AdFormat& format, const std::string& text) {
  // The text is read as an error here, not as ad info, so there is no id to fill in.
  ReportError(event, {{"type", format.Code()}, {"ad_unitId", ""}}, Read<IronSourceErrJ>(text));
}

// --- Showing ---

void IronSourceMgr::OnOpened(FullScreenAd& ad) {
  // Clears the click of the previous show; OnClicked sets it again, and the success callback
  // receives it.
  ad.isClicked = false;
  Report(ad.Event("displayed"));
}

void IronSourceMgr::OnClicked(FullScreenAd& ad) {
  // The comparison is by address: only the rewarded video has a click placement to trace.
  if (&ad == &m_Reward) Trace("Clicked With Placement" + ToJson(m_ClickPlacement));
  ad.isClicked = true;
  Report(ad.Event("displayed_click"));
}

void IronSourceMgr::OnShowFailed(FullScreenAd& ad, const std::string& text) {
  // Only the failure callback runs here; m_NormalRewardCb is left to OnVideoClosed. The next load
  // starts at once, without the growing wait of RetryLater.
  ad.onFailed();
  Load(ad);
  const IronSourceAdInfo info = ReadAdInfo(text);
  ReportError(ad.Event("displayed_failed"),
              {{"type", ad.Code()}, {"ad_unitId", info.auctionId}, {"network_name", info.adNetwork}}, ad.showError);
}

// Paying uses the callback up, so a repeated message pays nothing. Closing does not: some networks pay after the close.
void IronSourceMgr::OnRewarded(const std::string& text) {
  Trace("Rewarded With Placement" + ToJson(m_RewardPlacement));
  SendEcpm(SDKEventID::OnAdECPM, text);
  // The member is emptied before the callback runs, so even a reward message that arrives during
  // the call finds nothing to pay.
  std::exchange(m_Reward.onSuccess, nullptr)(m_Reward.isClicked);
  Report(m_Reward.Event("received"));
}

void IronSourceMgr::OnVideoClosed() {
  Report(m_Reward.Event("hidden"));
  // Loading comes before the callback, so that a fault in the callback cannot keep the next video
  // from loading.
  Load(m_Reward);
  m_NormalRewardCb();
}

void IronSourceMgr::OnInterstitialClosed(const std::string& text) {
  SendEcpm(SDKEventID::OnInterAdECPM, text);
  // For an interstitial, closing is the success. AdsMgr's wrapper starts the cooldown here and
  // guards the caller's callback, so the load below still happens if that callback fails.
  m_Inter.onSuccess(m_Inter.isClicked);
  Load(m_Inter);
  Report(m_Inter.Event("hidden"));
}

}  // namespace Tovane
