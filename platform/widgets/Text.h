// A text in its node's rectangle. It wraps, and shrinks where it would not fit. Along an axis on which the node has no
// size, it takes the room it needs round the pivot. The pointer goes through it unless it is told otherwise.
#pragma once

#include "platform/scene/Changes.h"
#include "platform/text/BitmapFont.h"
#include "platform/text/TextLayout.h"
#include "platform/widgets/Alignment.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/LayoutRule.h"

namespace Tovane {

class Text : public Graphic, public HasPreferredSize {
 public:
  Text() { SetRaycastTarget(false); }
  void Describe(Fields& fields) override;

  const std::string& GetText() const { return m_Text; }
  void SetText(std::string text);

  float FontSize() const { return m_Style.size; }
  void SetFontSize(float size) { Changes::Set(*this, m_Style.size, size); }
  void SetMinFontSize(float size) { m_MinSize = size; }
  void SetWrap(bool wrap) { Changes::Set(*this, m_Style.wrap, wrap); }
  void SetAlignment(Alignment alignment) { Changes::Set(*this, m_Align, alignment); }
  void SetOutline(float width, Color color);

  // Null for the system's fonts, which are set at any size.
  const AssetPtr<BitmapFont>& Font() const { return m_Font; }
  void SetFont(AssetPtr<BitmapFont> font) { Changes::Set(*this, m_Font, std::move(font)); }

  // At the full font size: the width without wrapping, and the height at the node's present width.
  Vec2 PreferredSize() const override;

  // The lines as they are shown, and the rectangle that they were laid out for.
  const TextLayoutPtr& Lines() const { return m_Shown.For(m_Text, Style(), Box().Size()); }
  Rect Box() const;

 protected:
  Rect Reach() const override;
  void Paint(Painter& painter, Color tint) override;

 private:
  // A layout, kept until it is asked for with something else.
  class KeptLayout {
   public:
    const TextLayoutPtr& For(const std::string& text, const TextStyle& style, Vec2 box);
    void Forget() { m_Layout = nullptr; }

   private:
    TextLayoutPtr m_Layout;
    TextStyle m_Style;
    Vec2 m_Box;
    std::string m_Language;
  };

  TextStyle Style() const;
  void PaintInBitmapFont(Painter& painter, Color tint) const;

  std::string m_Text;
  TextStyle m_Style;
  Alignment m_Align = Alignment::Center;
  std::optional<float> m_MinSize;
  AssetPtr<BitmapFont> m_Font;
  mutable KeptLayout m_Shown, m_Unwrapped, m_Wrapped;
};

}  // namespace Tovane
