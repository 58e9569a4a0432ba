#include "sdk/adapters/AdjustDataAdapter.h"

#include "core/events/EventSystem.h"
#include "platform/base/Strings.h"
#include "sdk/SDKEventID.h"
#include "sdk/adapters/ThinkingDataAdapter.h"
#include "sdk/analytics/DataAnalysisMgr.h"
#include "sdk/analytics/EventParameters.h"

namespace Tovane {
namespace {

std::string RevenueSourceOf(const std::string& platformName) {
  if (platformName == AdRevenueData::kApplovinMax) return "applovin_max_sdk";
  if (platformName == AdRevenueData::kTradPlus) return "publisher_sdk";
  return platformName;
}

void Trace(const char* caption, const std::optional<std::string>& field) {
  if (field) PlatformLog::Info(caption + *field);
}

}  // namespace

void AdjustOrganicState::UpdateNetwork(std::string_view network) {
  m_Network = ToLower(Trim(network));
  SetABState();
}

void AdjustOrganicState::SetABState() {
  if (m_Network != "organic" && m_Network != "imported devices") m_IsOrganic = false;
  DataAnalysisMgr::S().CustomEventDic("adjustContent", {{"type", m_IsOrganic ? "a" : "b"}, {"network", m_Network}});
}

void AdjustDataTools::SetAdjustNetwork(std::string_view network) {
  UpdateNetwork(network);
  Log::i("Adjust:{0}", network);
}

bool AdjustDataAdapter::Start(const AdjustConfig& settings) {
  if (settings.appToken.empty()) return false;
  for (const auto& [key, id] : ThinkingDataAdapter::SharedIds())
    Adjust::AddSessionCallbackParameter(key, id.ToString());
  Adjust::Start({.appToken = settings.appToken,
                 .isSandbox = settings.isSandbox,
                 .attributionChanged = {this, &AdjustDataAdapter::AttributionChangedCallback},
                 .sceneName = "Adjust"});
  EventSystem::S().Send(SDKEventID::OnSDKConfSuccFetched);
  return true;
}

void AdjustDataAdapter::CustomEvent(std::string_view eventID, const Value& label) {
  CustomEventDic(eventID, {{"label", EventParameters::LabelOrEmpty(label)}});
}

void AdjustDataAdapter::CustomEventDic(std::string_view eventID, const ValueMap& dic) {
  if (IsWhiteListed(eventID)) Adjust::TrackEvent(eventID, EventParameters::AsTexts(dic));
}

void AdjustDataAdapter::AdRevenue(const AdRevenueData& data) {
  Log::i("Adjust: ad revenue from {0}", data.networkName);
  Adjust::TrackAdRevenue({.source = RevenueSourceOf(data.platformName),
                          .revenue = data.revenue,
                          .currency = AdRevenueData::kCurrency,
                          .network = data.networkName,
                          .unit = data.adUnitId,
                          .placement = data.placement});
}

void AdjustDataAdapter::AttributionChangedCallback(const Adjust::Attribution& attribution) {
  PlatformLog::Info("Attribution changed!");
  Trace("Tracker name: ", attribution.trackerName);
  Trace("Tracker token: ", attribution.trackerToken);
  Trace("Network: ", attribution.network);
  if (attribution.network) SetAdjustNetwork(*attribution.network);
  Trace("Campaign: ", attribution.campaign);
  Trace("Adgroup: ", attribution.adgroup);
  Trace("Creative: ", attribution.creative);
  Trace("Click label: ", attribution.clickLabel);
  Trace("ADID: ", attribution.adid);
}

void AdjustDataAdapter::SetAdjustNetwork(std::string_view network) {
  Log::i("Adjust network:{0}", network);
  UpdateNetwork(network);
}

void AdjustDataAdapter::SetABState() {
  AdjustOrganicState::SetABState();
  EventSystem::S().Send(SDKEventID::OnAdjustStatusFetched, {IsOrganic()});
}

}  // namespace Tovane
