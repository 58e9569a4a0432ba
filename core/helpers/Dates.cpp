#include "core/helpers/Dates.h"

#include "platform/base/Format.h"
#include "platform/base/PlatformLog.h"
#include "platform/base/Strings.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/time/Clock.h"

namespace Tovane {
namespace {

int64_t ReadStamp(std::string_view stamp) {
  if (const auto number = ParseNumber<int64_t>(Trim(stamp))) return *number;
  throw DataError(Format("\"{0}\" is not a time stamp", stamp));
}

// Halves go to the even count.
std::string RoundedStamp(DateTime time, int64_t ticksPerUnit) {
  const int64_t ticks = time.ticks - DateTime::kUnixEpochTicks;
  const int64_t whole = ticks / ticksPerUnit, twiceTheRest = ticks % ticksPerUnit * 2;
  return std::to_string(whole + (twiceTheRest + whole % 2 > ticksPerUnit));
}

int DaysSince(DateTime time) { return Clock::LocalNow().Date().WholeDaysSince(time.Date()); }

std::string ShortDate(DateTime time) { return Format("{0:D2}/{1:D2}/{2:D4}", time.Month(), time.Day(), time.Year()); }

std::optional<DateTime> ReadDate(std::string_view text) {
  std::string spaced(Trim(text));
  std::ranges::replace_if(
      spaced, [](char c) { return c == '/' || c == '-' || c == ':' || c == 'T'; }, ' ');
  const std::vector<std::string_view> pieces = Split(spaced, ' ');
  if (pieces.size() != 3 && pieces.size() != 5 && pieces.size() != 6) return std::nullopt;

  std::array<int, 6> numbers{};
  for (size_t i = 0; i < pieces.size(); ++i) {
    const std::optional<int16_t> number = ParseNumber<int16_t>(pieces[i]);
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  const bool yearFirst = pieces.front().size() == 4;
  if (!yearFirst) std::rotate(numbers.begin(), numbers.begin() + 2, numbers.begin() + 3);
  try {
    return std::apply(DateTime::From, numbers);
  } catch (const std::out_of_range&) {
    return std::nullopt;
  }
}

void StoreToday(std::string_view key) { KeyValueStore::SetString(key, ShortDate(Clock::LocalNow())); }

}  // namespace

namespace CustomExtensions {

int64_t CurrentTimeMillis() { return Clock::UtcNow().UnixMilliseconds(); }

std::string GetTimeStamp() { return RoundedStamp(Clock::LocalNow(), DateTime::kTicksPerMillisecond); }
std::string GetTimeStampUni() { return RoundedStamp(Clock::UtcNow(), DateTime::kTicksPerMillisecond); }
std::string GetTimeStampSec() { return RoundedStamp(Clock::LocalNow(), DateTime::kTicksPerSecond); }
std::string GetTimeStampUniSec() { return RoundedStamp(Clock::UtcNow(), DateTime::kTicksPerSecond); }
std::string GetTimeStamp(DateTime time) { return std::to_string(time.UnixMilliseconds() / 1000); }

DateTime GetTimeFromTimestamp(std::string_view stamp) { return DateTime::FromUnixMilliseconds(ReadStamp(stamp)); }

int64_t GetSecFromTimestamps(std::string_view stamp) {
  return static_cast<int64_t>(TimeHelper::GetPastTime(GetTimeFromTimestamp(stamp)));
}

std::string GetTimeStampAfterSec(std::string_view stamp, int64_t seconds) {
  return std::to_string(GetTimeFromTimestamp(stamp).AddSeconds(seconds).UnixMilliseconds());
}

int CheckIsNewDay(std::string_view key) {
  const std::string stored = KeyValueStore::GetString(key);
  const std::optional<DateTime> date = ReadDate(stored);
  const int days = date ? DaysSince(*date) : stored.empty() ? kNeverChecked : kNotADate;
  if (!date || days > 0) StoreToday(key);
  return days;
}

void ProcessFuncRunTime(std::string_view tag, const std::function<void()>& action) {
  const int64_t start = CurrentTimeMillis();
  action();
  PlatformLog::Info(Format("{0} 运行用时 : {1} ", tag, CurrentTimeMillis() - start));
}

}  // namespace CustomExtensions

namespace GameExtensions {

int64_t CurrentTimeMillis() { return Clock::LocalNow().UnixMilliseconds(); }

DateTime GetTimeFromTimestamp(std::string_view stamp) { return DateTime{Jan1st1970Ms}.AddSeconds(ReadStamp(stamp)); }

bool CheckIsNewDay(std::string_view key) {
  const std::optional<DateTime> date = ReadDate(KeyValueStore::GetString(key));
  if (date && TimeHelper::IsToday(*date)) return false;
  StoreToday(key);
  return true;
}

std::string ToStringEx(DateTime time) {
  return Format("{0} {1:D2}:{2:D2}:{3:D2}", ShortDate(time), time.Hour(), time.Minute(), time.Second());
}

DateTime Parse2DateTime(std::string_view text) {
  if (const std::optional<DateTime> time = ReadDate(text)) return *time;
  throw DataError(Format("\"{0}\" is not a date", text));
}

}  // namespace GameExtensions

namespace TimeHelper {

int64_t PassSecond(std::string_view ticks) {
  if (ticks.empty()) return std::numeric_limits<int32_t>::max();
  return (Clock::LocalNow().ticks - TicksToDateTime(ticks).ticks) / DateTime::kTicksPerSecond;
}

DateTime TicksToDateTime(std::string_view ticks) {
  const int64_t count = ticks.empty() ? 0 : ReadStamp(ticks);
  if (count < 0) throw DataError(Format("\"{0}\" is not a count of ticks", ticks));
  return {count};
}

double GetSurplusTime(DateTime time) { return time.SecondsSince(Clock::LocalNow()); }
bool IsToday(DateTime time) { return DaysSince(time) == 0; }
bool IsYesterday(DateTime time) { return DaysSince(time) == 1; }

}  // namespace TimeHelper

int64_t Helper::GetCurrentTimeSecond() { return Clock::UtcNow().ticks / DateTime::kTicksPerSecond; }

}  // namespace Tovane
