/*
 * Cuts a part out of the whole picture, rasterised large enough for the part to fill its pixels.
 */
#include "platform/render/Picture.h"

namespace Tovane {

Bitmap Picture::RasterizePart(const Rect& part, int width, int height) const {
  // A quarter of the width at 100 pixels needs a whole of 400.
  const int wholeWidth = std::max(width, static_cast<int>(std::lround(width / part.width)));
  const int wholeHeight = std::max(height, static_cast<int>(std::lround(height / part.height)));
  const Bitmap whole = Rasterize(wholeWidth, wholeHeight);
  // The clamp keeps rounding from pushing the copied rows past the whole's edge.
  const int left = std::clamp(static_cast<int>(std::lround(part.x * wholeWidth)), 0, wholeWidth - width);
  const int top = std::clamp(static_cast<int>(std::lround(part.y * wholeHeight)), 0, wholeHeight - height);
  Bitmap cut(width, height);
  for (int y = 0; y < height; ++y) std::copy_n(whole.Row(top + y) + left, width, cut.Row(y));
  return cut;
}

}  // namespace Tovane
