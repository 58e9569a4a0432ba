#include "sdk/adapters/ThinkingDataAdapter.h"

#include "core/helpers/Dates.h"
#include "platform/services/analytics/AppsFlyer.h"
#include "platform/services/analytics/ThinkingData.h"
#include "platform/time/Clock.h"
#include "sdk/analytics/DataAnalysisMgr.h"
#include "sdk/analytics/EventParameters.h"

namespace Tovane {
namespace {

const char* RevenueEventOf(std::string_view platformName) {
  if (platformName == AdRevenueData::kApplovinMax) return "appLovin_sdk_ad_revenue";
  if (platformName == AdRevenueData::kTradPlus) return "tradplus_sdk_ad_revenue";
  return "unknow_sdk_ad_revenue";
}

}  // namespace

ValueMap ThinkingDataAdapter::SharedIds() {
  return {{"ta_distinct_id", ThinkingData::GetDistinctId()}, {"ta_account_id", ThinkingData::GetDeviceId()}};
}

bool ThinkingDataAdapter::Start(const ThinkingDataConfig& settings) {
  using namespace ThinkingData;
  if (settings.appId.empty()) return false;

  Node::Create("ThinkingAnalyticsAPI").Add<ThinkingAnalyticsAPI>();
  ThinkingData::Start(settings.appId, settings.serverUrl);
  EnableAutoTrack(kAppStart | kAppEnd | kAppCrash | kAppInstall);
  Track("new_device", {{"#first_check_id", GetDeviceId()}});
  AppsFlyer::SetAdditionalData(SharedIds());

  const std::string now = GameExtensions::ToStringEx(Clock::LocalNow());
  UserSetOnce({{"first_game_start_time", now}});
  UserSet({{"last_game_start_time", now}});
  return true;
}

void ThinkingDataAdapter::CustomEvent(std::string_view eventID, const Value& label) {
  CustomEventDic(eventID, {{"label", EventParameters::LabelOrEmpty(label)}});
}

void ThinkingDataAdapter::CustomEventDic(std::string_view eventID, const ValueMap& dic) {
  ThinkingData::Track(eventID, EventParameters::Merged(DataAnalysisMgr::S().dicCommonData(), dic));
}

// The SDK measures the duration itself.
void ThinkingDataAdapter::CustomEventDurationStart(std::string_view eventID) { ThinkingData::TimeEvent(eventID); }
void ThinkingDataAdapter::CustomEventDuration(std::string_view eventID, int64_t) { ThinkingData::Track(eventID); }

void ThinkingDataAdapter::SetUserData(const ValueMap& dic) { ThinkingData::UserSet(dic); }

void ThinkingDataAdapter::AdRevenue(const AdRevenueData& data) {
  CustomEventDic(RevenueEventOf(data.platformName), {{"revenue", EventParameters::NumberText(data.revenue)},
                                                     {"countryCode", ToValue(data.countryCode)},
                                                     {"networkName", data.networkName},
                                                     {"adUnitId", data.adUnitId},
                                                     {"adFormat", data.adFormat},
                                                     {"placement", data.placement}});
}

}  // namespace Tovane
