// The outer layer of the game server's binary frames: a package is a type byte and a 24-bit length before its body.
// One websocket binary frame carries exactly one package.
#pragma once

#include <cstdint>
#include <string>

#include "platform/base/Enum.h"

namespace Tovane {

// Bytes travel as std::string, as everywhere in the framework.
using Bytes = std::string;

NAMED_ENUM(PackageType, PKG_DATA, PKG_HANDSHAKE, PKG_HANDSHAKE_ACK, PKG_HEARTBEAT, PKG_DATA_CLOSE, PKG_KICK);

struct Package {
  PackageType type = PackageType::PKG_DATA;
  int length = 0;  // The body's.
  Bytes body;
};

namespace PackageProtocol {

inline constexpr int HEADER_LENGTH = 4;

// The body's length is written big-endian in three bytes, so a body must stay below 16 MiB.
Bytes encode(PackageType type, const Bytes& body);
Bytes encode(PackageType type);

// The body is whatever follows the header, so the frame's own size wins over the length it states. Throws DataError
// for fewer bytes than a header.
Package decode(const Bytes& buffer);

}  // namespace PackageProtocol
}  // namespace Tovane
