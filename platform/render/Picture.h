// Whatever can be turned into pixels at any size: a sprite or a laid-out text. A picture never changes.
#pragma once

#include <functional>
#include <memory>

#include "platform/render/Bitmap.h"

namespace Tovane {

// Interface units to a world unit.
inline constexpr float kUnitsPerWorldUnit = 100;

// The edges of a nine-slice picture that keep their thickness, in interface units.
struct Border {
  float left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const Border&, const Border&) = default;
};

class Picture {
 public:
  virtual ~Picture() = default;

  // In interface units.
  Vec2 Size() const { return m_Size; }
  const Border& GetBorder() const { return m_Border; }
  bool HasBorder() const { return m_Border != Border(); }

  // Follows from the content alone, so a picture that is unloaded and loaded again finds its pixels still cached.
  uint64_t Fingerprint() const { return m_Fingerprint; }

  virtual Bitmap Rasterize(int width, int height) const = 0;

  // That part of the unit square (0,0 at the top left corner), filling exactly that many pixels. The whole picture is
  // rasterised and the part cut out, unless a picture can draw its parts on their own.
  virtual Bitmap RasterizePart(const Rect& part, int width, int height) const;

  // The same work, holding all it needs, for a picture whose drawing may run on another thread; none for one that must
  // be drawn where it is asked for.
  using Drawing = std::function<Bitmap()>;
  virtual Drawing DrawingOfPart(const Rect&, int, int) const { return nullptr; }

  // Of a picture whose pixels may be kept in a file: what tells whether the file holds them at that size now, so that
  // they come back sooner than they are drawn. None for others.
  using FileCheck = std::function<bool()>;
  virtual FileCheck KeptAsPixels(const Rect&, int, int) const { return nullptr; }

 protected:
  Vec2 m_Size;
  Border m_Border;
  uint64_t m_Fingerprint = 0;
};

using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace Tovane
