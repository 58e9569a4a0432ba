// Pictures as pixels, at the sizes they were shown at. The least recently used make way when the budget is spent.
#pragma once

#include <future>
#include <unordered_map>

#include "platform/render/Picture.h"

namespace Tovane {

// Pixels that may still be on their way: an SVG is drawn on a thread of its own from the moment it is asked for, so
// that the pictures a frame needs are drawn side by side while the frame goes on to ask for the rest.
class Raster {
 public:
  Raster(int width, int height, const Rect& part, int lastUse)
      : width(width), height(height), part(part), lastUse(lastUse) {}
  Raster(const Raster&) = delete;
  ~Raster() {
    if (m_Drawing.valid()) m_Drawing.wait();  // Before the pixels that it writes go.
  }

  // They wait for the drawing. One that failed is logged here, on the painting thread, and comes out blank.
  const Bitmap& Pixels() const;
  bool IsOpaque() const;

  size_t Bytes() const { return sizeof(Pixel) * width * height; }

  const int width, height;
  const Rect part;  // Of the picture's unit square, from its top left corner.
  int lastUse;
  Picture::FileCheck keptAsPixels;  // Whether its pixels come back from a file.

 private:
  friend class RasterCache;
  void Finish() const;
  void Settle() const;  // Once drawn.

  mutable std::future<void> m_Drawing;
  mutable std::exception_ptr m_Failure;
  mutable Bitmap m_Pixels;
  mutable bool m_Opaque = false;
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

  // Pixels that the painting keeps of its own, which count in the budget too.
  void Hold(size_t bytes);
  void Release(size_t bytes) { m_Bytes -= std::min(bytes, m_Bytes); }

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
