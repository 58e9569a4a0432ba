// Chinese numerals: a 64-bit number written out (105 is 一百零五), and a numeral read into a tree whose value is the
// number. The reader knows a digit before each unit, as in 三千五百 or 一万二千; it refuses zeros inside, a leading 十
// and anything else.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Tovane {

// A digit and its unit, with what stands before it (multiplied by the unit too) and after it (added).
struct UumNode {
  std::string Unit;
  std::string Num;
  std::unique_ptr<UumNode> Left;
  std::unique_ptr<UumNode> Right;

  // Throws std::overflow_error for a value beyond 64 bits.
  int64_t CalcVal() const;
};

namespace CNConvertor {

// Null for an empty or blank text. Throws std::invalid_argument "input:" + the piece that it could not read.
std::unique_ptr<UumNode> Process(std::string_view input);

// 0 is the empty text. Above the eighth digit the number is written as a number of its own followed by 亿, so 10^12
// is 一万亿. Throws std::invalid_argument for a negative number.
std::string UnProcess(int64_t num);

// One group of four digits, and the unit that the group's place gives it.
struct DigitUumNode {
  int Thousand = 0, Hundred = 0, Ten = 0, One = 0;
  std::string SpecialUnit;

  std::string ToString() const;
};

}  // namespace CNConvertor
}  // namespace Tovane
