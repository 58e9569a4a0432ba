// A big number as a short text with a scale word: 1.23M, or 1.23 Million. Cut off, not rounded, after two decimals.
#pragma once

#include <string>
#include <string_view>

#include "core/numbers/BigInteger.h"

namespace Tovane::BigIntToShortHelper {

enum class ShortType { ShortLine, LongLine };

// A number not above 1000, and any negative one, stays plain. The short words from T down take no separator.
std::string BigToShortString(const BigInteger& num, ShortType showtype, std::string_view seq);

// num / index, ".", two digits of what is left in hundredths of index, then seg and sympol.
std::string GetString(const BigInteger& num, const BigInteger& index, std::string_view sympol, std::string_view seg);

}  // namespace Tovane::BigIntToShortHelper
