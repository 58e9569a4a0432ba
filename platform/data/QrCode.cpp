/*
 * Encodes a text with libqrencode and keeps one flag for each module, row by row, so that the
 * library's own result can be freed at once.
 */
#include "platform/data/QrCode.h"

#include <qrencode.h>

#include "platform/base/LateLibrary.h"
#include "platform/base/Value.h"

namespace Tovane {

// Only the sharing screens draw codes.
QrCode::QrCode(const std::string& text) {
  static LateLibrary library("libqrencode.so.4");
  constexpr int kSmallestThatFits = 0;
  const auto encode = Late<&QRcode_encodeString8bit>(library, "QRcode_encodeString8bit");
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(encode(text.c_str(), kSmallestThatFits, QR_ECLEVEL_L),
                                                             Late<&QRcode_free>(library, "QRcode_free"));
  if (!code) throw DataError("the text does not fit a QR code");
  m_Size = code->width;
  // The library packs several flags into each byte; the lowest bit says whether the module is
  // dark.
  for (int i = 0; i < m_Size * m_Size; ++i) m_Dark.push_back(code->data[i] & 1);
}

}  // namespace Tovane
