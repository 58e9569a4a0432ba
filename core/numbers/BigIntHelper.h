// Group separators in a digit text.
#pragma once

#include <string>
#include <string_view>

namespace Tovane::BigIntHelper {

// A "," after each character that has a positive multiple of `offset` characters after it, at least two: 1234567
// with 3 is 1,234,567. Every character counts, a leading "-" too ("-,123,456"); an offset of 0 adds none.
std::string Convert2CurrencyFormat(std::string_view msg, int offset);

}  // namespace Tovane::BigIntHelper
