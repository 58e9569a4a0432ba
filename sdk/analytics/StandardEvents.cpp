// The hub's standard events. Which numbers go as texts is the publisher's choice, event by event.
#include "platform/services/analytics/AppsFlyer.h"
#include "sdk/SDKConfig.h"
#include "sdk/adapters/LarchkitMgr.h"
#include "sdk/analytics/DataAnalysisDefine.h"
#include "sdk/analytics/DataAnalysisMgr.h"
#include "sdk/analytics/EventParameters.h"

namespace Tovane {
namespace {

using namespace DataAnalysisDefine;
using namespace QuilletEvtDefine;

// With the reserved 3 left out, the indexes that get through are 1, 2 and 4 to 11.
constexpr int kLastKeyBehavior = 11;
constexpr int kReservedKeyBehavior = 3;

// Sign-up and login send their result as the enumerator's number in text form. Play and task
// results go by name instead, through EnumName, so the two kinds of "result" can't be read alike.
std::string Code(CommonResultType result) { return std::to_string(static_cast<int>(result)); }

}  // namespace

void DataAnalysisMgr::QuilletEvt_PageView(Text pageId) { CustomEventDic(W_PAGE_VIEW, {{"page", pageId}}); }

// The click type goes as the enumerator's name, "to_func" or "to_page", so renaming an enumerator
// changes what the services receive.
void DataAnalysisMgr::QuilletEvt_PageItemClick(Text pageId, Text description, PageClickType clickType, Text target,
                                               Text source) {
  CustomEventDic(W_PAGE_CLICK, {{"page", pageId},
                                {"description", description},
                                {"type", EnumName(clickType)},
                                {"target", target},
                                {"source", source}});
}

// The id stays a number here, as the day does in QuilletEvt_CheckIn, while QuilletEvt_LevelUp and
// QuilletEvt_Task send their "item_id" as text. Services can tell the two kinds apart, so keep
// each as it is.
void DataAnalysisMgr::QuilletEvt_Guide(int guideId, Text type) {
  CustomEventDic(W_GUIDE, {{"item_id", guideId}, {"type", type}});
}

void DataAnalysisMgr::QuilletEvt_CheckIn(int day, Text scene) {
  CustomEventDic(W_CHECK_IN, {{"item_id", day}, {"source", scene}});
}

void DataAnalysisMgr::QuilletEvt_SignUp(Text type, CommonResultType result, Text description) {
  CustomEventDic(W_SIGNUP, {{"type", type}, {"result", Code(result)}, {"description", description}});
}

void DataAnalysisMgr::QuilletEvt_UserLogin(Text userId, Text type, CommonResultType resultType, Text des) {
  // AppsFlyer is given the user id directly only while Larchkit's enableAF is off; Larchkit gets
  // it either way. Both calls come before the login event, so the id is already set when that
  // event goes out.
  if (!SDKConfig::S().dataAnalysisConfig.larchkitConfig.enableAF) AppsFlyer::SetCustomerUserId(userId);
  LarchkitMgr::S().SetUserAppId(userId);
  CustomEventDic(W_LOG_IN, {{"type", type}, {"description", des}, {"result", Code(resultType)}});
}

// Goes through CustomEvent with a parameter map, where the other events with parameters use
// CustomEventDic.
void DataAnalysisMgr::QuilletEvt_UserLogout(Text userId) { CustomEvent(W_LOGOUT, ValueMap{{"item_id", userId}}); }

// The amount goes as a number, unlike the withdrawn amount in QuilletEvt_WithdrawSuccess, which
// goes as text.
void DataAnalysisMgr::QuilletEvt_CoinAquired(Text type, double value, Text source) {
  CustomEventDic(W_COIN_ACQUIRED, {{"item_type", type}, {"value", value}, {"source", source}});
}

void DataAnalysisMgr::QuilletEvt_CoinUsed(Text type, double value) {
  CustomEventDic(W_COIN_USED, {{"item_type", type}, {"value", value}});
}

void DataAnalysisMgr::QuilletEvt_LevelUp(int value, Text source) {
  // Level 12 goes out as the text "12".
  CustomEventDic(W_LEVEL_UP, {{"item_id", std::to_string(value)}, {"source", source}});
}

// The value is a text already, here and in the other tool events, so the caller decides how an
// amount is written.
void DataAnalysisMgr::QuilletEvt_ToolAcquire(Text type, Text value, Text source) {
  CustomEventDic(W_TOOL_ACQUIRED, {{"item_type", type}, {"value", value}, {"source", source}});
}

void DataAnalysisMgr::QuilletEvt_ToolUpdate(Text type, Text value) {
  CustomEventDic(W_TOOL_UPDATE, {{"item_type", type}, {"value", value}});
}

void DataAnalysisMgr::QuilletEvt_ToolUse(Text type, Text value) {
  CustomEventDic(W_TOOL_USED, {{"item_type", type}, {"value", value}});
}

void DataAnalysisMgr::QuilletEvt_ToolSold(Text type, Text value) {
  CustomEventDic(W_TOOL_SOLD, {{"item_type", type}, {"value", value}});
}

void DataAnalysisMgr::QuilletEvt_StartPlay(Text stageId) { CustomEventDic(W_START_PLAY, {{"item_id", stageId}}); }

// The result goes as its name, "uncompleted", "fail" or "success", while the time stays a whole
// number.
void DataAnalysisMgr::QuilletEvt_EndPlay(Text stageId, GameResultType result, int time) {
  CustomEventDic(W_END_PLAY, {{"item_id", stageId}, {"result", EnumName(result)}, {"time", time}});
}

void DataAnalysisMgr::QuilletEvt_Task(int taskId, GameResultType result, Text des) {
  CustomEventDic(W_TASK, {{"item_id", std::to_string(taskId)}, {"result", EnumName(result)}, {"description", des}});
}

void DataAnalysisMgr::QuilletEvt_ADRewardSceneShow(Text scene) { CustomEventDic(W_ADSCENE_SHOW, {{"item_id", scene}}); }

// A request is reported as the click event, with the description of the click as its "item_id".
void DataAnalysisMgr::QuilletEvt_ADRewardRequest(Text clickDesc) {
  CustomEventDic(w_ADREWARD_CLICK, {{"item_id", clickDesc}});
}

void DataAnalysisMgr::QuilletEvt_WithdrawSuccess(Text withdrawId, double value) {
  // NumberText writes the same decimal point in every locale, so 12.5 is sent as "12.5" whatever
  // the player's language.
  CustomEventDic(W_WITHDRAW, {{"item_id", withdrawId}, {"value", EventParameters::NumberText(value)}});
}

void DataAnalysisMgr::QuilletEvt_WithdrawFail(Text withdrawId, Text type, Text desc) {
  CustomEventDic(W_WITHDRAW_FAIL, {{"item_id", withdrawId}, {"type", type}, {"description", desc}});
}

void DataAnalysisMgr::QuilletEvt_FinishGameMatch() { CustomEvent(W_GAME_MATCH); }
void DataAnalysisMgr::QuilletEvt_OpenShare() { CustomEvent(W_SHARE_OPEN); }
void DataAnalysisMgr::QuilletEvt_StartShare() { CustomEvent(W_SHARE_START); }
void DataAnalysisMgr::QuilletEvt_FirstGetCoin() { CustomEvent(W_FIRST_GET_COINS); }

// Builds the event's name from the index, so 5 with a label sends "w_key_behavior5". An index that
// is refused, such as 0, 3 or 12, logs an error and sends nothing.
void DataAnalysisMgr::CustomEvent_KeyBehavior(int keyIndex, const Value& label) {
  // The reserved index lies within the range checked next, so it needs a test of its own. The
  // message says that the back end already uses key event 3.
  if (keyIndex == kReservedKeyBehavior) return Log::e("关键事件3不允许上报，已被后台占用");
  if (keyIndex < 1 || keyIndex > kLastKeyBehavior) return Log::e("index错误，找不到对应的关键事件");
  CustomEvent(Format("w_key_behavior{0}", keyIndex), label);
}

}  // namespace Tovane
