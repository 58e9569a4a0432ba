/*
 * Renders glyphs as white coverage first and colours them afterwards. PaintGlyphs loads each
 * outline, scales it to pixels and adds it to one stencil for the letters and, if the style has an
 * outline, to a second one that also takes the stroke. The stencils are then painted from back to
 * front: shadow, outline, letters.
 */
#include "platform/text/GlyphPainter.h"

#include <ft2build.h>
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "platform/render/pixels/Blending.h"

namespace Tovane {
namespace {

// FreeType's two fixed-point scales: positions in 64ths of a pixel, matrix entries in 65536ths.
constexpr float kSubpixels = 64, kFixedOne = 65536;

// White shapes on a transparent ground.
class Stencil {
 public:
  Stencil(int width, int height) : m_Shapes(width, height) {}

  void Add(FT_Outline& outline) {
    FT_Raster_Params params{};
    // In direct mode FreeType hands over spans instead of filling a bitmap. The clip box keeps
    // them inside the picture, since AddSpans writes without checking.
    params.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP;
    params.clip_box = {0, 0, m_Shapes.Width(), m_Shapes.Height()};
    params.gray_spans = &AddSpans;
    params.user = &m_Shapes;
    FT_Outline_Render(Fonts::Current().Library(), &outline, &params);
  }

  // The offset is in pixels, y up.
  void PaintOn(Bitmap& target, Color color, int offsetX = 0, int offsetY = 0) const {
    // Only the overlap is painted, and the target must be as large as the stencil. At width 100 an
    // offsetX of 3 copies 97 pixels from column 0 to column 3; -3 copies them from column 3 to
    // column 0.
    std::vector<Pixel> row(std::max(0, target.Width() - std::abs(offsetX)));
    if (row.empty()) return;
    for (int y = std::max(0, -offsetY); y < target.Height() - std::max(0, offsetY); ++y) {
      TintRun(row, m_Shapes.Row(y + offsetY) + std::max(0, -offsetX), ToPixel(color.ToBytes()));
      BlendRun({target.Row(y) + std::max(0, offsetX), row.size()}, row.data());
    }
  }

 private:
  // Coverages add up, so that letters which join leave no seam.
  static void AddSpans(int y, int count, const FT_Span* spans, void* user) {
    Bitmap& shapes = *static_cast<Bitmap*>(user);
    for (const FT_Span& span : std::span(spans, count)) {
      // FreeType counts rows from the bottom, the bitmap from the top: at height 32, y 0 is row
      // 31.
      for (Pixel& pixel : std::span(shapes.Row(shapes.Height() - 1 - y) + span.x, span.len)) {
        // The product puts the coverage in all four bytes, so 128 becomes 0x80808080. Sums stop at
        // 255, or they would spill into the next byte.
        pixel = std::min(255u, (pixel & 255) + span.coverage) * 0x01010101;
      }
    }
  }

  Bitmap m_Shapes;
};

// The band along the outline's edges.
void AddStroke(Stencil& stencil, FT_Outline& outline, float pixels) {
  FT_Library library = Fonts::Current().Library();
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, std::lround(pixels * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);

  FT_UInt points = 0, contours = 0;
  FT_Outline band;
  if (FT_Stroker_ParseOutline(stroker, &outline, false) == 0 &&
      FT_Stroker_GetCounts(stroker, &points, &contours) == 0 && FT_Outline_New(library, points, contours, &band) == 0) {
    // FT_Stroker_Export appends after the points already counted, so the new outline has to start
    // from zero.
    band.n_points = band.n_contours = 0;
    FT_Stroker_Export(stroker, &band);
    stencil.Add(band);
    FT_Outline_Done(library, &band);
  }
  FT_Stroker_Done(stroker);
}

// In the face's own slot, good until its next glyph is loaded. Null for a glyph that is no outline.
FT_Outline* LoadOutline(const PlacedGlyph& glyph, Vec2 pixelsPerEm, Vec2 origin) {
  FT_Face face = glyph.font.face.get();
  if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return nullptr;
  if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return nullptr;

  FT_Outline* outline = &face->glyph->outline;
  if (const FT_Pos extra = std::lround(glyph.font.thickening * Font::kEm)) {
    // Emboldening grows the shape to the right and upwards. A thickening of 0.022 em is 360 units:
    // moving back 180 centres the growth vertically, and 90 centres it in an advance that
    // Paragraph widens by only 180.
    FT_Outline_Embolden(outline, extra);
    FT_Outline_Translate(outline, -extra / 4, -extra / 2);
  }
  const Vec2 scale = pixelsPerEm * (kSubpixels / Font::kEm * kFixedOne);
  const FT_Matrix matrix{std::lround(scale.x), 0, 0, std::lround(scale.y)};
  FT_Outline_Transform(outline, &matrix);
  // This follows the scaling, which would otherwise scale the origin too. Across, 64ths of a pixel
  // are kept; the baseline goes to a whole pixel, so 10.3 becomes 659 across but 640 up.
  FT_Outline_Translate(outline, std::lround(origin.x * kSubpixels), std::lround(origin.y) * std::lround(kSubpixels));
  return outline;
}

}  // namespace

Bitmap PaintGlyphs(std::span<const PlacedGlyph> glyphs, const TextStyle& style, const Rect& view, int width,
                   int height) {
  const Vec2 scale(width / view.width, height / view.height);
  Stencil letters(width, height);
  std::optional<Stencil> outlined;
  if (style.outline > 0) outlined.emplace(width, height);

  for (const PlacedGlyph& glyph : glyphs) {
    FT_Outline* outline = LoadOutline(glyph, scale * style.size, (glyph.origin - view.Min()) * scale);
    if (!outline) continue;
    letters.Add(*outline);
    if (!outlined) continue;
    // The second stencil needs the filled letter as well as its stroke, so that the shadow is
    // solid. Both are added before the next load overwrites the outline.
    outlined->Add(*outline);
    AddStroke(*outlined, *outline, style.outline * scale.y);
  }

  Bitmap pixels(width, height);
  if (const Vec2 shadow = style.shadow * scale; shadow != Vec2()) {
    (outlined ? *outlined : letters).PaintOn(pixels, style.shadowColor, std::lround(shadow.x), std::lround(shadow.y));
  }
  if (outlined) outlined->PaintOn(pixels, style.outlineColor);
  letters.PaintOn(pixels, style.color);
  return pixels;
}

}  // namespace Tovane
