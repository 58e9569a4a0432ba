// A whole number of any size that is not negative: the arithmetic underneath BigInteger.
#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace Tovane {

class DigitsArray {
 public:
  using Word = uint32_t;
  static constexpr int DataSizeBits = 32;

  DigitsArray(uint64_t value = 0) : DigitsArray(std::vector{Word(value), Word(value >> DataSizeBits)}) {}
  explicit DigitsArray(std::vector<Word> leastSignificantFirst);

  // Zero has no words, and every word beyond the last reads as 0.
  size_t size() const { return m_Words.size(); }
  Word operator[](size_t index) const { return index < size() ? m_Words[index] : 0; }
  bool IsZero() const { return m_Words.empty(); }

  friend bool operator==(const DigitsArray&, const DigitsArray&) = default;
  friend std::strong_ordering operator<=>(const DigitsArray& a, const DigitsArray& b);

  friend DigitsArray operator+(const DigitsArray& a, const DigitsArray& b);
  friend DigitsArray operator-(const DigitsArray& larger, const DigitsArray& smaller);
  friend DigitsArray operator*(const DigitsArray& a, const DigitsArray& b);
  DigitsArray operator<<(size_t bits) const;
  DigitsArray operator>>(size_t bits) const;

  struct Division;

  // Throws std::domain_error for a zero divisor.
  Division DividedBy(const DigitsArray& divisor) const;

 private:
  std::vector<Word> m_Words;
};

struct DigitsArray::Division {
  DigitsArray quotient, remainder;
};

}  // namespace Tovane
