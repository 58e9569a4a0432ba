// A text without line feeds, shaped once and then broken into lines at any width. Lengths are in ems.
#pragma once

#include <string>
#include <vector>

#include "platform/text/Fonts.h"

namespace Tovane {

struct Glyph {
  Font font;
  unsigned index = 0;  // 0 for a character that the font lacks.
  int character = 0;   // The first of those that it stands for.
  float advance = 0, offsetX = 0, offsetY = 0;
};

class Paragraph {
 public:
  // The characters from `begin` up to `end`. Spaces at the end add nothing to the width.
  struct Line {
    int begin = 0, end = 0;
    float width = 0;
    bool splitsWord = false;
  };

  Paragraph(std::u32string text, bool bold);

  int Length() const { return static_cast<int>(m_Text.size()); }
  int MissingGlyphs() const;

  // At least one, even for no text. Only a word that is wider than a line is split.
  std::vector<Line> Break(float width) const;

  // From left to right.
  std::vector<Glyph> GlyphsOf(const Line& line) const;

  // The room of the spaces that end the line, where they lie to the left of it.
  float HangingLeft(const Line& line) const;

  bool RunsRightToLeft(int character) const;

 private:
  void Shape(bool bold);
  static bool IsDigit(char32_t character);
  bool IsMultiplierSign(int character) const;
  Line LineBetween(int begin, int end) const;
  int WithoutSpaces(int begin, int end) const;

  std::u32string m_Text;
  std::vector<Glyph> m_Glyphs;     // From left to right, as if on one line.
  std::vector<float> m_WidthUpTo;  // By character, and one more.
  std::vector<bool> m_StartsCluster;
};

}  // namespace Tovane
