#include "core/numbers/DigitsArray.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace Tovane {
namespace {

using Word = DigitsArray::Word;
constexpr int kBits = DigitsArray::DataSizeBits;

uint64_t TwoWords(const DigitsArray& number, size_t lowIndex) {
  return uint64_t{number[lowIndex + 1]} << kBits | number[lowIndex];
}

}  // namespace

DigitsArray::DigitsArray(std::vector<Word> leastSignificantFirst) : m_Words(std::move(leastSignificantFirst)) {
  while (!m_Words.empty() && m_Words.back() == 0) m_Words.pop_back();
}

std::strong_ordering operator<=>(const DigitsArray& a, const DigitsArray& b) {
  for (size_t i = std::max(a.size(), b.size()); i-- > 0;) {
    if (a[i] != b[i]) return a[i] <=> b[i];
  }
  return std::strong_ordering::equal;
}

DigitsArray operator+(const DigitsArray& a, const DigitsArray& b) {
  std::vector<Word> sum(std::max(a.size(), b.size()) + 1);
  uint64_t carry = 0;
  for (size_t i = 0; i < sum.size(); ++i, carry >>= kBits) sum[i] = Word(carry += uint64_t{a[i]} + b[i]);
  return DigitsArray(std::move(sum));
}

DigitsArray operator-(const DigitsArray& larger, const DigitsArray& smaller) {
  std::vector<Word> difference(larger.size());
  int64_t borrow = 0;
  for (size_t i = 0; i < difference.size(); ++i, borrow >>= kBits) {
    difference[i] = Word(borrow += int64_t{larger[i]} - smaller[i]);
  }
  return DigitsArray(std::move(difference));
}

DigitsArray operator*(const DigitsArray& a, const DigitsArray& b) {
  std::vector<Word> product(a.size() + b.size());
  for (size_t i = 0; i < a.size(); ++i) {
    uint64_t carry = 0;
    for (size_t j = 0; j <= b.size(); ++j, carry >>= kBits) {
      product[i + j] = Word(carry += uint64_t{a[i]} * b[j] + product[i + j]);
    }
  }
  return DigitsArray(std::move(product));
}

DigitsArray DigitsArray::operator<<(size_t bits) const {
  std::vector<Word> words(bits / kBits);
  words.insert(words.end(), m_Words.begin(), m_Words.end());
  return DigitsArray(std::move(words)) * (uint64_t{1} << bits % kBits);
}

DigitsArray DigitsArray::operator>>(size_t bits) const {
  std::vector<Word> words;
  for (size_t i = bits / kBits; i < size(); ++i) words.push_back(Word(TwoWords(*this, i) >> bits % kBits));
  return DigitsArray(std::move(words));
}

// Long division, a word at a time. Once the divisor is shifted up to its word's top bit, a guess from the leading words
// is never too small, and too large by two at most.
DigitsArray::Division DigitsArray::DividedBy(const DigitsArray& divisor) const {
  if (divisor.IsZero()) throw std::domain_error("Attempted to divide by zero.");
  const int shift = std::countl_zero(divisor.m_Words.back());
  const DigitsArray top = *this << shift, bottom = divisor << shift;

  std::vector<Word> quotient(top.size());
  DigitsArray rest;
  for (size_t i = top.size(); i-- > 0;) {
    rest = (rest << kBits) + top[i];
    uint64_t guess = std::min<uint64_t>(TwoWords(rest, bottom.size() - 1) / bottom.m_Words.back(), ~Word());
    while (bottom * guess > rest) --guess;
    rest = rest - bottom * guess;
    quotient[i] = Word(guess);
  }
  return {DigitsArray(std::move(quotient)), rest >> shift};
}

}  // namespace Tovane
