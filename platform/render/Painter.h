// What a Drawable draws with. Coordinates are those of its node, y up; the scope's alpha and clip apply by themselves.
//
//   painter.Draw({.picture = m_Sprite, .rect = GetNode().LocalRect(), .color = m_Color, .fit = Fit::Sliced});
#pragma once

#include <optional>
#include <span>

#include "platform/base/Enum.h"
#include "platform/render/Picture.h"

namespace Tovane {

class Material;
class TextLayout;

// How a picture fills a rectangle of another size. Sliced stretches only what lies inside the border; Tiled repeats it.
NAMED_ENUM(Fit, Stretch, Sliced, Tiled);

// Where a quad shows, with regard to the scene's sprite masks.
NAMED_ENUM(Masking, None, Inside, Outside);

// A slice of pie around a quad's centre, in degrees from the x axis. A negative sweep runs clockwise.
struct Sector {
  float start = 0, sweep = 360;
  friend bool operator==(const Sector&, const Sector&) = default;
};

struct Quad {
  PicturePtr picture;  // Without one, the rectangle is filled with the colour.
  Rect rect;           // A negative width or height mirrors the picture.
  Color color;         // Multiplies the picture's.
  Fit fit = Fit::Stretch;
  float unit = 1;  // The length of one of the picture's units, for borders and tiles.

  Rect part{0, 0, 1, 1};             // Only this much is shown, in fractions of `rect` from its lower left corner.
  Sector sector;                     // And only this.
  std::optional<Color> bottomColor;  // Makes `color` that of the top edge, with a gradient between them.

  // For a picture that joins its neighbours on a grid: the size of the cell at its centre. No seam shows between them.
  Vec2 cell;

  Affine transform;  // From the coordinates of `rect` to the node's.
  const Material* material = nullptr;
  Masking masking = Masking::None;
  bool fleeting = false;  // It never rests at one size, as a particle: any pixels of about the right size will do.
};

// A corner of a triangle: where it lies, where it takes the picture from (0,0 at the picture's lower left corner, 1,1
// at its upper right), and its colour, which multiplies the picture's.
struct MeshVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
  friend bool operator==(const MeshVertex&, const MeshVertex&) = default;
};

// Triangles of a picture, three indices into the vertices each. They have hard edges, and where two share an edge no
// pixel is painted twice.
struct Triangles {
  PicturePtr picture;  // Without one, the vertices' colours alone.
  std::span<const MeshVertex> vertices;
  std::span<const int> indices;
  Color color;                         // Multiplies the vertices'.
  Affine transform;                    // From the vertices' coordinates to the node's.
  const Material* material = nullptr;  // Only its clip rectangle and whether it adds light count.
};

class Painter {
 public:
  virtual void Draw(const Quad& quad) = 0;
  virtual void DrawTriangles(const Triangles&) {}

  // False when all of the rectangle is clipped or off screen, so that work on what lies in it can be saved.
  virtual bool Sees(const Rect& rect) const = 0;

  // `box` has the size that the text was laid out for. The tint multiplies its colours, outline and shadow included.
  void DrawText(const std::shared_ptr<const TextLayout>& text, const Rect& box, Color tint = {});

 protected:
  ~Painter() = default;
};

}  // namespace Tovane
