// A font drawn from one picture of its glyphs: a .fnt file of JSON, for texts such as counters that want a look of
// their own.
//
//   {"picture": "Fonts/Digits", "lineHeight": 32, "glyphs": {"0": [0, 0, 20, 32], "1": [20, 0, 14, 32]}}
//
// A glyph is a rectangle of the picture, x and y from its top left corner, in the picture's units; its width is how
// far it moves the next one on. Text in such a font shows at the font's own size.
#pragma once

#include <map>

#include "platform/render/Sprite.h"

namespace Tovane {

class BitmapFont : public Asset {
 public:
  void Describe(Fields& fields) { FIELDS(m_Picture, m_LineHeight, m_Glyphs); }

  const SpritePtr& Picture() const { return m_Picture; }
  float LineHeight() const { return m_LineHeight; }

  // Null for a character that it lacks.
  const Rect* Glyph(std::string_view character) const;

 private:
  SpritePtr m_Picture;
  float m_LineHeight = 0;
  std::map<std::string, Rect, std::less<>> m_Glyphs;
};

}  // namespace Tovane
