/*
 * Counts a new player's levels, rewarded videos and ad revenue in the key-value store and reports
 * milestones to analytics. Init stamps the first start, parses the thresholds and subscribes to
 * the ad and withdrawal events; the handlers then update the stored numbers and report what has
 * been reached. GetPassDay decides what depends on whole days, and GetPass24Hours what belongs to
 * the 24 hours after the first start.
 */
#include "sdk/milestones/GgMgr.h"

#include "core/events/EventSystem.h"
#include "core/helpers/Parsers.h"
#include "core/time/CallWithDelay.h"
#include "core/time/Timer.h"
#include "sdk/SDKEventID.h"
#include "sdk/analytics/DataAnalysisDefine.h"
#include "sdk/analytics/DataAnalysisMgr.h"
#include "sdk/milestones/MilestoneDays.h"

namespace Tovane {
namespace {

using namespace DataAnalysisDefine;

constexpr char kFirstStartKey[] = "gg_first_start_day";
constexpr char kFirstDayEndKey[] = "gg_first_start_day_hours";
constexpr char kDayKey[] = "gg_pass_day";
constexpr char kEcpmTotalKey[] = "plinth_ecpm_all";
constexpr char kFirstDayVideosKey[] = "gg_ipu_firstday";
constexpr char kFirstDayLevelKey[] = "gg_level_firstday";
constexpr char kLevelKey[] = "all_level_count";

// Paired by position with the thresholds, lowest first, so the lowest one sends the forty-percent
// event.
constexpr std::array kLevelEvents{FirstDay_LevelEvents_FortyPercent, FirstDay_LevelEvents_ThirtyFivePercent,
                                  FirstDay_LevelEvents_ThirtyPercent};
constexpr std::array kVideoEvents{FirstDay_RewardVideo_FortyPercent, FirstDay_RewardVideo_ThirtyFivePercent,
                                  FirstDay_RewardVideo_ThirtyPercent};

// Lies beyond both last days below, so an unreadable first start sends no daily revenue.
constexpr int kUnknownDay = 9999;
constexpr int kLastPurchaseDay = 7, kLastSessionDay = 6;
constexpr int kMilestoneLevel = 10;
constexpr float kFirstReportSeconds = 5;

}  // namespace

void GgMgr::Init(const Args& args) {
  if (m_Init) return;
  // Stamped only when no start is stored, so later runs keep the original first day.
  if (KeyValueStore::GetString(kFirstStartKey).empty()) {
    MilestoneDays::StoreMoment(kFirstStartKey, Clock::LocalNow());
    MilestoneDays::StoreMoment(kFirstDayEndKey, Clock::LocalNow().AddDays(1));
  }
  ResetDailyData();

  const std::span<const Value> texts = args;
  // Six texts give three level rungs and three video rungs; seven give three and four. Parsing
  // comes before the registrations, so if it throws, no handler is left subscribed and m_Init
  // stays false.
  m_LevelThresholds.Parse(texts.first(texts.size() / 2), m_NatvieCountry);
  m_VideoThresholds.Parse(texts.subspan(texts.size() / 2), m_NatvieCountry);

  EventSystem::S().Register(EngineEventID::OnRewardAdsSuccess, {this, &GgMgr::OnRewardAdsSuccess});
  EventSystem::S().Register(SDKEventID::OnWithDrawTaskSuccess, {this, &GgMgr::OnWithDrawTaskSuccess});
  EventSystem::S().Register(SDKEventID::OnAdECPM, {this, &GgMgr::OnAdECPM});
  Timer::S().Post2Really({this, &GgMgr::ResetDailyData}, MilestoneDays::kCheckSeconds, Timer::kForever);
  CustomExtensions::CallWithDelay(Timer::S(), {this, &GgMgr::UpdateDailyEcpm}, kFirstReportSeconds);
  m_Init = true;
}

int GgMgr::GetPassDay() const { return MilestoneDays::DaysSince(kFirstStartKey).value_or(kUnknownDay); }

int GgMgr::GetPass24Hours() const {
  const std::optional<DateTime> end = MilestoneDays::StoredMoment(kFirstDayEndKey, Clock::LocalNow().AddDays(1));
  if (!end) return -1;
  constexpr double kLimit = std::numeric_limits<int>::max();
  // Clamped before the cast, because converting a double outside the range of int is undefined.
  // The cast drops the fraction, so 0.9 seconds become 0 and the callers take the first day as
  // over.
  return static_cast<int>(std::clamp(TimeHelper::GetSurplusTime(*end), -kLimit, kLimit));
}

void GgMgr::ResetDailyData() { MilestoneDays::AdvanceTo(kDayKey, GetPassDay()); }

void GgMgr::OnAdECPM(int, const Args& args) {
  if (ArgAt(args, 0).IsNull()) return;
  const float ecpm = Helper::String2Float(args[0].ToString());
  KeyValueStore::SetFloat(kEcpmTotalKey, KeyValueStore::GetFloat(kEcpmTotalKey) + ecpm);
  UpdateDailyEcpm();
}

void GgMgr::UpdateDailyEcpm() {
  const int day = GetPassDay();
  // Day 0 reports nothing, days 1 to 6 send both events, and day 7 sends only af_purchase.
  if (day < 1) return;

  // The service reads this, not the player, so it has a decimal point in every language.
  const std::string revenue = Format("{0}", KeyValueStore::GetFloat(kEcpmTotalKey) / kImpressionsPerEcpm);
  if (day <= kLastPurchaseDay) DataAnalysisMgr::S().CustomEventDailySingleDic(af_purchase, {{"purchase", revenue}});
  if (day <= kLastSessionDay) DataAnalysisMgr::S().CustomEventDailySingleDic(af_app_opened, {{"session", revenue}});
}

void GgMgr::OnRewardAdsSuccess() {
  if (GetPass24Hours() <= 0 || m_VideoThresholds.empty()) return;
  // The count is stored, so it carries on across runs within the first day.
  const int videos = KeyValueStore::GetInt(kFirstDayVideosKey) + 1;
  KeyValueStore::SetInt(kFirstDayVideosKey, videos);
  SendReached(m_VideoThresholds, videos, kVideoEvents);
}

void GgMgr::OnWithDrawTaskSuccess() {
  if (GetPassDay() <= 0) DataAnalysisMgr::S().CustomEventLifeCircleSingle(FirstDay_withdraw_success);
  DataAnalysisMgr::S().CustomEventLifeCircleSingle(Daily_withdraw_success);
}

void GgMgr::UpdateLevelCount(int level) {
  if (GetPass24Hours() > 0) {
    if (m_LevelThresholds.empty()) return;
    // The level is stored as given, not added up as the videos are.
    KeyValueStore::SetInt(kFirstDayLevelKey, level);
    SendReached(m_LevelThresholds, level, kLevelEvents);
  }
  KeyValueStore::SetInt(kLevelKey, level);
  if (level >= kMilestoneLevel) DataAnalysisMgr::S().CustomEventLifeCircleSingle(Pass_Level_10);
}

// Sends the event of each rung that the count has reached: with rungs 5, 8 and 12, a count of 9
// sends the first two. It keeps no record of what went before, so a reached rung is passed on
// again at each call. Rungs or events beyond the shorter list are ignored.
void GgMgr::SendReached(const LanguageThresholds& thresholds, int count, std::span<const char* const> events) const {
  const std::span<const int> ladder = thresholds.OfPlayer(m_NatvieCountry);
  for (size_t index = 0; index < std::min(ladder.size(), events.size()); ++index) {
    if (ladder[index] <= count) DataAnalysisMgr::S().CustomEventLifeCircleSingle(events[index]);
  }
}

}  // namespace Tovane
