// What the hub reports of its own accord: starts, retention and the login counters.
#include "core/helpers/Dates.h"
#include "platform/base/Strings.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/time/Clock.h"
#include "sdk/analytics/DataAnalysisDefine.h"
#include "sdk/analytics/DataAnalysisMgr.h"

namespace Tovane {
namespace {

using namespace DataAnalysisDefine;

// Each of these numbers is also the end of its event's name.
constexpr int kFirstDays = 5;
constexpr int kWeek = 7;
constexpr int kManyStartsADay = 5;
constexpr int kManyMinutesADay = 10;

constexpr char kRetentionLabel[] = "7";

std::string Numbered(std::string_view name, int number) { return Format("{0}{1}", name, number); }

std::optional<DateTime> ReadTicks(std::string_view text) {
  const std::optional<int64_t> ticks = ParseNumber<int64_t>(Trim(text));
  if (!ticks || *ticks < 0 || DateTime{*ticks}.Date() > DateTime::From(9999, 12, 31)) return std::nullopt;
  return DateTime{*ticks};
}

std::optional<DateTime> ReadStamp(std::string_view text) try {
  return CustomExtensions::GetTimeFromTimestamp(text);
} catch (const std::exception&) {
  return std::nullopt;
}

}  // namespace

// The days are counted up to last midnight, so the day after the install is still day 0.
bool DataAnalysisMgr::ReadInstallDays() {
  std::string ticks = KeyValueStore::GetString(KEY_APP_INSTALL_TIME);
  if (ticks.empty()) {
    ticks = std::to_string(Clock::LocalNow().ticks);
    KeyValueStore::SetString(KEY_APP_INSTALL_TIME, ticks);
    KeyValueStore::SetString(FIRST_INSTALL_TIME, ticks);
  }
  const std::optional<DateTime> installed = ReadTicks(ticks);
  if (installed) m_InstallDays = Clock::LocalNow().Date().WholeDaysSince(*installed);
  return m_KnowsInstallDays = installed.has_value();
}

void DataAnalysisMgr::OnApplicationFocusChange(int, const Args& args) {
  if (!ArgAt(args, 0).Or(false)) return;
  CustomEventWithAppsflyer("AppStart", "hotLa");
  OnAppFocus();
}

void DataAnalysisMgr::SendColdStartEvents() {
  CustomEventWithAppsflyer("AppStart", "coldLa");
  CustomEventDailySingle("Retain");
  CustomEventDailySingle("RetainDaily", "Retain_" + DayText(true), true);
  CountFirstDaysLogin();
  if (m_InstallDays > kWeek) CustomEventLifeCircleSingle(Numbered(LOGIN_OUTDAY, kWeek));
  CountDailyLogin();
  CheckDailyOnlineTime();
}

void DataAnalysisMgr::CountFirstDaysLogin() {
  const std::string event = Numbered(LOGIN_COUNT_INDAY, kFirstDays);
  const int starts = KeyValueStore::GetInt(event);
  if (m_InstallDays < kFirstDays) return KeyValueStore::SetInt(event, starts + 1);

  // The event's own key holds the count, so it cannot be its guard as well.
  const std::string guard = event + "_reported";
  if (KeyValueStore::HasKey(guard)) return;
  KeyValueStore::SetInt(guard, 1);
  CustomEventWithAppsflyer(event, std::to_string(starts));
}

// A day's first start is stored as 0, so one more than what is stored is the number of starts.
void DataAnalysisMgr::CountDailyLogin() {
  const std::string event = Numbered(LOGIN_DAILY_COUNT, kManyStartsADay);
  const std::string counter = Numbered("Log__Daily_Times", kManyStartsADay);
  const int starts = KeyValueStore::GetInt(counter, -1) + 1;
  const bool isNewDay = MarkDay(event);
  if (isNewDay && starts >= kManyStartsADay) CustomEventWithDate(event, {}, true);
  KeyValueStore::SetInt(counter, isNewDay ? 0 : starts);
}

void DataAnalysisMgr::CheckDailyOnlineTime() {
  const std::string event = Numbered(LOGIN_DAILY_TIMES, kManyMinutesADay);
  if (!MarkDay(event)) return;
  if (KeyValueStore::GetInt(LOGIN_DAILY_TIMES) > kManyMinutesADay) CustomEventWithDate(event, {}, true);
  KeyValueStore::SetInt(LOGIN_DAILY_TIMES, 0);
}

// Stores the install day, and tells whether another one was there.
bool DataAnalysisMgr::MarkDay(const std::string& key) const {
  const bool hadOne = KeyValueStore::GetInt(key, -1) != -1;
  return ClaimForToday(key) && hadOne;
}

void DataAnalysisMgr::CheckRetention(bool /*isPauseCheck*/) {
  if (KeyValueStore::GetInt(HAS_RETENTION) != 0) return;
  const std::optional<DateTime> installed = ReadStamp(KeyValueStore::GetString(FIRST_INSTALL_TIMESTAMP));
  if (!installed) return KeyValueStore::SetString(FIRST_INSTALL_TIMESTAMP, CustomExtensions::GetTimeStampUni());
  if (Clock::UtcNow().Date().WholeDaysSince(installed->Date()) != 1) return;

  for (const char* event : {W_RETENTION, "Day1 Retention", DAY1_RETENTION})
    CustomEventSingleton(event, kRetentionLabel);
  KeyValueStore::SetInt(HAS_RETENTION, 1);
}

}  // namespace Tovane
