/*
 * Puts a type byte and a three-byte length before a body, and splits a received frame at the same
 * place.
 */
#include "social/websocket/PackageProtocol.h"

#include "platform/base/Value.h"

namespace Tovane::PackageProtocol {

Bytes encode(PackageType type, const Bytes& body) {
  constexpr size_t kLongestBody = (1 << 24) - 1;
  if (body.size() > kLongestBody) throw DataError("A package body of more than 16 MiB");
  const auto length = static_cast<uint32_t>(body.size());
  // A body of 300 bytes has the length bytes 00 01 2C, since 300 = 256 + 44.
  Bytes package{static_cast<char>(type), static_cast<char>(length >> 16), static_cast<char>(length >> 8),
                static_cast<char>(length)};
  return package + body;
}

Bytes encode(PackageType type) { return encode(type, {}); }

Package decode(const Bytes& buffer) {
  if (buffer.size() < HEADER_LENGTH) throw DataError("A package of fewer than 4 bytes");
  Bytes body = buffer.substr(HEADER_LENGTH);
  const int length = static_cast<int>(body.size());
  // The type byte is not checked against the named types, so a caller may receive a number that
  // has no name.
  return {static_cast<PackageType>(static_cast<uint8_t>(buffer[0])), length, std::move(body)};
}

}  // namespace Tovane::PackageProtocol
