/*
 * Turns seconds into text, mostly by splitting them into days, hours, minutes and seconds and
 * dropping the leading units without a positive count. What remains is shown as digits or joined
 * with unit words from the language table. Separate functions put small numbers and day numbers
 * into words.
 */
#include "res/language/DateFormatHelper.h"

#include "res/language/TDLanguageTable.h"

namespace Tovane::DateFormatHelper {
namespace {

constexpr int kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

struct Amount {
  int64_t count;
  const char* wordKey;
};

// From the largest unit that the time reaches down to the seconds, but never fewer than `atLeast` units.
std::vector<Amount> AmountsOf(int64_t seconds, size_t atLeast, const char* hoursKey = "Hours") {
  // 3599 seconds give 0, 0, 59 and 59, of which the loop keeps the last two. Zeros behind a
  // positive count stay: 86405 gives 1, 0, 0 and 5.
  std::vector<Amount> amounts = {{seconds / kDay, "Day"},
                                 {seconds % kDay / kHour, hoursKey},
                                 {seconds % kHour / kMinute, "Minute"},
                                 {seconds % kMinute, "Second"}};
  while (amounts.size() > atLeast && amounts.front().count <= 0) amounts.erase(amounts.begin());
  return amounts;
}

std::string Worded(const Amount& amount) {
  return Format("{0}{1}", amount.count, TDLanguageTable::Get(amount.wordKey));
}

std::string TwoLargest(std::string_view format, int64_t seconds, const char* hoursKey) {
  // Asking for two units makes both indexes below valid; 59 seconds become 0 minutes and 59
  // seconds.
  const std::vector<Amount> amounts = AmountsOf(seconds, 2, hoursKey);
  return Format(format, amounts[0].count, TDLanguageTable::Get(amounts[0].wordKey), amounts[1].count,
                TDLanguageTable::Get(amounts[1].wordKey));
}

}  // namespace

std::string FormatMaxUnitTimeOutTwo(int64_t seconds) {
  const std::vector<Amount> amounts = AmountsOf(seconds, 2);
  // A day count is not padded, an hour or minute count is: 90000 seconds give "1:01", but 3660
  // give "01:01".
  return Format(seconds >= kDay ? "{0}:{1:D2}" : "{0:D2}:{1:D2}", amounts[0].count, amounts[1].count);
}

std::string FormatTime(int seconds, bool showHours) {
  const std::string withinHour = Format("{0:D2}:{1:D2}", seconds % kHour / kMinute, seconds % kMinute);
  return showHours || seconds / kHour != 0 ? Format("{0:D2}:{1}", seconds % kDay / kHour, withinHour) : withinHour;
}

// There is a front even for 0 seconds, since the seconds unit is kept.
std::string FormatMaxUnitDayOutOne(int64_t seconds) { return Worded(AmountsOf(seconds, 1).front()); }
std::string FormatMaxUnitDayOutTwo(int64_t seconds) { return TwoLargest("{0}{1}{2}{3}", seconds, "Hours"); }

std::string FormatRemainTime(int64_t seconds) {
  std::string text;
  for (const Amount& amount : AmountsOf(seconds, 1, "HoursEx")) text += Worded(amount);
  return text;
}

std::string FormatColorMaxUnitDayOutTwo(int64_t seconds) {
  return TwoLargest("[a1ee3e]{0}[-]{1}[a1ee3e]{2}[-]{3}", seconds, "Hours");
}

std::string FormatColorMaxUnitDayOutTwoEx(int64_t seconds) {
  return TwoLargest("[a1ee3e]{0}{1}{2}{3}[-]", seconds, "HoursEx");
}

std::string FormatCaseOneToTen(int number) {
  constexpr std::array kKeys = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"};
  return number >= 1 && number <= std::ssize(kKeys) ? TDLanguageTable::Get(kKeys[number - 1]) : "";
}

std::string FormatCaseDayNum(int number) {
  if (number <= 10) return FormatCaseOneToTen(number);
  const int tens = number / 10, ones = number % 10;
  // A zero digit takes the word for ten, as does a single ten: 12 joins the words for 10 and 2,
  // and 20 those for 2 and 10.
  return FormatCaseOneToTen(tens == 1 ? 10 : tens) + FormatCaseOneToTen(ones == 0 ? 10 : ones);
}

std::string FormatDateDayNum(int day) {
  if (day == 1) return TDLanguageTable::Get("UI_Summon_Today");
  if (day == 2) return TDLanguageTable::Get("UI_Summon_Tomorrow");
  // Counts the days from today, so day 3 is filled in with the word for 2.
  return TDLanguageTable::GetFormat("UI_Summon_Days", FormatCaseDayNum(day - 1));
}

}  // namespace Tovane::DateFormatHelper
