// Pictures as pixels, at the sizes they were shown at. The least recently used make way when the budget is spent.
#pragma once

#include <unordered_map>

#include "platform/render/Picture.h"

namespace Tovane {

struct Raster {
  Bitmap pixels;
  Rect part{0, 0, 1, 1};  // Of the picture's unit square, from its top left corner.
  bool opaque = false;
  int lastUse = 0;
};

class RasterCache {
 public:
  static RasterCache& Current();
  RasterCache();

  // What is asked for from here on stays until the next call, even beyond the budget.
  void BeginFrame() { ++m_Frame; }

  // Of that size, unless it is absurdly large. A picture that cannot be drawn is logged once and comes out blank. A
  // part of the picture, as of a backdrop that reaches beyond the screen, is rasterised on its own at that size.
  const Raster& Exactly(const Picture& picture, Vec2 size, const Rect& part = kWhole);

  // Near enough to that size to pass while it moves.
  const Raster& Roughly(const Picture& picture, Vec2 size);

  size_t Bytes() const { return m_Bytes; }
  int RasterizedCount() const { return m_RasterizedCount; }

 private:
  static constexpr Rect kWhole{0, 0, 1, 1};

  Raster& Add(const Picture& picture, const Rect& part, int width, int height);
  void MakeRoom(size_t bytes);

  std::unordered_multimap<uint64_t, Raster> m_Rasters;  // By fingerprint.
  size_t m_Bytes = 0;
  int m_Frame = 0, m_RasterizedCount = 0;
};

}  // namespace Tovane
