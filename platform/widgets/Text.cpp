/*
 * Lays out its string when asked and draws it as a text layout or, with a bitmap font, as textured
 * triangles. Of the three kept layouts one is for showing, and the other two measure the text
 * without wrapping and at the node's width. PreferredSize supplies Box along an axis on which the
 * node has no size, and Box in turn places both kinds of painting.
 */
#include "platform/widgets/Text.h"

#include "platform/base/Strings.h"

namespace Tovane {
namespace {

constexpr float kSmallestShare = 0.5f;  // Of the font size, unless the text sets a least size.

// A box of exactly the lines' size could make them wrap or shrink over a rounding error.
float WithRoomToSpare(float length) { return length > 0 ? std::ceil(length) + 1 : 0; }

}  // namespace

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  FIELDS(m_Text, m_Align, m_MinSize);
  OPTIONAL_FIELDS(m_Font);
  // The binding must name every member of TextStyle, so a new member has to be added here too.
  // minSize, align, valign and color are not described, because Style() sets them from elsewhere.
  auto& [size, minSize, bold, wrap, align, valign, lineSpacing, color, outline, outlineColor, shadow, shadowColor] =
      m_Style;
  FIELDS(size, bold, wrap, lineSpacing, outline, outlineColor, shadow, shadowColor);
}

void Text::SetText(std::string text) {
  if (text == m_Text) return;
  m_Text = std::move(text);
  Changes::Note(*this);
  // The kept layouts do not compare the text, so without this they would go on returning the old
  // one.
  for (KeptLayout* kept : {&m_Shown, &m_Unwrapped, &m_Wrapped}) kept->Forget();
}

void Text::SetOutline(float width, Color color) {
  Changes::Set(*this, m_Style.outline, width);
  Changes::Set(*this, m_Style.outlineColor, color);
}

TextStyle Text::Style() const {
  TextStyle style = m_Style;
  style.minSize = m_MinSize.value_or(style.size * kSmallestShare);
  // Alignment counts through a grid of three by three, row by row: 5 is 2 across and 1 down. Its
  // order must stay so.
  style.align = static_cast<TextAlign>(static_cast<int>(m_Align) % 3);
  style.valign = static_cast<TextVAlign>(static_cast<int>(m_Align) / 3);
  // Paint brings the alpha in through the tint, so a fade does not change the style and force a
  // new layout.
  style.color = GetColor().WithAlpha(1);
  return style;
}

Vec2 Text::PreferredSize() const {
  constexpr float kAny = TextLayout::kUnbounded;
  TextStyle style = m_Style;
  style.align = TextAlign::Left;
  style.valign = TextVAlign::Top;
  Vec2 size = m_Unwrapped.For(m_Text, style, {kAny, kAny})->Extent();
  const float width = GetNode().Size().x;
  // Only the height comes from the wrapped layout. Text 300 wide on a node 200 wide still prefers
  // a width of 301.
  if (width > 0 && width < size.x) size.y = m_Wrapped.For(m_Text, style, {width, kAny})->Extent().y;
  return {WithRoomToSpare(size.x), WithRoomToSpare(size.y)};
}

Rect Text::Box() const {
  Vec2 size = GetNode().Size();
  if (size.x <= 0) size.x = PreferredSize().x;
  if (size.y <= 0) size.y = PreferredSize().y;
  return Aligned(size, {}, GetNode().Pivot());
}

// With a margin for outlines, shadows and an overflowing line.
Rect Text::Reach() const {
  const Rect box = Box();
  // At a font size of 20 this adds 80 to the width and to the height.
  return Rect::Around(box.Center(), box.Size() + Vec2(4, 4) * m_Style.size);
}

void Text::Paint(Painter& painter, Color tint) {
  if (m_Text.empty()) return;
  if (m_Font) return PaintInBitmapFont(painter, tint);
  painter.DrawText(Lines(), Box(), tint.WithAlpha(Alpha()));
}

// Line by line, each glyph as two triangles of the font's picture. A character that the font lacks takes no room.
void Text::PaintInBitmapFont(Painter& painter, Color tint) const {
  const BitmapFont& font = *m_Font;
  // Only a newline breaks a line in this font; nothing is wrapped or shrunk to the box.
  if (!font.Picture() || font.LineHeight() <= 0) return;
  const Vec2 sheet = font.Picture()->Size();
  // Starts with one line, so that back() is valid before any newline.
  std::vector<std::vector<const Rect*>> lines(1);
  for (const char32_t character : DecodeUtf8(m_Text)) {
    if (character == U'\n') {
      lines.emplace_back();
    } else if (const Rect* glyph = font.Glyph(EncodeUtf8(std::u32string(1, character)))) {
      lines.back().push_back(glyph);
    }
  }
  const Rect box = Box();
  const int across = static_cast<int>(m_Align) % 3, down = static_cast<int>(m_Align) / 3;
  const float height = font.LineHeight() * lines.size();
  // The spare height is shared out by the row: with 60 to spare, the text starts 0, 30 or 60 below
  // the top of the box.
  float top = box.Max().y - (box.height - height) * down / 2;

  std::vector<MeshVertex> vertices;
  std::vector<int> indices;
  const Color color = GetColor() * tint;
  for (const auto& line : lines) {
    float width = 0;
    for (const Rect* glyph : line) width += glyph->width;
    float x = box.x + (box.width - width) * across / 2;
    for (const Rect* glyph : line) {
      // Glyph rectangles count down from the top of the picture and texture coordinates up from
      // the bottom. A glyph at y 0, 32 high on a sheet of 128, starts at 1 - 32 / 128 = 0.75.
      const Rect uv{glyph->x / sheet.x, 1 - glyph->Max().y / sheet.y, glyph->width / sheet.x, glyph->height / sheet.y};
      const Rect place{x, top - glyph->height, glyph->width, glyph->height};
      const int first = static_cast<int>(vertices.size());
      for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        vertices.push_back({place.Min() + place.Size() * corner, uv.Min() + uv.Size() * corner, color});
      }
      indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
      x += glyph->width;
    }
    top -= font.LineHeight();
  }
  painter.DrawTriangles({.picture = font.Picture(), .vertices = vertices, .indices = indices});
}

const TextLayoutPtr& Text::KeptLayout::For(const std::string& text, const TextStyle& style, Vec2 box) {
  // The result refers to this object's own pointer, so a later call with another style, box or
  // language replaces what an earlier caller still refers to.
  if (m_Layout && style == m_Style && box == m_Box && TextLanguage() == m_Language) return m_Layout;
  m_Style = style;
  m_Box = box;
  m_Language = TextLanguage();
  return m_Layout = TextLayout::Make(text, style, box);
}

}  // namespace Tovane
