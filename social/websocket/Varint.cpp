/*
 * Writes 32-bit integers in one to five bytes and reads them back. The signed forms map to
 * unsigned ones and share the same loops, and the decimal forms parse their text first.
 */
#include "social/websocket/Varint.h"

#include "platform/base/Strings.h"
#include "platform/base/Value.h"

namespace Tovane {
namespace {

constexpr uint32_t kGroupBits = 7, kGroupMask = 0x7F, kMoreToCome = 0x80;
constexpr int kLongestNumber = 5;  // 32 bits take five groups of seven.

template <class Number>
Number FromDecimal(std::string_view decimal) {
  // Spaces around the number are trimmed off before parsing.
  const std::optional<Number> number = ParseNumber<Number>(Trim(decimal));
  if (!number) throw DataError("Not a 32-bit number: " + std::string(decimal));
  return *number;
}

}  // namespace

Bytes Encoder::encodeUInt32(uint32_t number) {
  Bytes bytes;
  // The body runs at least once, so 0 still gives one byte. 300 gives AC 02: its low seven bits
  // are 44, marked with 0x80, and 2 remains.
  do {
    const uint32_t group = number & kGroupMask;
    number >>= kGroupBits;
    bytes.push_back(static_cast<char>(number ? group | kMoreToCome : group));
  } while (number);
  return bytes;
}

Bytes Encoder::encodeUInt32(std::string_view decimal) { return encodeUInt32(FromDecimal<uint32_t>(decimal)); }

Bytes Encoder::encodeSInt32(int32_t number) {
  const auto bits = static_cast<uint32_t>(number);
  // The sign moves to the lowest bit: 0, -1, 1, -2 become 0, 1, 2, 3. Shifting the unsigned copy
  // avoids overflow of a signed number.
  return encodeUInt32((bits << 1) ^ (number < 0 ? ~0u : 0u));
}

Bytes Encoder::encodeSInt32(std::string_view decimal) { return encodeSInt32(FromDecimal<int32_t>(decimal)); }

uint32_t Decoder::decodeUInt32(int offset, const Bytes& bytes, int& length) {
  length = 0;
  if (offset < 0) return 0;
  uint32_t number = 0;
  for (size_t at = offset; at < bytes.size() && length < kLongestNumber; ++at) {
    const auto byte = static_cast<uint8_t>(bytes[at]);
    // The fifth group is shifted by 28, so only its low four bits fit and the rest fall away.
    number |= (byte & kGroupMask) << (kGroupBits * length++);
    if (byte < kMoreToCome) break;
  }
  return number;
}

uint32_t Decoder::decodeUInt32(const Bytes& bytes) {
  int length = 0;
  return decodeUInt32(0, bytes, length);
}

int32_t Decoder::decodeSInt32(const Bytes& bytes) {
  const uint32_t zigzag = decodeUInt32(bytes);
  // An odd number flips all the bits of its half: 3 gives 1, which flipped is -2.
  return static_cast<int32_t>((zigzag >> 1) ^ (0u - (zigzag & 1)));
}

}  // namespace Tovane
