/*
 * Shortens large numbers with a suffix for each power of a thousand, and formats weights, times,
 * numerals and table texts. The suffix list is shared state: Minify fills it from the language
 * table when it is empty, and InitSuffixes replaces it.
 */
#include "res/language/StringHelper.h"

#include "core/helpers/Parsers.h"
#include "platform/base/Global.h"
#include "res/language/TDLanguageTable.h"

namespace Tovane::StringHelper {
namespace {

// One for each power of a thousand.
struct Suffixes {
  void Fill(std::vector<std::string> firstFour) {
    list = std::move(firstFour);
    // Three times 26 pairs follow the first four, which makes 82 suffixes and 1000 to the power of
    // 82 the largest unit.
    for (const char first : {'a', 'b', 'c'}) {
      for (char second = 'a'; second <= 'z'; ++second) list.push_back({first, second});
    }
  }

  std::vector<std::string> list;
};

const std::vector<std::string>& CurrentSuffixes() {
  Suffixes& suffixes = Global<Suffixes>();
  if (suffixes.list.empty()) {
    suffixes.Fill({TDLanguageTable::Get("TopBarPanel_2"), TDLanguageTable::Get("TopBarPanel_3"),
                   TDLanguageTable::Get("TopBarPanel_4"), TDLanguageTable::Get("TopBarPanel_5")});
  }
  return suffixes.list;
}

}  // namespace

void InitSuffixes() { Global<Suffixes>().Fill({"K", "M", "B", "T"}); }

std::string Minify(double number) {
  const std::vector<std::string>& suffixes = CurrentSuffixes();
  // Goes from the largest unit down, so the first that fits is the right one: 1230000 is below
  // 1000 cubed but not below 1000 squared, and shows 1.23 with the second suffix. Numbers under
  // 1000 fall through to the plain text.
  for (size_t thousands = suffixes.size(); thousands > 0; --thousands) {
    const double unit = std::pow(1000.0, thousands);
    if (unit <= number) return Format("{0:0.##}{1}", number / unit, suffixes[thousands - 1]);
  }
  return Format("{0}", number);
}

// By way of the text, since scaling by a power of ten can land just below one: "1000ac" in place of "1ad".
double Round(double number, int digits) {
  // The negated test also returns NaN unchanged, which a test for number <= 0 would let pass.
  if (!(number > 0)) return number;
  char text[32];
  // One digit stands before the point, so three significant digits need two decimals: 999950
  // becomes "1.00e+06". The upper limit keeps the text within the buffer.
  const int decimals = std::clamp(digits, 1, std::numeric_limits<double>::max_digits10) - 1;
  const char* end = std::to_chars(text, std::end(text), number, std::chars_format::scientific, decimals).ptr;
  return ParseNumber<double>({text, end}).value_or(number);
}

std::string GetString(const BigInteger& number, const BigInteger& unit, std::string_view symbol) {
  // For 123456 in units of 1000 the remainder 456 is divided by 10, which gives 45. The unit must
  // be at least 100, or that divisor is zero.
  const int64_t hundredths = BigInteger::ToInt64(number % unit / (unit / 100));
  return Format("{0}.{1:D2}{2}", (number / unit).ToString(), hundredths, symbol);
}

std::string FormatWeight(float kilograms) {
  return kilograms > 999 ? MinifyFormat(kilograms / 1000) + "t" : Format("{0:F1}kg", kilograms);
}

// Minutes run past 59, as there is no hour part: 3600 seconds give "60:00".
std::string FormatTime(int seconds) { return Format("{0:00}:{1:00}", seconds / 60, seconds % 60); }

std::string GetRomaNum(int number) {
  constexpr std::array kNumerals = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII"};
  return number >= 1 && number <= std::ssize(kNumerals) ? kNumerals[number - 1] : std::to_string(number);
}

std::string TurnLine(std::string_view text) { return Replace(text, "~", "\n"); }

std::string TurnLineFromLanguageTable(std::string_view key) {
  return key.empty() ? "" : TurnLine(TDLanguageTable::Get(key));
}

std::vector<std::string> GetStringArror(std::string_view text) {
  std::vector<std::string> pieces = Helper::String2ListString(text, "|");
  std::erase(pieces, "");
  return pieces;
}

}  // namespace Tovane::StringHelper
