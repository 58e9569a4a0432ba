// Carries out draw commands. All drawing is done here, on the processor: it looks the same in a window and without one,
// needs no graphics driver, and costs none of a driver's memory or start-up time.
#pragma once

#include <span>

#include "platform/render/Bitmap.h"
#include "platform/render/pixels/DrawList.h"

namespace Tovane {

// Rows of pixels to paint on, a bitmap's or someone else's, as a window's surface: each row `pitch` pixels on from the
// last.
struct PixelRows {
  Pixel* pixels = nullptr;
  int width = 0, height = 0;
  ptrdiff_t pitch = 0;

  static PixelRows Over(Bitmap& bitmap) { return {bitmap.Row(0), bitmap.Width(), bitmap.Height(), bitmap.Width()}; }

  Pixel* Row(int y) const { return pixels + y * pitch; }
  PixelBox Whole() const { return {0, 0, width, height}; }
  Bitmap Copy() const;

  friend bool operator==(const PixelRows&, const PixelRows&) = default;
};

// Paints the list over what the target holds, within an area that lies inside it.
void Paint(std::span<const DrawCommand> list, const PixelRows& target, const PixelBox& area);

// Whether the command paints every pixel of the area, opaquely. It may rasterise the command's picture to find out.
bool Hides(const DrawCommand& command, const PixelBox& area);

}  // namespace Tovane
