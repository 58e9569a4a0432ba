/*
 * Turns text into a black and white bitmap and can set that into a corner of another picture.
 * GenQRCodeTexture adds a size check in front of Draw, and GenNestedQRCodeTexture pastes its
 * result over a copy of the source.
 */
#include "social/sharing/QRCodeHelper.h"

#include "core/log/Log.h"
#include "platform/data/QrCode.h"

namespace Tovane::QRCodeHelper {
namespace {

constexpr Color32 kBlack{0, 0, 0, 255}, kWhite{255, 255, 255, 255};

}  // namespace

Bitmap Draw(const std::string& text, int width, int height, EncodingOptions options) {
  const QrCode code(text);
  // Integer division keeps modules whole. A code of 21 modules with a margin of 1 in 256 pixels
  // gets 256 / 23 = 11 pixels a module. A negative margin counts as none.
  const int module = std::min(width, height) / (code.Size() + 2 * std::max(options.margin, 0));
  if (module < 1) throw DataError("the QR code does not fit its picture");

  // The remainder of the division widens the border: 21 modules of 11 pixels make 231, so the code
  // starts at (256 - 231) / 2 = 12.
  const int side = code.Size() * module, left = (width - side) / 2, top = (height - side) / 2;
  Bitmap picture(width, height, kWhite);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      if (code.IsDark(x / module, y / module)) picture.Set(left + x, top + y, kBlack);
    }
  }
  return picture;
}

std::optional<Bitmap> GenQRCodeTexture(const std::string& formatStr, int width, int height, EncodingOptions options) {
  if (std::min(width, height) >= kSmallestSize) return Draw(formatStr, width, height, options);
  Log::e("二维码分辨率不可低于256");
  return std::nullopt;
}

SpritePtr GenNestedQRCodeTexture(const Bitmap& source, const std::string& formatStr, QRCodeNestPosEnum position,
                                 int offsetX, int offsetY, int width, int height, EncodingOptions options) {
  Bitmap picture(source.Width(), source.Height());
  Paste(picture, source, 0, 0);
  if (const std::optional<Bitmap> code = GenQRCodeTexture(formatStr, width, height, options)) {
    // The offset runs inwards from the chosen side. In a picture 1000 wide, a code of 256 with an
    // offset of 10 starts at 10 on the left or 734 on the right.
    const int left = position == QRCodeNestPosEnum::LeftBottom ? offsetX : picture.Width() - width - offsetX;
    Paste(picture, *code, left, picture.Height() - height - offsetY);
  }
  return Sprite::FromPixels(std::move(picture));
}

void Paste(Bitmap& target, const Bitmap& picture, int left, int top) {
  const int right = std::min(left + picture.Width(), target.Width());
  const int bottom = std::min(top + picture.Height(), target.Height());
  // Starting at zero skips what lies above or left of the target: with `left` at -5, column 0
  // shows the picture's column 5.
  for (int y = std::max(top, 0); y < bottom; ++y) {
    for (int x = std::max(left, 0); x < right; ++x) {
      const Color32 color = picture.At(x - left, y - top);
      target.Set(x, y, {color.r, color.g, color.b, 255});
    }
  }
}

}  // namespace Tovane::QRCodeHelper
