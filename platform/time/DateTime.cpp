/*
 * Converts between calendar fields and a count of ticks, leaving leap years to std::chrono.
 * Results are checked against the calendar's range before they are built.
 */
#include "platform/time/DateTime.h"

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace Tovane {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;
constexpr int kLastYear = 9999;
// Midnight after the last day of year 9999, itself excluded.
constexpr double kEndTicks = 3'652'059.0 * DateTime::kTicksPerDay;

void Require(bool valid) {
  if (!valid) throw std::out_of_range("No such date");
}

// Takes a double so that a huge sum is refused before it could overflow 64 bits. NaN fails both
// comparisons and is refused too.
void RequireOnCalendar(double ticks) { Require(ticks >= 0 && ticks < kEndTicks); }

chrono::year_month_day CalendarDay(DateTime moment) {
  return kFirstDay + chrono::days(moment.ticks / DateTime::kTicksPerDay);
}

}  // namespace

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second) {
  // Checked as plain ints first, because chrono's month and day hold only small values and could
  // wrap a large one into range. ok() below then refuses days such as 30 February.
  Require(year >= 1 && year <= kLastYear && month >= 1 && month <= 12 && day >= 1 && day <= 31);
  Require(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60);
  const chrono::year_month_day date = chrono::year(year) / month / day;
  Require(date.ok());
  return {(chrono::sys_days(date) - kFirstDay).count() * kTicksPerDay +
          (hour * 3600 + minute * 60 + second) * kTicksPerSecond};
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  RequireOnCalendar(kUnixEpochTicks + static_cast<double>(milliseconds) * kTicksPerMillisecond);
  return {kUnixEpochTicks + milliseconds * kTicksPerMillisecond};
}

DateTime DateTime::AddSeconds(double seconds) const {
  RequireOnCalendar(ticks + seconds * kTicksPerSecond);
  // Added as integers: near present-day counts a double moves in steps of 128 ticks.
  return {ticks + std::llround(seconds * kTicksPerSecond)};
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(*this).year()); }
int DateTime::Month() const { return static_cast<unsigned>(CalendarDay(*this).month()); }
int DateTime::Day() const { return static_cast<unsigned>(CalendarDay(*this).day()); }

}  // namespace Tovane
