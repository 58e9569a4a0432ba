// Pictures as pixels, at the sizes they were shown at. The least recently used make way when the budget is spent.
#pragma once

#include <unordered_map>

#include "platform/render/Picture.h"

namespace Tovane {

struct Raster {
  Bitmap pixels;
  bool opaque = false;
  int lastUse = 0;
};

class RasterCache {
 public:
  static RasterCache& Current();

  // What is asked for from here on stays until the next call, even beyond the budget.
  void BeginFrame() { ++m_Frame; }

  // Of that size, unless it is absurdly large. A picture that cannot be drawn is logged once and comes out blank.
  const Raster& Exactly(const Picture& picture, Vec2 size);

  // Near enough to that size to pass while it moves.
  const Raster& Roughly(const Picture& picture, Vec2 size);

  size_t Bytes() const { return m_Bytes; }
  int RasterizedCount() const { return m_RasterizedCount; }

 private:
  Raster& Add(const Picture& picture, int width, int height);
  void MakeRoom(size_t bytes);

  std::unordered_multimap<uint64_t, Raster> m_Rasters;  // By fingerprint.
  size_t m_Bytes = 0;
  int m_Frame = 0, m_RasterizedCount = 0;
};

}  // namespace Tovane
