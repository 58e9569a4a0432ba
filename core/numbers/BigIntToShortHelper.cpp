#include "core/numbers/BigIntToShortHelper.h"

#include <array>

namespace Tovane::BigIntToShortHelper {
namespace {

struct Scale {
  const char* threshold;
  const char* shortWord;
  const char* longWord;
  bool shortTakesSeparator;
};

constexpr std::array<Scale, 10> kScales{{
    {"1000000000000000000000000000000", "Non", "Nonillion", true},
    {"1000000000000000000000000000", "Oct", "Octillion", true},
    {"1000000000000000000000000", "Sep", "Septillion", true},
    {"1000000000000000000000", "Sex", "Sextillion", true},
    {"1000000000000000000", "Quin", "Quintillion", true},
    {"1000000000000000", "Qua", "Quadrillion", true},
    {"1000000000000", "T", "Trillion", false},
    {"1000000000", "B", "Billion", false},
    {"1000000", "M", "Million", false},
    {"1000", "K", "Thousand", false},
}};

}  // namespace

std::string BigToShortString(const BigInteger& num, ShortType showtype, std::string_view seq) {
  for (const Scale& scale : kScales) {
    const BigInteger threshold(scale.threshold);
    if (num <= threshold) continue;
    const bool isLong = showtype == ShortType::LongLine;
    return GetString(num, threshold, isLong ? scale.longWord : scale.shortWord,
                     isLong || scale.shortTakesSeparator ? seq : "");
  }
  return num.ToString();
}

std::string GetString(const BigInteger& num, const BigInteger& index, std::string_view sympol, std::string_view seg) {
  std::string hundredths = (num % index / (index / 100)).ToString();
  if (hundredths.size() < 2) hundredths.insert(0, 2 - hundredths.size(), '0');
  return (num / index).ToString() + "." + hundredths + std::string(seg) + std::string(sympol);
}

}  // namespace Tovane::BigIntToShortHelper
