// Turns placed glyphs into pixels, with their outline and shadow.
#pragma once

#include <span>

#include "platform/text/Paragraph.h"
#include "platform/text/TextLayout.h"

namespace Tovane {

struct PlacedGlyph {
  Font font;
  unsigned index = 0;
  Vec2 origin;  // On the baseline.
};

// Draws `view`, which is in the glyphs' coordinates, at that many pixels. The style's size is the font's.
Bitmap PaintGlyphs(std::span<const PlacedGlyph> glyphs, const TextStyle& style, const Rect& view, int width,
                   int height);

}  // namespace Tovane
