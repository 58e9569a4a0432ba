// Texts for amounts, weights and times, some of them with words from the language table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/helpers/Texts.h"
#include "core/numbers/BigInteger.h"

namespace Tovane::StringHelper {

// Throws DataError for a name that is no member's.
template <NamedEnum E>
E ParseStringToEnum(std::string_view name) {
  return CustomExtensions::GetStringEnum<E>(name);
}

// "1.23M". The first four suffixes are in the language of the first call, unless InitSuffixes has made them K, M, B and
// T; after them come aa to cz.
std::string Minify(double number);
void InitSuffixes();

// To that many significant digits. Only a positive number changes.
double Round(double number, int digits);
inline std::string MinifyFormat(double number) { return Minify(Round(number, 3)); }

// Cut off after two decimals: 123456 in units of 1000 is "123.45K".
std::string GetString(const BigInteger& number, const BigInteger& unit, std::string_view symbol);

std::string FormatWeight(float kilograms);
std::string FormatTime(int seconds);

// From 1 to 8; any other number stays decimal.
std::string GetRomaNum(int number);

// A table cell writes a line break as "~".
std::string TurnLine(std::string_view text);
std::string TurnLineFromLanguageTable(std::string_view key);

// The pieces between "|" that are not empty.
std::vector<std::string> GetStringArror(std::string_view text);

}  // namespace Tovane::StringHelper
