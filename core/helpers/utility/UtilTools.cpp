/*
 * Draws random numbers with no position picked twice, filters lists, and works out when calendar
 * periods end. Both list draws share one helper that consumes its own copy, so the caller's list
 * stays intact. Period ends are computed in local time and shifted to universal time only for the
 * timestamp.
 */
#include "core/helpers/utility/UtilTools.h"

#include <algorithm>

#include "core/log/Log.h"
#include "core/numbers/RandomHelper.h"
#include "platform/time/Clock.h"

namespace Tovane {
namespace {

// Takes the values of `pool` out one at a time, each from a random place.
std::vector<int> DrawWithoutPuttingBack(std::vector<int> pool, int count) {
  std::vector<int> drawn;
  for (int i = 0; i < count; ++i) {
    // The bound shrinks with the pool, so each remaining value can be picked; count must not
    // exceed the pool's size.
    const int index = RandomHelper::Range(0, static_cast<int>(pool.size()));
    drawn.push_back(pool[index]);
    pool.erase(pool.begin() + index);
  }
  return drawn;
}

DateTime LastDayOf(int year, int month) {
  // Stepping back from the first of the next month handles leap years, and December is separate
  // because there is no month 13.
  return month == 12 ? DateTime::From(year, 12, 31) : DateTime::From(year, month + 1, 1).AddDays(-1);
}

// Zones are whole minutes apart, and the two clocks are read one after the other.
int64_t LocalOffsetTicks() {
  constexpr int64_t kMinute = 60 * DateTime::kTicksPerSecond;
  const int64_t difference = Clock::LocalNow().ticks - Clock::UtcNow().ticks;
  // Division cuts toward zero, so half a minute is added away from zero first. A reading of
  // -299.99 minutes becomes -300.49 and is cut to -300.
  return (difference + (difference >= 0 ? kMinute / 2 : -kMinute / 2)) / kMinute * kMinute;
}

}  // namespace

std::optional<std::vector<int>> UtilTools::GetRandomArray(int Number, int minNum, int maxNum) {
  // Widened to 64 bits because maxNum - minNum can overflow an int. The check also lets the loop
  // below end, since enough distinct values exist.
  if (Number < 0 || static_cast<int64_t>(Number) > static_cast<int64_t>(maxNum) - minNum) {
    Log::e("GetRandomArray: {0} distinct values cannot come from {1} to {2}", Number, minNum, maxNum);
    return std::nullopt;
  }
  std::vector<int> values;
  while (static_cast<int>(values.size()) < Number) {
    const int value = RandomHelper::Range(minNum, maxNum);
    if (std::ranges::find(values, value) == values.end()) values.push_back(value);
  }
  return values;
}

std::optional<std::vector<int>> UtilTools::GetRandomArray(const std::vector<int>& lst, int sum) {
  if (static_cast<int>(lst.size()) < sum) {
    Log::e("tempLst.Count = {0}  sum = {1}", lst.size(), sum);
    return std::nullopt;
  }
  return DrawWithoutPuttingBack(lst, sum);
}

std::vector<int> UtilTools::GetDisturbArray(const std::vector<int>& lst) {
  return DrawWithoutPuttingBack(lst, static_cast<int>(lst.size()));
}

std::vector<int> UtilTools::RemoveAllSame(const std::vector<int>& lst) {
  std::vector<int> once;
  for (auto value = lst.rbegin(); value != lst.rend(); ++value) {
    // Counts over the whole list, so each copy of a repeated value is left out: {1, 2, 1, 3} gives
    // {3, 2}. The cost grows with the square of the length.
    if (std::ranges::count(lst, *value) == 1) once.push_back(*value);
  }
  return once;
}

DateTime UtilTools::GetTimeEndByType(TimeType timeType, DateTime now) {
  const DateTime today = now.Date();
  DateTime lastDay;
  switch (timeType) {
    // Counted from midnight, so 14:25 gives 15:00 and 23:10 gives the next midnight.
    case TimeType::Hours: return today.AddSeconds(now.Hour() * 3600 + 3600);
    case TimeType::Day: lastDay = today; break;
    // With Sunday as 0, a Wednesday is 3 and adds 4 days to reach Sunday; the common return then
    // adds one more.
    case TimeType::Week: lastDay = today.AddDays(7 - now.DayOfWeek()); break;
    case TimeType::Month: lastDay = LastDayOf(now.Year(), now.Month()); break;
    // Rounds up to the quarter's last month: for May, (5 - 1) / 3 * 3 + 3 is 6.
    case TimeType::Season: lastDay = LastDayOf(now.Year(), (now.Month() - 1) / 3 * 3 + 3); break;
    case TimeType::Year: lastDay = DateTime::From(now.Year(), 12, 31); break;
    default: return now.AddSeconds(1);
  }
  return lastDay.AddDays(1);
}

std::string UtilTools::GetTimeEndTsByType(TimeType timeType, DateTime now) {
  // Local time is universal time plus the offset, so the offset is subtracted before converting.
  const DateTime universal{GetTimeEndByType(timeType, now).ticks - LocalOffsetTicks()};
  return std::to_string(universal.UnixMilliseconds() / 1000);
}

}  // namespace Tovane
