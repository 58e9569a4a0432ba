// The analytics hub: the game's one way to report. It hands each call to the adapters in the order they were
// registered; what is reported before there are any is lost.
//
//   DataAnalysisMgr::S().CustomEventDic("c_level_win", {{"item_rank", level}});
#pragma once

#include <set>

#include "core/singleton/TTetherSingleton.h"
#include "sdk/AdapterList.h"
#include "sdk/analytics/IDataAnalysisAdapter.h"
#include "sdk/analytics/QuilletEvtDefine.h"
#include "ui/panels/PanelTypes.h"

namespace Tovane {

class DataAnalysisMgr : public TTetherSingleton<DataAnalysisMgr>,
                        public IDataAnalysisAdapter,
                        public IPanelEventLogger {
 public:
  static constexpr char KEY_APP_INSTALL_TIME[] = "key_install1027";

  // Works out the install day, starts listening to the panels and the focus, and schedules the cold-start events.
  void Init();

  // Registers the adapters.
  void InitSupplement();
  void RegisterAdapter(const SDKConfig& config, const SDKAdapterConfig& adapterConfig);
  bool isAdapterInited() const { return m_IsAdapterInited; }

  // Reports a player who is back on the day after the install, by the universal calendar.
  void CheckRetention(bool isPauseCheck);

  const ValueMap& dicCommonData() const { return m_DicCommonData; }
  void SetCommonData(ValueMap dic);

  // --- To every adapter but AppsFlyer ---

  void CustomEvent(std::string_view eventID, const Value& label = {}) override;
  void CustomEventDicWithoutAppsflyer(std::string_view eventID, const ValueMap& dic);

  // --- To every adapter ---

  void CustomEventWithAppsflyer(std::string_view eventID, const Value& label = {});
  void CustomEventDic(std::string_view eventID, const ValueMap& dic) override;
  void CustomValueEvent(std::string_view eventID, float value, std::string_view label, const ValueMap& dic) override;
  void CustomEventDurationStart(std::string_view eventID) override;
  void CustomEventDuration(std::string_view eventID, int64_t duration) override;
  void CustomEventMapValue(std::string_view key, std::string_view value) override;
  void CustomEventMapSend(std::string_view eventID) override;
  void AdRevenue(const AdRevenueData& data) override;
  void SetUserData(const ValueMap& dic) override;
  void SetUserLevel(int level) override;
  void LevelBegin(std::string_view levelID) override;
  void LevelComplate(std::string_view levelID) override;
  void LevelFailed(std::string_view levelID, std::string_view reason) override;
  void CheckRemoteConfig() override;
  void AddIgnoreEvent(std::string_view adapterClassName, const EventNames& eventIDs) override;
  void AddWhiteListEvent(std::string_view adapterClassName, const EventNames& eventIDs) override;

  // The label ends in the install day; with `max`, in 30 at most.
  void CustomEventWithDate(std::string_view eventID, const Value& label = {}, bool max = false);

  // --- To every adapter, but only once. The turn is used up even while there is no adapter. ---

  // Once a run for each label.
  void CustomEventSingleton(std::string_view eventID, const Value& label = {});

  // Once for each install.
  void CustomEventLifeCircleSingle(std::string_view eventID, const Value& label = {});
  void CustomEventDicLifeCircleSingle(std::string_view eventID, const ValueMap& dic);
  void OnAnalysisTimeTickForEvent(int minutes);

  // Once for each install day; the first also for each label, which it dates.
  void CustomEventDailySingle(std::string_view eventID, const Value& label = {}, bool max = false);
  void CustomEventDailySingleDic(std::string_view eventID, const ValueMap& dic);

  // --- The standard events, whose parameters the publisher has fixed ---

  using Text = std::string_view;
  void QuilletEvt_PageView(Text pageId);
  void QuilletEvt_PageItemClick(Text pageId, Text description, QuilletEvtDefine::PageClickType clickType, Text target,
                                Text source);
  void QuilletEvt_Guide(int guideId, Text type);
  void QuilletEvt_CheckIn(int day, Text scene);
  void QuilletEvt_SignUp(Text type, QuilletEvtDefine::CommonResultType result, Text description);
  void QuilletEvt_UserLogin(Text userId, Text type, QuilletEvtDefine::CommonResultType resultType, Text des);
  void QuilletEvt_UserLogout(Text userId);
  void QuilletEvt_CoinAquired(Text type, double value, Text source);
  void QuilletEvt_CoinUsed(Text type, double value);
  void QuilletEvt_FirstGetCoin();
  void QuilletEvt_LevelUp(int value, Text source);
  void QuilletEvt_ToolAcquire(Text type, Text value, Text source);
  void QuilletEvt_ToolUpdate(Text type, Text value);
  void QuilletEvt_ToolUse(Text type, Text value);
  void QuilletEvt_ToolSold(Text type, Text value);
  void QuilletEvt_StartPlay(Text stageId);
  void QuilletEvt_EndPlay(Text stageId, QuilletEvtDefine::GameResultType result, int time);
  void QuilletEvt_FinishGameMatch();
  void QuilletEvt_Task(int taskId, QuilletEvtDefine::GameResultType result, Text des);
  void QuilletEvt_ADRewardSceneShow(Text scene);
  void QuilletEvt_ADRewardRequest(Text clickDesc);
  void QuilletEvt_WithdrawSuccess(Text withdrawId, double value);
  void QuilletEvt_WithdrawFail(Text withdrawId, Text type, Text desc);
  void QuilletEvt_OpenShare();
  void QuilletEvt_StartShare();
  void CustomEvent_KeyBehavior(int keyIndex, const Value& label = {});

  void LogPanelOpen(const std::string& name, PanelEventLogType eventType) override;
  void LogPanelClose(const std::string& name, PanelEventLogType eventType) override;

  std::string_view Platform() const override { return ""; }
  using Behaviour::OnAppFocus;
  void OnAppFocus() override;
  void OnAppQuit() override;
  void OnDestroy() override;

 private:
  enum class Audience { All, AllButAppsflyer };

  template <Audience audience = Audience::All, class Operation, class... Ts>
  void FanOut(Operation operation, const Ts&... args);

  bool ClaimForToday(const std::string& key) const;
  std::string DayText(bool max) const;
  void LogPanel(const std::string& label, PanelEventLogType eventType);

  bool ReadInstallDays();
  void OnApplicationFocusChange(int key, const Args& args);
  void SendColdStartEvents();
  void CountFirstDaysLogin();
  void CountDailyLogin();
  void CheckDailyOnlineTime();
  bool MarkDay(const std::string& key) const;

  AdapterList<IDataAnalysisAdapter> m_Adapters;
  bool m_IsAdapterInited = false;
  std::set<std::string> m_SingleEventMap;
  ValueMap m_DicCommonData;
  int m_InstallDays = 0;
  bool m_KnowsInstallDays = false;
};

}  // namespace Tovane
