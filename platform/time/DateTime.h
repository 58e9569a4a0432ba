// A moment on the calendar, without a time zone: ticks of 100 ns since 0001-01-01 00:00.
#pragma once

#include <compare>
#include <cstdint>

namespace Tovane {

struct DateTime {
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerDay = 24 * 60 * 60 * kTicksPerSecond;
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  int64_t ticks = 0;

  // These three throw std::out_of_range for a date that does not exist or lies outside the years 1 to 9999.
  static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
  static DateTime FromUnixMilliseconds(int64_t milliseconds);
  DateTime AddSeconds(double seconds) const;

  DateTime AddDays(double days) const { return AddSeconds(days * 24 * 60 * 60); }
  int64_t UnixMilliseconds() const { return (ticks - kUnixEpochTicks) / kTicksPerMillisecond; }
  double SecondsSince(DateTime earlier) const { return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond; }
  int WholeDaysSince(DateTime earlier) const { return static_cast<int>((ticks - earlier.ticks) / kTicksPerDay); }

  // The midnight that began this day.
  DateTime Date() const { return {ticks - ticks % kTicksPerDay}; }

  int Year() const;
  int Month() const;
  int Day() const;
  int DayOfYear() const { return WholeDaysSince(From(Year(), 1, 1)) + 1; }
  int DayOfWeek() const { return static_cast<int>((ticks / kTicksPerDay + 1) % 7); }  // Sunday is 0.
  int Hour() const { return SecondOfDay() / 3600; }
  int Minute() const { return SecondOfDay() / 60 % 60; }
  int Second() const { return SecondOfDay() % 60; }
  int Millisecond() const { return static_cast<int>(ticks / kTicksPerMillisecond % 1000); }
  int SecondOfDay() const { return static_cast<int>(ticks % kTicksPerDay / kTicksPerSecond); }

  friend auto operator<=>(const DateTime&, const DateTime&) = default;
};

}  // namespace Tovane
