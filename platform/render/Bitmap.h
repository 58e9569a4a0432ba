// Pixels in memory, top row first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace Tovane {

// 0xAARRGGBB, with the colour already multiplied by the alpha, so that filtering leaves no dark fringes.
using Pixel = uint32_t;

Pixel ToPixel(Color32 color);
Color32 ToColor(Pixel pixel);

class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

  // Throws DataError.
  static Bitmap FromPng(std::string_view bytes);
  std::string ToPng() const;

  // Without the alpha channel. Throws DataError.
  static Bitmap FromJpeg(std::string_view bytes);
  std::string ToJpeg(int quality = 90) const;

  // Draws an SVG at the size that its root gives. Throws DataError.
  static Bitmap FromSvg(std::string_view text);

  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  size_t Bytes() const { return m_Pixels.size() * sizeof(Pixel); }

  // Both throw std::out_of_range outside the bitmap.
  Color32 At(int x, int y) const { return ToColor(m_Pixels[IndexOf(x, y)]); }
  void Set(int x, int y, Color32 color) { m_Pixels[IndexOf(x, y)] = ToPixel(color); }

  Pixel* Row(int y) { return m_Pixels.data() + static_cast<size_t>(y) * m_Width; }
  const Pixel* Row(int y) const { return m_Pixels.data() + static_cast<size_t>(y) * m_Width; }

  // Each new pixel is the average of the area that it covers: smooth when shrinking, crisp when enlarging.
  Bitmap Resized(int width, int height) const;

  // The part within those bounds that lies inside this one.
  Bitmap Cropped(int left, int top, int width, int height) const;

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  size_t IndexOf(int x, int y) const;

  int m_Width = 0, m_Height = 0;
  std::vector<Pixel> m_Pixels;
};

}  // namespace Tovane
