#include "core/numbers/BigInteger.h"

namespace Tovane {
namespace {

using Word = DigitsArray::Word;

constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";

void CheckRadix(int radix) {
  if (radix < 2 || radix > std::ssize(kDigits)) throw std::out_of_range("radix");
}

std::span<const uint8_t> RunOf(std::span<const uint8_t> array, size_t offset, size_t length) {
  if (offset > array.size() || length > array.size()) throw std::out_of_range("offset");
  if (offset + length > array.size()) throw std::out_of_range("length");
  return array.subspan(offset, length);
}

DigitsArray OneAboveWords(size_t count) { return DigitsArray(1) << count * DigitsArray::DataSizeBits; }

}  // namespace

BigInteger::BigInteger(std::string_view digits, int radix) {
  CheckRadix(radix);
  digits = Trim(digits);
  if (digits.empty()) throw std::invalid_argument("digits");
  const bool negative = digits.starts_with('-');
  for (const char character : ToLower(digits.substr(negative ? 1 : 0))) {
    const size_t digit = kDigits.substr(0, radix).find(character);
    if (digit == kDigits.npos) throw std::out_of_range("digits");
    m_digits = m_digits * radix + digit;
  }
  m_Negative = negative && !IsZero();
}

BigInteger::BigInteger(std::span<const uint8_t> array) {
  for (const uint8_t byte : array) m_digits = (m_digits << 8) + byte;
}

BigInteger::BigInteger(std::span<const uint8_t> array, size_t offset, size_t length)
    : BigInteger(RunOf(array, offset, length)) {}

std::string BigInteger::ToString(int radix) const {
  CheckRadix(radix);
  std::string backwards;
  DigitsArray rest = m_digits;
  do {
    DigitsArray::Division division = rest.DividedBy(radix);
    backwards += kDigits[division.remainder[0]];
    rest = std::move(division.quotient);
  } while (!rest.IsZero());
  if (m_Negative && radix == 10) backwards += '-';
  return {backwards.rbegin(), backwards.rend()};
}

std::string BigInteger::ToHexString() const {
  if (!m_Negative) return ToUpper(ToString(16));
  std::vector<Word> words = ComplementWords(m_digits.size() + 1);
  while (words.size() > 1 && words.back() == ~Word()) words.pop_back();
  words.push_back(~Word());
  return BigInteger(DigitsArray(std::move(words)), false).ToHexString();
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
  if (a.m_Negative != b.m_Negative) return b.m_Negative <=> a.m_Negative;
  return a.m_Negative ? b.m_digits <=> a.m_digits : a.m_digits <=> b.m_digits;
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
  if (a.m_Negative == b.m_Negative) return {a.m_digits + b.m_digits, a.m_Negative};
  if (a.m_digits < b.m_digits) return b + a;
  return {a.m_digits - b.m_digits, a.m_Negative};
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
  return {a.m_digits * b.m_digits, a.m_Negative != b.m_Negative};
}

BigInteger operator/(const BigInteger& a, const BigInteger& b) {
  return {a.m_digits.DividedBy(b.m_digits).quotient, a.m_Negative != b.m_Negative};
}

BigInteger operator%(const BigInteger& a, const BigInteger& b) {
  return {a.m_digits.DividedBy(b.m_digits).remainder, a.m_Negative};
}

BigInteger operator&(const BigInteger& a, const BigInteger& b) {
  const size_t count = std::max(a.m_digits.size(), b.m_digits.size()) + 1;
  std::vector<Word> words = a.ComplementWords(count);
  std::ranges::transform(words, b.ComplementWords(count), words.begin(), std::bit_and());
  const DigitsArray bits(std::move(words));
  const bool negative = a.m_Negative && b.m_Negative;
  return {negative ? OneAboveWords(count) - bits : bits, negative};
}

BigInteger BigInteger::Shifted(int64_t leftwards) const {
  if (leftwards >= 0) return {m_digits << leftwards, m_Negative};
  return m_Negative ? ~(~*this).Shifted(leftwards) : BigInteger(m_digits >> -leftwards, false);
}

std::vector<Word> BigInteger::ComplementWords(size_t count) const {
  const DigitsArray bits = m_Negative ? OneAboveWords(count) - m_digits : m_digits;
  std::vector<Word> words(count);
  for (size_t i = 0; i < count; ++i) words[i] = bits[i];
  return words;
}

}  // namespace Tovane
