/*
 * Turns AppsFlyer's callback messages into a stored attribution and events for the rest of the
 * SDK. OnMessage picks the action by the message's name, and conversion data go on to
 * OnConversionData. That offers the status to StoredAttribution before it sends the success
 * events, so their listeners find an attribution already stored.
 */
#include "sdk/attribution/AppsFlyerInstance.h"

#include "core/events/EventSystem.h"
#include "core/helpers/DeviceHelpers.h"
#include "platform/base/Strings.h"
#include "platform/device/Session.h"
#include "platform/services/analytics/AppsFlyer.h"
#include "platform/time/Clock.h"
#include "sdk/SDKEventID.h"
#include "sdk/analytics/DataAnalysisMgr.h"
#include "sdk/attribution/StoredAttribution.h"

namespace Tovane {
namespace {

void SendFetched(bool succeeded) { EventSystem::S().Send(SDKEventID::OnSDKConfFetched, {succeeded}); }

}  // namespace

bool AppsFlyerInstance::IsNonOrganicUser() { return CustomExtensions::IsAfNonOrganic(); }

void AppsFlyerInstance::OnWake() { m_WokeAt = Clock::LocalNow(); }

// The game makes no invite links, so it passes over the messages about them.
void AppsFlyerInstance::OnMessage(std::string_view message, const std::string& text) {
  if (message == "onConversionDataSuccess") {
    AppsFlyer::AFLog("didReceiveConversionData", text);
    OnConversionData(text);
  } else if (message == "onConversionDataFail") {
    AppsFlyer::AFLog("didReceiveConversionDataWithError", text);
    SendFetched(false);
  } else if (message == "onAppOpenAttribution" || message == "onAppOpenAttributionFailure") {
    AppsFlyer::AFLog(message, text);
  } else if (message == "onOpenStoreLinkGenerated") {
    Session::OpenUrl(text);
  }
}

void AppsFlyerInstance::OnConversionData(const std::string& json) {
  const Value status = AppsFlyer::ParseCallback(json)["af_status"];
  // Data without an "af_status" count as a failed fetch, and nothing is stored.
  if (status.IsNull()) return SendFetched(false);
  try {
    // Offer compares texts exactly, so "Non-organic" must become "non-organic" here to match what
    // InstallReferrerMgr offers.
    StoredAttribution::Offer(ToLower(Trim(status.ToString())));
    EventSystem::S().Send(SDKEventID::OnSDKConfSuccFetched);
    SendFetched(true);
    ReportReturnTime();
  } catch (const std::exception& error) {
    Log::e("AppsFlyerTrackerCallbacks:{0}", error.what());
    SendFetched(false);
  }
}

void AppsFlyerInstance::ReportReturnTime() {
  // Counted from OnWake, with the fraction dropped: 3.8 seconds under an organic attribution give
  // "organic_3". IsOrganic reads the stored status, so this has to run after Offer.
  const auto seconds = static_cast<int64_t>(Clock::LocalNow().SecondsSince(m_WokeAt));
  const std::string label = Format(StoredAttribution::IsOrganic() ? "organic_{0}" : "nonOrganic_{0}", seconds);
  DataAnalysisMgr::S().CustomEventLifeCircleSingle("c_appflyer_return_time", label);
}

}  // namespace Tovane
