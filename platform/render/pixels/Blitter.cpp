/*
 * Turns draw commands into premultiplied pixels on a target. Paint gathers strokes from the front
 * command backwards, stops at one that hides the area, then paints them in the opposite order. A
 * stroke takes its picture row by row from a Sampler, then tints, applies effects and masks, and
 * copies, adds or blends the row onto the target; a command with a mesh goes to MeshPainter
 * instead. Strokes refer to their commands rather than copying them, so the list must outlive the
 * painting.
 */
#include "platform/render/pixels/Blitter.h"

#include <ranges>

#include "platform/base/Reversed.h"
#include "platform/render/pixels/Blending.h"
#include "platform/render/pixels/Sampler.h"

namespace Tovane {
namespace {

constexpr Pixel kUntinted = 0xffffffff;
constexpr float kHoleSoftness = 3;  // In pixels.
constexpr float kSweepHalfWidth = 0.15f, kSweepSlant = 0.2f, kSweepBrightness = 0.6f;

Pixel Greyed(Pixel pixel) {
  // The weights add up to 256, so the shift divides by their sum and white stays 255. Pure red
  // gives 255 * 77 >> 8 = 76. A weighted mean cannot exceed the largest channel, so the result
  // stays a valid premultiplied colour.
  const Pixel grey = ((pixel >> 16 & 255) * 77 + (pixel >> 8 & 255) * 150 + (pixel & 255) * 29) >> 8;
  return (pixel & 0xff000000) | grey * 0x010101;
}

// The band starts and ends just outside the quad.
Pixel Swept(Pixel pixel, Vec2 inSquare, float progress) {
  // At progress 0 the band's middle is at -0.35. The slant shifts a point by at most 0.1, so even
  // the quad's nearest corner is 0.45 away, beyond the half width of 0.15.
  constexpr float kRunUp = kSweepHalfWidth + kSweepSlant;
  const float distance = inSquare.x + (inSquare.y - 0.5f) * kSweepSlant - Lerp(-kRunUp, 1 + kRunUp, progress);
  const float light = Clamp01(1 - std::abs(distance) / kSweepHalfWidth) * kSweepBrightness;
  // The light is white premultiplied by the pixel's own alpha: all four bytes equal that alpha.
  // Plain white would make the transparent parts of the picture show.
  return Mix(pixel, (pixel >> 24) * 0x01010101, static_cast<int>(light * kFullWeight));
}

float Distance(Vec2 a, Vec2 b) {
  const Vec2 away = a - b;
  return std::sqrt(away.x * away.x + away.y * away.y);
}

// How far a point lies outside a rectangle with rounded corners, in pixels; less than 0 inside.
float OutsideRoundedBox(Vec2 point, Vec2 center, Vec2 halfSides, float corner) {
  // A corner larger than the shorter half side would turn the inner rectangle inside out. The half
  // sides must not be negative, which HoleCoverage checks first.
  corner = std::clamp(corner, 0.0f, std::min(halfSides.x, halfSides.y));
  // Measured from the rectangle shrunk by the corner radius. With half sides 50 and 20 and a
  // corner of 10, a point 45, 15 from the centre gives 5, 5, so the result is 7.07 - 10 = -2.93,
  // just inside the rounding. At the centre it is -40, -10, and the result is -20, the way to the
  // nearest side.
  const Vec2 beyond(std::abs(point.x - center.x) - halfSides.x + corner,
                    std::abs(point.y - center.y) - halfSides.y + corner);
  const float outside = Distance(Vec2(std::max(beyond.x, 0.0f), std::max(beyond.y, 0.0f)), {});
  return outside + std::min(std::max(beyond.x, beyond.y), 0.0f) - corner;
}

// What is left of the dark at a point, 0 in the hole and 1 outside it. The shapes are those of GuideHighlightMask:
// none, a square, a circle round the longer side and a rectangle with rounded corners. Outside its edge the hole is
// closed.
float HoleCoverage(const Effect& hole, Vec2 point) {
  enum { kNone, kSquare, kCircle, kRounded };
  const Vec2 half = hole.halfSides;
  const bool open = hole.shape >= kSquare && hole.shape <= kRounded && half.x > 0 && half.y > 0;
  // Without an open hole the dark stays whole. A shape number outside the known ones counts as
  // none.
  if (!open || (hole.clipped && !hole.edge.Contains(point))) return 1;
  const float outside = hole.shape == kCircle
                            ? Distance(point, hole.center) - std::max(half.x, half.y)
                            : OutsideRoundedBox(point, hole.center, half, hole.shape == kRounded ? hole.corner : 0);
  // The soft rim straddles the edge: 0 from 1.5 pixels inside, 0.5 on the edge, 1 from 1.5 pixels
  // outside. In CirclesCoverage the rim lies wholly outside the radius instead.
  return Clamp01(outside / kHoleSoftness + 0.5f);
}

// The dark lets some light through everywhere; in either circle, all of it.
float CirclesCoverage(const Effect& circles, Vec2 point) {
  const auto outside = [&](Vec2 center) { return Clamp01((Distance(point, center) - circles.amount) / kHoleSoftness); };
  // The lesser of the two keeps a point lit when either circle holds it, and adds no dark where
  // they overlap.
  const float dark =
      circles.second ? std::min(outside(circles.center), outside(circles.center2)) : outside(circles.center);
  return dark * (1 - circles.light);
}

float SectorCoverage(const Sector& sector, Vec2 inSquare, Vec2 sides) {
  const Vec2 fromCenter = (inSquare - Vec2(0.5f, 0.5f)) * sides;
  // The y is negated because rows count downwards, so angles run anticlockwise from the right.
  const float half = std::abs(sector.sweep) / 2, angle = std::atan2(-fromCenter.y, fromCenter.x) / kRadiansPerDegree;
  // Degrees left to the nearer side of the sector, negative outside it. The remainder brings the
  // difference within 180 either way, so a sector may cross 0: with start 350 and sweep 40, angle
  // 5 is 5 from the middle and 15 inside. Halving the signed sweep finds the middle for negative
  // sweeps too.
  const float inside = half - std::abs(std::remainder(angle - sector.start - sector.sweep / 2, 360.0f));
  // Angle times radius is the length of the arc, which softens the sides over one pixel at any
  // distance from the centre. A sweep of 0 needs its own case, or the added 0.5 would leave a thin
  // line.
  return half > 0 ? Clamp01(inside * kRadiansPerDegree * fromCenter.Length() + 0.5f) : 0;
}

Pixel Multiplied(Pixel pixel, Color tint) {
  const Color32 by = tint.ToBytes();
  // Adding 127 rounds to the nearest, and 255 times 255 gives 255 again. The division comes before
  // the shift.
  const auto channel = [&](int shift, int weight) { return ((pixel >> shift & 255) * weight + 127) / 255 << shift; };
  // The pixel's colour is premultiplied, so the tint's must be too.
  const int alpha = by.a;
  return channel(24, alpha) | channel(16, by.r * alpha / 255) | channel(8, by.g * alpha / 255) |
         channel(0, by.b * alpha / 255);
}

// Triangles, row by row. A pixel belongs to a triangle when its centre lies inside, or on its upper or left edge, so
// that neighbours sharing an edge paint each pixel once.
class MeshPainter {
 public:
  MeshPainter(const DrawCommand& command, const PixelBox& area)
      : m_Mesh(*command.mesh), m_Box(command.box & area), m_Additive(command.effect.shader == Shader::Additive) {}

  void PaintOn(const PixelRows& target) {
    if (m_Box.Empty()) return;
    // The cache does not evict what was used in the current frame, and this lookup marks the
    // raster as used, so the pointer holds while the triangles are painted. The cache may give a
    // smaller raster than asked for; uv are shares of its actual size, so they still fit.
    if (m_Mesh.picture) m_Pixels = &RasterCache::Current().Exactly(*m_Mesh.picture, m_Mesh.rasterSize).Pixels();
    for (size_t i = 0; i + 2 < m_Mesh.indices.size(); i += 3) {
      PaintTriangle(target, m_Mesh.vertices[m_Mesh.indices[i]], m_Mesh.vertices[m_Mesh.indices[i + 1]],
                    m_Mesh.vertices[m_Mesh.indices[i + 2]]);
    }
  }

 private:
  using Vertex = PixelMesh::Vertex;

  void PaintTriangle(const PixelRows& target, const Vertex& a, const Vertex& b, const Vertex& c) {
    const Vec2 ab = b.position - a.position, ac = c.position - a.position;
    // Twice the area, signed by the winding. The sign cancels out in the weights, so triangles of
    // either winding are painted; those with next to no area would divide by zero.
    const float area = ab.x * ac.y - ab.y * ac.x;
    if (std::abs(area) < 1e-6f) return;
    // From a point to the weights of b and c there.
    const auto weights = [&](Vec2 p) {
      const Vec2 ap = p - a.position;
      // With a at 0,0, b at 10,0 and c at 0,10, the point 2,3 gets 0.2 for b and 0.3 for c, which
      // leaves 0.5 for a.
      return Vec2((ap.x * ac.y - ap.y * ac.x) / area, (ab.x * ap.y - ab.y * ap.x) / area);
    };
    const float top = std::min({a.position.y, b.position.y, c.position.y});
    const float bottom = std::max({a.position.y, b.position.y, c.position.y});
    // The first row whose centre is not above the top. From 2.5 to 5.5 these are rows 2, 3 and 4,
    // so a triangle that begins at 5.5 takes row 5 without overlap.
    const int firstRow = std::max(m_Box.top, static_cast<int>(std::ceil(top - 0.5f)));
    const int endRow = std::min(m_Box.bottom, static_cast<int>(std::ceil(bottom - 0.5f)));
    const std::array<std::pair<Vec2, Vec2>, 3> edges{
        {{a.position, b.position}, {b.position, c.position}, {c.position, a.position}}};
    for (int y = firstRow; y < endRow; ++y) {
      const float centre = y + 0.5f;
      float left = INFINITY, right = -INFINITY;
      for (const auto& [from, to] : edges) {
        // Half open, so a corner exactly on the row's centre is not counted twice along one side.
        // A level edge never crosses, which keeps the division below from being by zero.
        const bool crosses = (from.y <= centre && centre < to.y) || (to.y <= centre && centre < from.y);
        if (!crosses) continue;
        const float x = from.x + (centre - from.y) / (to.y - from.y) * (to.x - from.x);
        left = std::min(left, x), right = std::max(right, x);
      }
      const int firstColumn = std::max(m_Box.left, static_cast<int>(std::ceil(left - 0.5f)));
      const int endColumn = std::min(m_Box.right, static_cast<int>(std::ceil(right - 0.5f)));
      if (firstColumn >= endColumn) continue;

      m_Row.resize(endColumn - firstColumn);
      for (int x = firstColumn; x < endColumn; ++x) {
        const Vec2 w = weights({x + 0.5f, centre});
        const float wa = 1 - w.x - w.y;
        const Color color = a.color * wa + b.color * w.x + c.color * w.y;
        const Pixel picture = m_Pixels ? Sample(a.uv * wa + b.uv * w.x + c.uv * w.y) : 0xffffffff;
        m_Row[x - firstColumn] = Multiplied(picture, color);
      }
      const std::span<Pixel> into(target.Row(y) + firstColumn, m_Row.size());
      m_Additive ? AddRun(into, m_Row.data()) : BlendRun(into, m_Row.data());
    }
  }

  // Between the four nearest pixels; beyond the picture's edge, the edge.
  Pixel Sample(Vec2 uv) const {
    const int width = m_Pixels->Width(), height = m_Pixels->Height();
    // An empty picture must leave before the clamps, whose upper bound would fall below the lower
    // one.
    if (width == 0 || height == 0) return 0;
    // Pixel centres lie at halves: in a picture 4 wide, a uv of 0.5 gives 1.5, midway between
    // pixels 1 and 2.
    const float x = std::clamp(uv.x * width - 0.5f, 0.0f, width - 1.0f);
    const float y = std::clamp(uv.y * height - 0.5f, 0.0f, height - 1.0f);
    const int left = static_cast<int>(x), up = static_cast<int>(y);
    const int right = std::min(left + 1, width - 1), down = std::min(up + 1, height - 1);
    const auto weight = [](float fraction) { return static_cast<uint16_t>(fraction * kFullWeight); };
    return Between(m_Pixels->Row(up)[left], m_Pixels->Row(up)[right], m_Pixels->Row(down)[left],
                   m_Pixels->Row(down)[right], weight(x - left), weight(y - up));
  }

  const PixelMesh& m_Mesh;
  PixelBox m_Box;
  bool m_Additive;
  const Bitmap* m_Pixels = nullptr;
  std::vector<Pixel> m_Row;
};

// One command within one area.
class Stroke {
 public:
  Stroke(const DrawCommand& command, const PixelBox& area)
      : m_Command(command), m_Area(area), m_Sampler(command, area), m_Tint(ToPixel(command.color.ToBytes())) {
    // Masks are sampled within the stroke's own box, because ApplyMasks places their runs in a row
    // of just that width.
    for (const DrawCommand& mask : command.masks) m_Masks.emplace_back(mask, m_Sampler.Box());
    const Shader shader = command.effect.shader;
    // Additive counts as plain since it changes how a row is laid on the target, not the row
    // itself.
    m_IsPlain = command.color == command.bottomColor && !IsSector() && command.masking == Masking::None &&
                (shader == Shader::Default || shader == Shader::Additive);
  }

  bool IsOpaque() const {
    return !m_Command.mesh && m_IsPlain && m_Command.effect.shader == Shader::Default && m_Tint >> 24 == 255 &&
           m_Sampler.IsOpaque();
  }

  bool Hides(const PixelBox& area) const { return m_Sampler.Box() == area && IsOpaque(); }

  void PaintOn(const PixelRows& target) {
    if (m_Command.mesh) return MeshPainter(m_Command, m_Area).PaintOn(target);
    if (m_Sampler.Box().Empty()) return;
    for (int y = m_Sampler.Box().top; y < m_Sampler.Box().bottom; ++y) {
      const Sampler::Run run = m_Sampler.Row(y);
      const std::span<Pixel> into(target.Row(y) + run.left, run.pixels.size());
      const Pixel* pixels = Shaded(run, y);
      // Opaque pixels replace what is there, so the target need not be read.
      if (IsOpaque()) {
        std::copy_n(pixels, into.size(), into.data());
      } else if (m_Command.effect.shader == Shader::Additive) {
        AddRun(into, pixels);
      } else {
        BlendRun(into, pixels);
      }
    }
  }

 private:
  bool IsSector() const { return std::abs(m_Command.sector.sweep) < 360; }

  const Pixel* Shaded(const Sampler::Run& run, int y) {
    // The result points into the sampler's run or into m_Row, and is to be used before the next
    // row is shaded.
    if (m_IsPlain && m_Tint == kUntinted) return run.pixels.data();

    // Every row of a plain rectangle is like its first.
    if (m_IsPlain && m_Sampler.IsOpaque() && !m_Command.picture && !m_Row.empty()) return m_Row.data();

    m_Row.resize(run.pixels.size());
    if (m_Command.color == m_Command.bottomColor) {
      TintRun(m_Row, run.pixels.data(), m_Tint);
    } else {
      // One tint serves the whole row, taken at the middle of its run. The clamp covers rows whose
      // centre falls just outside the square.
      const float down = Clamp01(m_Sampler.InUnitSquare(run.left + m_Row.size() / 2, y).y);
      TintRun(m_Row, run.pixels.data(), ToPixel(Lerp(m_Command.color, m_Command.bottomColor, down).ToBytes()));
    }
    // Effects follow the tint, so the light of a sweep is not tinted, and masks come last, so they
    // cut the finished row.
    if (!m_IsPlain) ApplyEffects(run.left, y);
    if (m_Command.masking != Masking::None) ApplyMasks(run.left, y);
    return m_Row.data();
  }

  void ApplyEffects(int left, int y) {
    const auto change = [&](auto changed) {
      for (int x = left; Pixel & pixel : m_Row) pixel = changed(pixel, x++);
    };
    const Effect& effect = m_Command.effect;
    if (effect.shader == Shader::Grey) {
      change([](Pixel pixel, int) { return Greyed(pixel); });
    } else if (effect.shader == Shader::Sweep) {
      change([&](Pixel pixel, int x) { return Swept(pixel, m_Sampler.InUnitSquare(x, y), effect.amount); });
    } else if ((effect.shader == Shader::Spotlight || effect.shader == Shader::Wipe) && effect.amount > 0) {
      change([&](Pixel pixel, int x) {
        return Fade(pixel,
                    Clamp01((Distance(Vec2(x + 0.5f, y + 0.5f), effect.center) - effect.amount) / kHoleSoftness));
      });
    } else if (effect.shader == Shader::Hole) {
      change([&](Pixel pixel, int x) { return Fade(pixel, HoleCoverage(effect, Vec2(x + 0.5f, y + 0.5f))); });
    } else if (effect.shader == Shader::Circles) {
      change([&](Pixel pixel, int x) { return Fade(pixel, CirclesCoverage(effect, Vec2(x + 0.5f, y + 0.5f))); });
    }
    if (!IsSector()) return;
    change([&](Pixel pixel, int x) {
      return Fade(pixel, SectorCoverage(m_Command.sector, m_Sampler.InUnitSquare(x, y), m_Sampler.Sides()));
    });
  }

  void ApplyMasks(int left, int y) {
    const PixelBox& box = m_Sampler.Box();
    // Cleared for each row, as the masks are blended over one another here. Their joint alpha is
    // the shape, and their colours are ignored.
    m_Shape.assign(box.Width(), 0);
    for (Sampler& mask : m_Masks) {
      const Sampler::Run run = mask.Row(y);
      if (!run.pixels.empty()) BlendRun({&m_Shape[run.left - box.left], run.pixels.size()}, run.pixels.data());
    }
    for (size_t i = 0; i < m_Row.size(); ++i) {
      // The shape starts at the box's left and the row at the run's: with a box from 10 and a run
      // from 14, the row's first pixel looks at place 4.
      const float inside = (m_Shape[left - box.left + i] >> 24) / 255.0f;
      m_Row[i] = Fade(m_Row[i], m_Command.masking == Masking::Inside ? inside : 1 - inside);
    }
  }

  const DrawCommand& m_Command;
  PixelBox m_Area;
  Sampler m_Sampler;
  std::vector<Sampler> m_Masks;
  Pixel m_Tint;
  bool m_IsPlain;  // One tint is all that happens to the picture.
  std::vector<Pixel> m_Row, m_Shape;
};

}  // namespace

Bitmap PixelRows::Copy() const {
  Bitmap copy(width, height);
  // Row by row, since the pitch may differ from the width; the copy has no gaps.
  for (int y = 0; y < height; ++y) std::copy_n(Row(y), width, copy.Row(y));
  return copy;
}

// From the front, so that what lies behind an opaque picture is neither rasterised nor painted.
void Paint(std::span<const DrawCommand> list, const PixelRows& target, const PixelBox& area) {
  std::vector<Stroke> strokes;
  strokes.reserve(list.size());
  for (const DrawCommand& command : Reversed(list)) {
    // The stroke that hides the area is kept before the loop ends, as it is the backmost one to
    // paint. If the third of five commands hides it, strokes are made for the fifth, fourth and
    // third, and painted from the third on.
    if (!(command.box & area).Empty() && strokes.emplace_back(command, area).Hides(area)) break;
  }
  for (Stroke& stroke : Reversed(strokes)) stroke.PaintOn(target);
}

bool Hides(const DrawCommand& command, const PixelBox& area) {
  // These tests need no pixels, so a Stroke, whose sampler may have to rasterise the picture, is
  // made only when they all pass. It then settles the rest, such as a gradient, a sector or
  // transparent pixels in the picture.
  const bool mayHide = !command.mesh && command.box == area && command.masks.empty() && command.color.a >= 1 &&
                       command.bottomColor.a >= 1 && command.effect.shader == Shader::Default;
  return mayHide && Stroke(command, area).Hides(area);
}

}  // namespace Tovane
