#include "sdk/adapters/AppsflyerDataAdapter.h"

#include "platform/device/Device.h"
#include "platform/services/analytics/AppsFlyer.h"
#include "sdk/analytics/DataAnalysisDefine.h"
#include "sdk/analytics/EventParameters.h"
#include "sdk/attribution/AppsFlyerInstance.h"

namespace Tovane {
namespace {

using namespace DataAnalysisDefine;

constexpr int kSecondsBetweenSessions = 2;
constexpr char kDescription[] = "description";

}  // namespace

bool AppsflyerDataAdapter::Start(const AppsflyerConfig& settings) {
  if (settings.isDebugMode) AppsFlyer::SetIsDebug(true);
  AddAfWhiteListEvent({AdLTV_OneDay_Top10Percent, AdLTV_OneDay_Top20Percent, AdLTV_OneDay_Top30Percent,
                       AdLTV_OneDay_Top40Percent, AdLTV_OneDay_Top50Percent, FirstDay_LevelEvents_ThirtyPercent,
                       FirstDay_LevelEvents_FortyPercent, FirstDay_LevelEvents_ThirtyFivePercent,
                       FirstDay_RewardVideo_ThirtyPercent, FirstDay_RewardVideo_FortyPercent,
                       FirstDay_RewardVideo_ThirtyFivePercent, FirstDay_withdraw_success, Daily_withdraw_success,
                       W_AD_IMP, af_purchase, af_app_opened, Total_Ads_Revenue_001, DAY1_RETENTION});
  AppsFlyer::SetCollectIMEI(true);
  AppsFlyer::SetCollectOaid(true);
  AppsFlyer::SetCollectAndroidID(true);
  AppsFlyer::SetMinTimeBetweenSessions(kSecondsBetweenSessions);

  const AppsFlyerInstance& receiver = AppsFlyerInstance::S();
  AppsFlyer::InitSDK(settings.appKey, Device::kApplicationId, receiver);
  AppsFlyer::GetConversionData(receiver.GetNode().Name());
  AppsFlyer::StartSDK();
  return true;
}

void AppsflyerDataAdapter::CustomEvent(std::string_view eventID, const Value& label) {
  CustomEventDic(eventID, EventParameters::OfLabel(kDescription, label));
}

void AppsflyerDataAdapter::CustomEventDic(std::string_view eventID, const ValueMap& dic) {
  if (IsWhiteListed(eventID)) AppsFlyer::SendEvent(eventID, EventParameters::AsTexts(dic));
}

void AppsflyerDataAdapter::CustomValueEvent(std::string_view eventID, float value, std::string_view label,
                                            const ValueMap& dic) {
  ValueMap own{{eventID == W_AD_IMP ? AF_SDK_VALUE : "revenue", value}};
  if (!label.empty()) own.Set(kDescription, label);
  CustomEventDic(eventID, EventParameters::Merged(std::move(own), dic));
}

}  // namespace Tovane
