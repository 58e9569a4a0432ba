// The inner layer: a message is the body of a PKG_DATA package, a five-byte header and then its own body.
//
//   byte 0     the message counter, 1 to 253
//   byte 1     the type in the high four bits (2 request, 3 notify), the flag in the low four
//   byte 2     the main id
//   bytes 3-4  the sub id, big-endian
#pragma once

#include <map>
#include <optional>

#include "social/websocket/PackageProtocol.h"

namespace Tovane {

NAMED_ENUM(MessageType, MSG_RESPONSE = 1, MSG_REQUEST, MSG_NOTIFY, MSG_PUSH);

struct Message {
  MessageType type = MessageType::MSG_REQUEST;
  std::string route;  // The type's letter, the flag in decimal, then main and sub id in hexadecimal: "S00A00FF".
  uint32_t mid = 0, flag = 0, mainid = 0, subid = 0;
  Bytes data;
};

// A protocol text names flag, main id and sub id as a route does, in hexadecimal throughout: "C10A00FF".
struct Protocol {
  int flag = 0, mainid = 0, subid = 0;

  // Nothing unless it is a letter and seven hexadecimal digits. The sub id reads as a signed 16-bit number.
  static std::optional<Protocol> Parse(std::string_view text);
};

class MessageProtocol {
 public:
  static constexpr int MSG_Route_Limit = 255;
  static constexpr int MSG_Route_Mask = 1;
  static constexpr int MSG_Type_Mask = 15;
  static constexpr int HEADER_LENGTH = 5;

  // A flag keeps its low four bits; the main id, which callers keep within 0 to 255, its low eight. No body gives the
  // bare header.
  static Bytes encode(uint32_t mid, int16_t flag, int16_t mainid, int16_t subid, const std::optional<Bytes>& body = {});
  static Bytes encodeNotify(uint32_t mid, int16_t flag, int16_t mainid, int16_t subid,
                            const std::optional<Bytes>& body = {});

  // Throws DataError for fewer than five bytes, or a type above 4, which has no letter.
  static Message decode(const Bytes& buffer);

  // Big-endian numbers in place; each throws DataError past the end of `bytes`.
  static void writeInt(size_t offset, uint32_t number, Bytes& bytes);
  static void writeShort(size_t offset, uint16_t number, Bytes& bytes);
  static uint16_t readShort(size_t offset, const Bytes& bytes);
  static void writeBytes(const Bytes& source, size_t offset, Bytes& target);
  static size_t byteLength(std::string_view text) { return text.size(); }

  // Routes and their abbreviations; nothing fills them.
  std::map<std::string, uint16_t> dict;
  std::map<uint16_t, std::string> abbrs;

 private:
  static Bytes Compose(MessageType type, uint32_t mid, int16_t flag, int16_t mainid, int16_t subid,
                       const std::optional<Bytes>& body);
};

}  // namespace Tovane
