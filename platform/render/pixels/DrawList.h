// A picture of the scene before it has pixels: quads from back to front, in pixels from the top left corner. Two lists
// that are equal give the same picture, which is how frames that change nothing are skipped.
#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Painter.h"

namespace Tovane {

// The pixels from left, top up to but not including right, bottom.
struct PixelBox {
  int left = 0, top = 0, right = 0, bottom = 0;

  // Every pixel that the rectangle touches, and those whose centres it holds.
  static PixelBox Touching(const Rect& rect);
  static PixelBox Within(const Rect& rect);

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool Empty() const { return right <= left || bottom <= top; }

  friend PixelBox operator&(const PixelBox& a, const PixelBox& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
  }
  friend PixelBox operator|(const PixelBox& a, const PixelBox& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
  }
  friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

// A material, boiled down.
struct Effect {
  Shader shader = Shader::Default;
  Vec2 center;       // Of a hole, or of the first circle.
  float amount = 0;  // The hole's radius, or how far across the quad a sweep is.

  // Of a shaped hole: its shape's number, half sides and the radius of its rounded corners; where it may open.
  int shape = 0;
  Vec2 halfSides;
  float corner = 0;
  bool clipped = false;
  Rect edge;
  // Of two circles: the second one's centre, and the share of light that the dark lets through.
  bool second = false;
  Vec2 center2;
  float light = 0;

  friend bool operator==(const Effect&, const Effect&) = default;
};

// Triangles in pixels, compared by what they hold.
struct PixelMesh {
  struct Vertex {
    Vec2 position, uv;  // The uv from the picture's top left corner.
    Color color;
    friend bool operator==(const Vertex&, const Vertex&) = default;
  };

  PicturePtr picture;
  Vec2 rasterSize;  // The pixels that the picture is drawn at.
  std::vector<Vertex> vertices;
  std::vector<int> indices;
  friend bool operator==(const PixelMesh&, const PixelMesh&) = default;
};

class SharedMesh {
 public:
  SharedMesh() = default;
  explicit SharedMesh(PixelMesh mesh) : m_Mesh(std::make_shared<const PixelMesh>(std::move(mesh))) {}
  explicit operator bool() const { return m_Mesh != nullptr; }
  const PixelMesh& operator*() const { return *m_Mesh; }
  const PixelMesh* operator->() const { return m_Mesh.get(); }
  friend bool operator==(const SharedMesh& a, const SharedMesh& b) {
    return a.m_Mesh == b.m_Mesh || (a.m_Mesh && b.m_Mesh && *a.m_Mesh == *b.m_Mesh);
  }

 private:
  std::shared_ptr<const PixelMesh> m_Mesh;
};

struct DrawCommand {
  PicturePtr picture;
  Affine toPixels;  // From the unit square, whose 0,0 is the picture's top left corner.
  Vec2 scale;       // Pixels to one of the picture's units.
  Vec2 cell;        // See Quad::cell; in pixels.
  Fit fit = Fit::Stretch;
  Color color, bottomColor;
  Rect part{0, 0, 1, 1};  // Of the unit square.
  Sector sector;
  Effect effect;
  Masking masking = Masking::None;
  std::vector<DrawCommand> masks;
  PixelBox box;     // It paints nothing outside this.
  SharedMesh mesh;  // In place of the picture: triangles, which paint only where they lie.

  // A picture at rest gets pixels of its exact size and is laid on whole pixels. One that grows or shrinks makes do
  // with what is cached, and moves smoothly between pixels.
  bool atRest = true;

  friend bool operator==(const DrawCommand&, const DrawCommand&) = default;
};

using DrawList = std::vector<DrawCommand>;

// Boxes that do not overlap and hold every pixel in which the two lists' pictures may differ. Of two lists of one
// length, also the places at which they differ.
std::vector<PixelBox> Difference(const DrawList& before, const DrawList& after, std::vector<size_t>* changed = nullptr);

}  // namespace Tovane
