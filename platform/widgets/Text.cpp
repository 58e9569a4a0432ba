#include "platform/widgets/Text.h"

namespace Tovane {
namespace {

constexpr float kSmallestShare = 0.5f;  // Of the font size, unless the text sets a least size.

// A box of exactly the lines' size could make them wrap or shrink over a rounding error.
float WithRoomToSpare(float length) { return length > 0 ? std::ceil(length) + 1 : 0; }

}  // namespace

void Text::Describe(Fields& fields) {
  Graphic::Describe(fields);
  FIELDS(m_Text, m_Align, m_MinSize);
  auto& [size, minSize, bold, wrap, align, valign, lineSpacing, color, outline, outlineColor, shadow, shadowColor] =
      m_Style;
  FIELDS(size, bold, wrap, lineSpacing, outline, outlineColor, shadow, shadowColor);
}

void Text::SetText(std::string text) {
  if (text == m_Text) return;
  m_Text = std::move(text);
  for (KeptLayout* kept : {&m_Shown, &m_Unwrapped, &m_Wrapped}) kept->Forget();
}

void Text::SetOutline(float width, Color color) {
  m_Style.outline = width;
  m_Style.outlineColor = color;
}

TextStyle Text::Style() const {
  TextStyle style = m_Style;
  style.minSize = m_MinSize.value_or(style.size * kSmallestShare);
  style.align = static_cast<TextAlign>(static_cast<int>(m_Align) % 3);
  style.valign = static_cast<TextVAlign>(static_cast<int>(m_Align) / 3);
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
  return Rect::Around(box.Center(), box.Size() + Vec2(4, 4) * m_Style.size);
}

void Text::Paint(Painter& painter, Color tint) {
  if (!m_Text.empty()) painter.DrawText(Lines(), Box(), tint.WithAlpha(Alpha()));
}

const TextLayoutPtr& Text::KeptLayout::For(const std::string& text, const TextStyle& style, Vec2 box) {
  if (m_Layout && style == m_Style && box == m_Box && TextLanguage() == m_Language) return m_Layout;
  m_Style = style;
  m_Box = box;
  m_Language = TextLanguage();
  return m_Layout = TextLayout::Make(text, style, box);
}

}  // namespace Tovane
