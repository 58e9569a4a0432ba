#include "platform/data/QrCode.h"

#include <qrencode.h>

#include "platform/base/Value.h"

namespace Tovane {

QrCode::QrCode(const std::string& text) {
  constexpr int kSmallestThatFits = 0;
  const std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
      QRcode_encodeString8bit(text.c_str(), kSmallestThatFits, QR_ECLEVEL_L), &QRcode_free);
  if (!code) throw DataError("the text does not fit a QR code");
  m_Size = code->width;
  for (int i = 0; i < m_Size * m_Size; ++i) m_Dark.push_back(code->data[i] & 1);
}

}  // namespace Tovane
