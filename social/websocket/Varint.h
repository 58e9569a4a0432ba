// Variable-length integers as Protocol Buffers write them: seven bits a byte, the least significant group first, the
// top bit set on every byte but the last. Signed numbers are ZigZag-coded first, so that small negative ones stay
// short.
#pragma once

#include <cstdint>
#include <string_view>

#include "social/websocket/PackageProtocol.h"

namespace Tovane {

namespace Encoder {

// The decimal forms throw DataError for anything but a number of that type.
Bytes encodeUInt32(uint32_t number);
Bytes encodeUInt32(std::string_view decimal);
Bytes encodeSInt32(int32_t number);
Bytes encodeSInt32(std::string_view decimal);
inline size_t byteLength(std::string_view text) { return text.size(); }

}  // namespace Encoder

namespace Decoder {

// Reads from `offset` up to a byte below 128, the end of the bytes or five bytes, whichever comes first, and sets
// `length` to how many it read: 0, and the value 0, at or past the end.
uint32_t decodeUInt32(int offset, const Bytes& bytes, int& length);
uint32_t decodeUInt32(const Bytes& bytes);
int32_t decodeSInt32(const Bytes& bytes);

}  // namespace Decoder
}  // namespace Tovane
