/*
 * Draws a white page the size of the image widget, lays the optional picture on it and shows it
 * with a QR code in the lower right corner.
 */
#include "social/sharing/QRCodeDrawDemo.h"

#include "social/sharing/QRCodeHelper.h"

namespace Tovane {

void QRCodeDrawDemo::OnFirstFrame() {
  DrawButton->onClick.Add({this, [this] { DrowQRCode(QRCodeText); }});
}

void QRCodeDrawDemo::DrowQRCode(const std::string& formatStr) {
  using namespace QRCodeHelper;
  constexpr int kInset = 10;
  const Vec2 size = QRCode->GetNode().Size();
  Bitmap page(static_cast<int>(size.x), static_cast<int>(size.y), {255, 255, 255, 255});
  // Without a picture the page simply stays white around the code.
  if (m_TextTest) Paste(page, m_TextTest->Pixels(), kInset, kInset);
  QRCode->SetTexture(GenNestedQRCodeTexture(page, formatStr, QRCodeNestPosEnum::RightBottom, kInset, kInset,
                                            kSmallestSize, kSmallestSize));
}

}  // namespace Tovane
