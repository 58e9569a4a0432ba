/*
 * Shapes a text once and answers questions about widths, lines and directions from the result. The
 * constructor has Shape fill the glyphs in visual order, then derives a running width by
 * character, so that Break can measure any stretch with one subtraction. As lengths are in ems,
 * the same shaping serves every font size. GlyphsOf and HangingLeft take the lines that Break
 * returns.
 */
#include "platform/text/Paragraph.h"

#include <raqm.h>

#include <numeric>

#include "platform/text/Scripts.h"

namespace Tovane {

Paragraph::Paragraph(std::u32string text, bool bold)
    : m_Text(std::move(text)), m_WidthUpTo(m_Text.size() + 1), m_StartsCluster(m_Text.size()) {
  // Control characters become spaces one for one, so indexes into the text still hold.
  std::ranges::replace_if(
      m_Text, [](char32_t character) { return character < ' '; }, ' ');
  if (!m_Text.empty()) Shape(bold);
  for (const Glyph& glyph : m_Glyphs) {
    m_WidthUpTo[glyph.character + 1] += glyph.advance;
    m_StartsCluster[glyph.character] = true;
  }
  // Turns single advances into sums: 0.5, 0.6 and 0.4 become 0, 0.5, 1.1, 1.5, and characters 1 to
  // 3 measure 1.5 - 0.5 = 1. A cluster's whole advance lies with its first character; the others
  // add nothing.
  std::partial_sum(m_WidthUpTo.begin(), m_WidthUpTo.end(), m_WidthUpTo.begin());
}

void Paragraph::Shape(bool bold) {
  const std::vector<const Font*> fonts = Fonts::Current().Choose(m_Text, bold);

  // A cursor could not stand inside an "fi", so a non-joiner follows each "f". (raqm leaks a font feature.) A
  // multiplier is isolated from the text around it, so that it reads "×3" in a right-to-left text too.
  constexpr uint32_t kNonJoiner = 0x200C, kLeftToRightIsolate = 0x2066, kEndOfIsolate = 0x2069;
  std::vector<uint32_t> characters;
  std::vector<int> places;  // Of each of those in the text.
  // `places` leads from the extended text back to the original. "f×3" becomes f, non-joiner,
  // isolate, ×, 3, end of isolate, with places 0, 0, 1, 1, 2, 2.
  for (int i = 0, multiplierEnd = -1; i < Length(); ++i) {
    if (IsMultiplierSign(i)) {
      characters.push_back(kLeftToRightIsolate);
      for (multiplierEnd = i + 1; multiplierEnd < Length() && IsDigit(m_Text[multiplierEnd]);) ++multiplierEnd;
    }
    characters.push_back(m_Text[i]);
    if (m_Text[i] == 'f') characters.push_back(kNonJoiner);
    if (i + 1 == multiplierEnd) characters.push_back(kEndOfIsolate);
    places.resize(characters.size(), i);
  }

  const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), &raqm_destroy);
  raqm_set_text(shaper.get(), characters.data(), characters.size());
  for (size_t i = 0; i < places.size(); ++i) {
    // An inserted character takes the font of the one it was added for, so it does not cause a
    // change of font.
    raqm_set_freetype_face_range(shaper.get(), fonts[places[i]]->face.get(), i, 1);
  }
  // The painter loads glyphs unhinted too, so these advances fit the shapes that it draws.
  raqm_set_freetype_load_flags(shaper.get(), FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP);
  if (!raqm_layout(shaper.get())) throw std::runtime_error("A text cannot be shaped.");

  size_t count = 0;
  const raqm_glyph_t* shaped = raqm_get_glyphs(shaper.get(), &count);
  for (const raqm_glyph_t& glyph : std::span(shaped, count)) {
    const uint32_t character = characters.at(glyph.cluster);
    if (character == kLeftToRightIsolate || character == kEndOfIsolate) continue;  // Invisible, and no cluster's edge.
    const int place = places.at(glyph.cluster);
    const Font& font = *fonts[place];
    const Font* own = *std::ranges::find(fonts, glyph.ftface, [](const Font* each) { return each->face.get(); });
    // Makes room for the thickened strokes, 0.011 em for a thickening of 0.022. Marks without an
    // advance stay at zero, or they would push the next letter away.
    const float advance = glyph.x_advance / Font::kEm + (glyph.x_advance > 0 ? font.thickening / 2 : 0);
    m_Glyphs.push_back({*own, glyph.index, place, advance, glyph.x_offset / Font::kEm, glyph.y_offset / Font::kEm});
  }
}

int Paragraph::MissingGlyphs() const { return static_cast<int>(std::ranges::count(m_Glyphs, 0u, &Glyph::index)); }

int Paragraph::WithoutSpaces(int begin, int end) const {
  while (end > begin && IsSpace(m_Text[end - 1])) --end;
  return end;
}

Paragraph::Line Paragraph::LineBetween(int begin, int end) const {
  return {begin, end, m_WidthUpTo[WithoutSpaces(begin, end)] - m_WidthUpTo[begin]};
}

std::vector<Paragraph::Line> Paragraph::Break(float width) const {
  if (const Line whole = LineBetween(0, Length()); whole.width <= width) return {whole};

  const std::vector<bool> mayStart = FindLineStarts(m_Text);
  std::vector<Line> lines;
  int begin = 0, lastWord = 0;
  for (int i = 1; i < Length(); ++i) {
    if (!m_StartsCluster[i]) continue;
    if (mayStart[i]) lastWord = i;
    // Spaces never force a break, since they may hang over the end. With characters one em wide
    // and a width of 3, "aa bb" overflows at its first b and breaks before it, where lastWord
    // stands. If no word began after `begin`, the word is split at i instead. The loop repeats
    // while the part carried over is still too wide, and `i > begin` leaves at least one cluster
    // on each line.
    while (i > begin && !IsSpace(m_Text[i]) && LineBetween(begin, i + 1).width > width) {
      const bool splitsWord = lastWord <= begin;
      lines.push_back(LineBetween(begin, splitsWord ? i : lastWord));
      lines.back().splitsWord = splitsWord;
      begin = lines.back().end;
    }
  }
  lines.push_back(LineBetween(begin, Length()));
  return lines;
}

std::vector<Glyph> Paragraph::GlyphsOf(const Line& line) const {
  std::vector<Glyph> glyphs;
  std::ranges::copy_if(m_Glyphs, std::back_inserter(glyphs),
                       [&](const Glyph& glyph) { return glyph.character >= line.begin && glyph.character < line.end; });
  return glyphs;
}

float Paragraph::HangingLeft(const Line& line) const {
  const int inkEnd = WithoutSpaces(line.begin, line.end);
  float room = 0;
  // Glyphs come from left to right, so whatever precedes the first inked one is trailing space on
  // the left, as in Arabic. A line that starts with ink gives 0, and so does one of spaces alone.
  for (const Glyph& glyph : m_Glyphs) {
    if (glyph.character < line.begin || glyph.character >= line.end) continue;
    if (glyph.character < inkEnd) return room;
    room += glyph.advance;
  }
  return 0;
}

bool Paragraph::IsDigit(char32_t character) { return character >= '0' && character <= '9'; }

bool Paragraph::IsMultiplierSign(int character) const {
  return m_Text[character] == U'×' && character + 1 < Length() && IsDigit(m_Text[character + 1]);
}

// A space or a sign takes the direction of the last letter before it; a number and a multiplier run left to right.
bool Paragraph::RunsRightToLeft(int character) const {
  // The search starts at the character itself; with no letter or digit up to the start of the
  // text, the answer is left to right.
  for (int i = character; i >= 0; --i) {
    if (IsDigit(m_Text[i]) || IsMultiplierSign(i)) return false;
    if (ScriptOf(m_Text[i]) != Script::Other) return ScriptOf(m_Text[i]) == Script::Arabic;
  }
  return false;
}

}  // namespace Tovane
