/*
 * Packs a request or notification into a five-byte header with its body behind it, and takes
 * received messages apart again. Both encoders go through Compose, which differs for them only in
 * the type. Reads and writes of numbers check their room first, so a bad offset ends in DataError
 * and not in memory past the buffer.
 */
#include "social/websocket/MessageProtocol.h"

#include <array>
#include <cctype>

#include "platform/base/Format.h"
#include "platform/base/Value.h"

namespace Tovane {
namespace {

// Indexed by the type's number, so the order must follow MessageType: 1 is 'S', 2 is 'C'. Number 0
// has a letter but no named type.
constexpr std::array kTypeLetters{'F', 'S', 'C', 'N', 'P'};

// Either case will do, and one bad character spoils the whole. Callers pass at most four digits,
// so the number stays within 65535.
std::optional<int> HexDigits(std::string_view text) {
  int number = 0;
  for (const char c : text) {
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    if (digit < 0) return std::nullopt;
    number = number * 16 + digit;
  }
  return number;
}

void CheckRoom(size_t offset, size_t count, const Bytes& bytes) {
  // Comparing the offset first keeps the subtraction from wrapping, and no sum of offset and count
  // is formed that could. Two bytes at 3 just fit in five, since 5 - 3 = 2.
  if (offset > bytes.size() || bytes.size() - offset < count) {
    throw DataError(Format("{0} bytes at {1} lie past the end of {2}", count, offset, bytes.size()));
  }
}

}  // namespace

std::optional<Protocol> Protocol::Parse(std::string_view text) {
  constexpr size_t kLength = 8;
  // The cast is needed because isalpha is undefined for negative values, which a plain char may
  // hold.
  if (text.size() != kLength || !std::isalpha(static_cast<unsigned char>(text[0]))) return std::nullopt;
  const std::optional<int> flag = HexDigits(text.substr(1, 1)), mainid = HexDigits(text.substr(2, 2)),
                           subid = HexDigits(text.substr(4, 4));
  if (!flag || !mainid || !subid) return std::nullopt;
  // "C10A00FF" gives flag 1, main id 10 and sub id 255, while a sub id of "FFFF" becomes -1. The
  // letter is checked but not kept: the caller's choice of encoder sets the type.
  return Protocol{*flag, *mainid, static_cast<int16_t>(*subid)};
}

Bytes MessageProtocol::encode(uint32_t mid, int16_t flag, int16_t mainid, int16_t subid,
                              const std::optional<Bytes>& body) {
  return Compose(MessageType::MSG_REQUEST, mid, flag, mainid, subid, body);
}

Bytes MessageProtocol::encodeNotify(uint32_t mid, int16_t flag, int16_t mainid, int16_t subid,
                                    const std::optional<Bytes>& body) {
  return Compose(MessageType::MSG_NOTIFY, mid, flag, mainid, subid, body);
}

Bytes MessageProtocol::Compose(MessageType type, uint32_t mid, int16_t flag, int16_t mainid, int16_t subid,
                               const std::optional<Bytes>& body) {
  Bytes message(HEADER_LENGTH, '\0');
  message[0] = static_cast<char>(mid);
  // The mask keeps a large flag out of the type's bits. A request with flag 1 gives 2 * 16 + 1 =
  // 33, or 0x21.
  message[1] = static_cast<char>((static_cast<int>(type) << 4) | (flag & MSG_Type_Mask));
  message[2] = static_cast<char>(mainid);
  writeShort(3, static_cast<uint16_t>(subid), message);
  return body ? message + *body : message;
}

Message MessageProtocol::decode(const Bytes& buffer) {
  if (buffer.size() < HEADER_LENGTH)
    throw DataError(Format("A message of {0} bytes, fewer than its header", buffer.size()));
  // Going through uint8_t keeps bytes above 127 from turning negative where char is signed.
  const auto byte = [&](size_t index) { return static_cast<uint8_t>(buffer[index]); };
  const uint32_t type = byte(1) >> 4;
  if (type >= kTypeLetters.size()) throw DataError(Format("A message of the unknown type {0}", type));

  // The sub id comes out unsigned here: the bytes FF FF read as 65535, where Protocol::Parse would
  // give -1.
  Message message{.type = static_cast<MessageType>(type),
                  .mid = byte(0),
                  .flag = byte(1) & static_cast<uint32_t>(MSG_Type_Mask),
                  .mainid = byte(2),
                  .subid = readShort(3, buffer),
                  .data = buffer.substr(HEADER_LENGTH)};
  // A push with flag 0, main id 10 and sub id 255 gives "P00A00FF". A flag of 10 or more takes two
  // digits and makes the route a character longer.
  message.route =
      Format("{0}{1:D1}{2:X2}{3:X4}", std::string(1, kTypeLetters[type]), message.flag, message.mainid, message.subid);
  return message;
}

void MessageProtocol::writeInt(size_t offset, uint32_t number, Bytes& bytes) {
  CheckRoom(offset, 4, bytes);
  // The highest byte goes first: the shifts run 24, 16, 8, 0, so 0x01020304 is stored as 01 02 03
  // 04.
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>(number >> (8 * (3 - i)));
}

void MessageProtocol::writeShort(size_t offset, uint16_t number, Bytes& bytes) {
  CheckRoom(offset, 2, bytes);
  bytes[offset] = static_cast<char>(number >> 8);
  bytes[offset + 1] = static_cast<char>(number);
}

uint16_t MessageProtocol::readShort(size_t offset, const Bytes& bytes) {
  CheckRoom(offset, 2, bytes);
  return static_cast<uint16_t>(static_cast<uint8_t>(bytes[offset]) << 8 | static_cast<uint8_t>(bytes[offset + 1]));
}

void MessageProtocol::writeBytes(const Bytes& source, size_t offset, Bytes& target) {
  CheckRoom(offset, source.size(), target);
  // As many bytes are replaced as are put in, so the target keeps its length.
  target.replace(offset, source.size(), source);
}

}  // namespace Tovane
