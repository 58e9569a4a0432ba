// A signed whole number of any size. Division truncates towards zero, and the bit operations see a negative number in
// two's complement.
#pragma once

#include <concepts>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/numbers/DigitsArray.h"
#include "platform/base/Strings.h"

namespace Tovane {

class BigInteger {
 public:
  BigInteger() = default;
  BigInteger(std::unsigned_integral auto value) : m_digits(value) {}
  BigInteger(std::signed_integral auto value)
      : BigInteger(value < 0 ? -static_cast<uint64_t>(value) : static_cast<uint64_t>(value), value < 0) {}

  // Digits and letters in any case, after an optional "-". Throws std::invalid_argument for an empty text and
  // std::out_of_range for a bad digit.
  explicit BigInteger(std::string_view digits, int radix = 10);

  // Big-endian bytes without a sign. Throws std::out_of_range for a run that leaves the array.
  explicit BigInteger(std::span<const uint8_t> array);
  BigInteger(std::span<const uint8_t> array, size_t length) : BigInteger(array, 0, length) {}
  BigInteger(std::span<const uint8_t> array, size_t offset, size_t length);

  bool IsNegative() const { return m_Negative; }
  bool IsZero() const { return m_digits.IsZero(); }

  // Radix 2 to 36, in lower case. Only radix 10 shows the sign.
  std::string ToString(int radix = 10) const;

  // In upper case; a negative number shows its two's complement words, with one word of sign on top.
  std::string ToHexString() const;

  friend bool operator==(const BigInteger&, const BigInteger&) = default;
  friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);

  BigInteger operator-() const { return {m_digits, !m_Negative}; }
  BigInteger operator~() const { return -*this - 1; }
  BigInteger& operator++() { return *this = *this + 1; }
  BigInteger& operator--() { return *this = *this - 1; }

  // Dividing by zero throws std::domain_error. A remainder has the dividend's sign.
  friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator-(const BigInteger& a, const BigInteger& b) { return a + -b; }
  friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator%(const BigInteger& a, const BigInteger& b);

  friend BigInteger operator&(const BigInteger& a, const BigInteger& b);
  friend BigInteger operator|(const BigInteger& a, const BigInteger& b) { return ~(~a & ~b); }
  friend BigInteger operator^(const BigInteger& a, const BigInteger& b) { return (a | b) - (a & b); }

  // A negative count shifts the other way.
  BigInteger operator<<(int count) const { return Shifted(count); }
  BigInteger operator>>(int count) const { return Shifted(-int64_t{count}); }

  // --- The same by name ---

  static BigInteger Add(const BigInteger& a, const BigInteger& b) { return a + b; }
  static BigInteger Subtract(const BigInteger& a, const BigInteger& b) { return a - b; }
  static BigInteger Multiply(const BigInteger& a, const BigInteger& b) { return a * b; }
  static BigInteger Divide(const BigInteger& a, const BigInteger& b) { return a / b; }
  static BigInteger Modulus(const BigInteger& a, const BigInteger& b) { return a % b; }
  static BigInteger Increment(BigInteger value) { return ++value; }
  static BigInteger Decrement(BigInteger value) { return --value; }
  static BigInteger Abs(const BigInteger& value) { return {value.m_digits, false}; }
  BigInteger Negate() const { return -*this; }

  static BigInteger BitwiseAnd(const BigInteger& a, const BigInteger& b) { return a & b; }
  static BigInteger BitwiseOr(const BigInteger& a, const BigInteger& b) { return a | b; }
  static BigInteger Xor(const BigInteger& a, const BigInteger& b) { return a ^ b; }
  static BigInteger OnesComplement(const BigInteger& value) { return ~value; }
  static BigInteger LeftShift(const BigInteger& value, int count) { return value << count; }
  static BigInteger RightShift(const BigInteger& value, int count) { return value >> count; }

  static int Compare(const BigInteger& a, const BigInteger& b) { return (a > b) - (a < b); }
  int CompareTo(const BigInteger& other) const { return Compare(*this, other); }
  bool Equals(const BigInteger& other) const { return *this == other; }

  // Each throws std::overflow_error for a value that does not fit.
  static int16_t ToInt16(const BigInteger& value) { return value.To<int16_t>(); }
  static uint16_t ToUInt16(const BigInteger& value) { return value.To<uint16_t>(); }
  static int32_t ToInt32(const BigInteger& value) { return value.To<int32_t>(); }
  static uint32_t ToUInt32(const BigInteger& value) { return value.To<uint32_t>(); }
  static int64_t ToInt64(const BigInteger& value) { return value.To<int64_t>(); }
  static uint64_t ToUInt64(const BigInteger& value) { return value.To<uint64_t>(); }

 private:
  BigInteger(DigitsArray magnitude, bool negative)
      : m_digits(std::move(magnitude)), m_Negative(negative && !m_digits.IsZero()) {}

  BigInteger Shifted(int64_t leftwards) const;

  // The lowest `count` words in two's complement; `count` is more than the magnitude has.
  std::vector<DigitsArray::Word> ComplementWords(size_t count) const;

  template <class Whole>
  Whole To() const {
    if (const std::optional<Whole> value = ParseNumber<Whole>(ToString())) return *value;
    throw std::overflow_error(ToString() + " does not fit");
  }

  DigitsArray m_digits;     // The magnitude.
  bool m_Negative = false;  // Never for zero.
};

}  // namespace Tovane
