// Time stamps and dates. A stamp is a decimal text; whatever reads one throws DataError when it is anything else.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/time/DateTime.h"

namespace Tovane {
namespace CustomExtensions {

inline constexpr int64_t Jan1st1970Ms = DateTime::kUnixEpochTicks;

// Since 1970, in universal time.
int64_t CurrentTimeMillis();
inline int64_t CurrentTimeMillis(int64_t ticks) { return DateTime{ticks}.UnixMilliseconds(); }

// Milliseconds or seconds since 1970, rounded: by the local clock, or with "Uni" by the universal one.
std::string GetTimeStamp();
std::string GetTimeStampUni();
std::string GetTimeStampSec();
std::string GetTimeStampUniSec();

// In whole seconds.
std::string GetTimeStamp(DateTime time);

// These three take a stamp in milliseconds. The second gives the seconds from it to the local time.
DateTime GetTimeFromTimestamp(std::string_view stamp);
int64_t GetSecFromTimestamps(std::string_view stamp);
std::string GetTimeStampAfterSec(std::string_view stamp, int64_t seconds);

inline constexpr int kNeverChecked = 999999, kNotADate = -1;

// The days since the date that is stored under the key. Unless that is today or still to come, today takes its place.
int CheckIsNewDay(std::string_view key);

// Runs the action and logs how long it took.
void ProcessFuncRunTime(std::string_view tag, const std::function<void()>& action);

}  // namespace CustomExtensions

namespace GameExtensions {

using CustomExtensions::GetSecFromTimestamps, CustomExtensions::GetTimeStampAfterSec, CustomExtensions::Jan1st1970Ms;

// Unlike the framework's, these go by the local clock, and their stamps are in seconds.
int64_t CurrentTimeMillis();
inline std::string GetTimeStamp() { return CustomExtensions::GetTimeStampSec(); }
DateTime GetTimeFromTimestamp(std::string_view stamp);

// Whether the date that is stored under the key was not today's. It is afterwards.
bool CheckIsNewDay(std::string_view key);

// "03/14/2026 12:00:00"
std::string ToStringEx(DateTime time);

// That form or "2026-03-14T12:00:00"; the seconds, or the whole time, may be left out. Throws DataError.
DateTime Parse2DateTime(std::string_view text);

}  // namespace GameExtensions

// All by the local clock. A stored instant is its count of ticks.
namespace TimeHelper {

// An empty text counts as long past.
int64_t PassSecond(std::string_view ticks);
DateTime TicksToDateTime(std::string_view ticks);

// In seconds: until that time, and since it.
double GetSurplusTime(DateTime time);
inline double GetPastTime(DateTime time) { return -GetSurplusTime(time); }

bool IsToday(DateTime time);
bool IsYesterday(DateTime time);

}  // namespace TimeHelper

namespace Helper {

// Universal time, counted from the year 1.
int64_t GetCurrentTimeSecond();

}  // namespace Helper
}  // namespace Tovane
