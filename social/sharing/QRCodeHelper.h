// QR codes as pictures: black modules of a whole number of pixels each, centred on white.
#pragma once

#include <optional>
#include <string>

#include "platform/render/Sprite.h"

namespace Tovane::QRCodeHelper {

inline constexpr int kSmallestSize = 256;

enum class QRCodeNestPosEnum { LeftBottom, RightBottom };

struct EncodingOptions {
  int margin = 1;  // The least white border, in modules.
};

// Throws DataError on a text that fits no code of that size.
Bitmap Draw(const std::string& text, int width, int height, EncodingOptions options = {});

// Refuses a side below kSmallestSize, with a line in the log.
std::optional<Bitmap> GenQRCodeTexture(const std::string& formatStr, int width, int height,
                                       EncodingOptions options = {});

// An opaque copy of `source` with a code in one of its lower corners; with none where the size is refused.
SpritePtr GenNestedQRCodeTexture(const Bitmap& source, const std::string& formatStr, QRCodeNestPosEnum position,
                                 int offsetX, int offsetY, int width, int height, EncodingOptions options = {});

// Opaquely, with its top left corner there. What does not fit is left out.
void Paste(Bitmap& target, const Bitmap& picture, int left, int top);

}  // namespace Tovane::QRCodeHelper
