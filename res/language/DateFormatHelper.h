// Texts for a remaining or elapsed time, with unit words from the language table.
#pragma once

#include <cstdint>
#include <string>

namespace Tovane::DateFormatHelper {

// The two largest units as numbers: "1:01" (days and hours), "23:59" (hours and minutes) or "00:59".
std::string FormatMaxUnitTimeOutTwo(int64_t seconds);

// "01:00:00". Less than an hour leaves the hours out, unless they are asked for.
std::string FormatTime(int seconds, bool showHours = false);

// The largest unit with its word; the two largest; and all from the largest down.
std::string FormatMaxUnitDayOutOne(int64_t seconds);
std::string FormatMaxUnitDayOutTwo(int64_t seconds);
std::string FormatRemainTime(int64_t seconds);

// The two largest in colour markup: around each number, or around the whole text.
std::string FormatColorMaxUnitDayOutTwo(int64_t seconds);
std::string FormatColorMaxUnitDayOutTwoEx(int64_t seconds);

// Numbers in words. The first is empty outside 1 to 10; the second joins two of those.
std::string FormatCaseOneToTen(int number);
std::string FormatCaseDayNum(int number);

// Day 1 is today.
std::string FormatDateDayNum(int day);

}  // namespace Tovane::DateFormatHelper
