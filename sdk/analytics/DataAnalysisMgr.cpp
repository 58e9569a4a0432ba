#include "sdk/analytics/DataAnalysisMgr.h"

#include "core/events/EventSystem.h"
#include "core/time/Timer.h"
#include "platform/storage/KeyValueStore.h"
#include "sdk/SDKConfig.h"
#include "sdk/account/AccountMgr.h"
#include "sdk/adapters/AppsflyerDataAdapter.h"
#include "sdk/analytics/DataAnalysisDefine.h"
#include "ui/panels/UIMgr.h"

namespace Tovane {
namespace {

using Adapter = IDataAnalysisAdapter;

constexpr float kColdStartSeconds = 15;
constexpr float kRetentionCheckSeconds = 5;
constexpr int kLastDistinctDay = 30;
constexpr std::array kReportedMinutes{1, 2, 3, 5, 10, 20, 30, 60, 120};
constexpr char kOpenUdid[] = "open_udid";

// True the first time only.
bool ClaimForInstall(std::string_view key) {
  if (key.empty() || KeyValueStore::GetInt(key) > 0) return false;
  KeyValueStore::SetInt(key, 1);
  return true;
}

std::string GuardKey(std::string_view eventID, const Value& label) { return std::string(eventID) + label.ToString(); }

}  // namespace

// An adapter that fails keeps the event from no other.
template <DataAnalysisMgr::Audience audience, class Operation, class... Ts>
void DataAnalysisMgr::FanOut(Operation operation, const Ts&... args) {
  for (const auto& adapter : m_Adapters) {
    if (audience == Audience::AllButAppsflyer && adapter->Platform() == AppsflyerDataAdapter::kPlatform) continue;
    Guarded([&] { std::invoke(operation, *adapter, args...); });
  }
}

void DataAnalysisMgr::Init() {
  UIMgr::S().SetPanelEventLogger(this);
  if (!ReadInstallDays()) {
    Timer::S().Post2Really({this, [this] { CustomEvent("s_parse_time_error"); }}, kColdStartSeconds);
  }
  Timer::S().Post2Really({this, &DataAnalysisMgr::SendColdStartEvents}, kColdStartSeconds);
  EventSystem::S().Register(EngineEventID::OnApplicationFocusChange,
                            {this, &DataAnalysisMgr::OnApplicationFocusChange});
  Log::i("Init[DataAnalysisMgr]");
}

void DataAnalysisMgr::InitSupplement() {
  m_Adapters.clear();
  const DataAnalysisConfig& section = SDKConfig::S().dataAnalysisConfig;
  if (section.isEnable) {
    if (!m_DicCommonData.Contains(kOpenUdid)) m_DicCommonData.Set(kOpenUdid, "not_set");

    // ThinkingData comes first, because the next two pass its ids on.
    const std::initializer_list<const SDKAdapterConfig*> inOrder{
        &section.thinkingDataConfig, &section.adjustConfig,  &section.appsflyerConfig, &section.facebookConfig,
        &section.talkingDataConfig,  &section.rangersConfig, &section.larchkitConfig};
    for (const SDKAdapterConfig* adapterConfig : inOrder) RegisterAdapter(SDKConfig::S(), *adapterConfig);
  } else {
    Log::w("DataAnalysis System Is Not Enable.");
  }
  m_IsAdapterInited = true;
  Timer::S().Post2Really({this, [this] { CheckRetention(false); }}, kRetentionCheckSeconds);
}

void DataAnalysisMgr::RegisterAdapter(const SDKConfig& config, const SDKAdapterConfig& adapterConfig) {
  RegisterAdapterIn(m_Adapters, "DataAnalysis", config, adapterConfig);
}

void DataAnalysisMgr::SetCommonData(ValueMap dic) {
  m_DicCommonData = std::move(dic);
  if (!m_DicCommonData.Contains(kOpenUdid)) m_DicCommonData.Set(kOpenUdid, AccountMgr::S().GetOpenUdid());
  SetUserData(m_DicCommonData);
}

void DataAnalysisMgr::OnAppFocus() { FanOut(&Adapter::OnAppFocus); }

void DataAnalysisMgr::OnAppQuit() {
  if (!TetherSingleton::isApplicationQuit()) FanOut(&Adapter::OnAppQuit);
}

void DataAnalysisMgr::OnDestroy() {
  UIMgr* panels = UIMgr::Existing();
  if (panels && panels->panelEventLogger() == this) panels->SetPanelEventLogger(nullptr);
}

// --- The fan-out ---

void DataAnalysisMgr::CustomEvent(std::string_view eventID, const Value& label) {
  FanOut<Audience::AllButAppsflyer>(&Adapter::CustomEvent, eventID, label);
}

void DataAnalysisMgr::CustomEventDicWithoutAppsflyer(std::string_view eventID, const ValueMap& dic) {
  FanOut<Audience::AllButAppsflyer>(&Adapter::CustomEventDic, eventID, dic);
}

void DataAnalysisMgr::CustomEventWithAppsflyer(std::string_view eventID, const Value& label) {
  FanOut(&Adapter::CustomEvent, eventID, label);
}

void DataAnalysisMgr::CustomEventDic(std::string_view eventID, const ValueMap& dic) {
  FanOut(&Adapter::CustomEventDic, eventID, dic);
}

void DataAnalysisMgr::CustomValueEvent(std::string_view eventID, float value, std::string_view label,
                                       const ValueMap& dic) {
  FanOut(&Adapter::CustomValueEvent, eventID, value, label, dic);
}

void DataAnalysisMgr::CustomEventDurationStart(std::string_view eventID) {
  FanOut(&Adapter::CustomEventDurationStart, eventID);
}

void DataAnalysisMgr::CustomEventDuration(std::string_view eventID, int64_t duration) {
  FanOut(&Adapter::CustomEventDuration, eventID, duration);
}

void DataAnalysisMgr::CustomEventMapValue(std::string_view key, std::string_view value) {
  FanOut(&Adapter::CustomEventMapValue, key, value);
}

void DataAnalysisMgr::CustomEventMapSend(std::string_view eventID) { FanOut(&Adapter::CustomEventMapSend, eventID); }
void DataAnalysisMgr::AdRevenue(const AdRevenueData& data) { FanOut(&Adapter::AdRevenue, data); }
void DataAnalysisMgr::SetUserData(const ValueMap& dic) { FanOut(&Adapter::SetUserData, dic); }
void DataAnalysisMgr::SetUserLevel(int level) { FanOut(&Adapter::SetUserLevel, level); }
void DataAnalysisMgr::LevelBegin(std::string_view levelID) { FanOut(&Adapter::LevelBegin, levelID); }
void DataAnalysisMgr::LevelComplate(std::string_view levelID) { FanOut(&Adapter::LevelComplate, levelID); }
void DataAnalysisMgr::CheckRemoteConfig() { FanOut(&Adapter::CheckRemoteConfig); }

void DataAnalysisMgr::LevelFailed(std::string_view levelID, std::string_view reason) {
  FanOut(&Adapter::LevelFailed, levelID, reason);
}

void DataAnalysisMgr::AddIgnoreEvent(std::string_view adapterClassName, const EventNames& eventIDs) {
  FanOut(&Adapter::AddIgnoreEvent, adapterClassName, eventIDs);
}

void DataAnalysisMgr::AddWhiteListEvent(std::string_view adapterClassName, const EventNames& eventIDs) {
  FanOut(&Adapter::AddWhiteListEvent, adapterClassName, eventIDs);
}

// --- Dated and guarded events ---

void DataAnalysisMgr::CustomEventWithDate(std::string_view eventID, const Value& label, bool max) {
  CustomEventWithAppsflyer(eventID, label.ToString().empty() ? DayText(max) : Format("{0}_{1}", label, DayText(max)));
}

void DataAnalysisMgr::CustomEventSingleton(std::string_view eventID, const Value& label) {
  if (m_SingleEventMap.insert(GuardKey(eventID, label)).second) CustomEventWithAppsflyer(eventID, label);
}

void DataAnalysisMgr::CustomEventLifeCircleSingle(std::string_view eventID, const Value& label) {
  if (ClaimForInstall(eventID)) CustomEventWithAppsflyer(eventID, label);
}

void DataAnalysisMgr::CustomEventDicLifeCircleSingle(std::string_view eventID, const ValueMap& dic) {
  if (ClaimForInstall(eventID)) CustomEventDic(eventID, dic);
}

void DataAnalysisMgr::OnAnalysisTimeTickForEvent(int minutes) {
  if (std::ranges::count(kReportedMinutes, minutes))
    CustomEventLifeCircleSingle(Format("life_time_minute_{0}", minutes));
}

void DataAnalysisMgr::CustomEventDailySingle(std::string_view eventID, const Value& label, bool max) {
  if (ClaimForToday(GuardKey(eventID, label))) CustomEventWithDate(eventID, label, max);
}

void DataAnalysisMgr::CustomEventDailySingleDic(std::string_view eventID, const ValueMap& dic) {
  if (ClaimForToday(std::string(eventID))) CustomEventDic(eventID, dic);
}

bool DataAnalysisMgr::ClaimForToday(const std::string& key) const {
  if (KeyValueStore::GetInt(key, -1) == m_InstallDays) return false;
  KeyValueStore::SetInt(key, m_InstallDays);
  return true;
}

std::string DataAnalysisMgr::DayText(bool max) const {
  if (!m_KnowsInstallDays) return "";
  return std::to_string(max ? std::min(m_InstallDays, kLastDistinctDay) : m_InstallDays);
}

// --- Panels ---

void DataAnalysisMgr::LogPanelOpen(const std::string& name, PanelEventLogType eventType) {
  QuilletEvt_PageView(name);
  LogPanel(name + "_open", eventType);
}

void DataAnalysisMgr::LogPanelClose(const std::string& name, PanelEventLogType eventType) {
  LogPanel(name + "_close", eventType);
}

void DataAnalysisMgr::LogPanel(const std::string& label, PanelEventLogType eventType) {
  using enum PanelEventLogType;
  if (eventType == LifeCircleSingle) CustomEventLifeCircleSingle(label);
  if (eventType == Single || eventType == Mix) CustomEventSingleton(DataAnalysisDefine::SINGLE_PANEL_EVENT, label);
  if (eventType == Repeat || eventType == Mix) CustomEvent(DataAnalysisDefine::PANEL_EVENT, label);
}

}  // namespace Tovane
