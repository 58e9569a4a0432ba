// A text, shaped and broken into lines for a box. Any script may be used, in either direction. Lengths are interface
// units; points count from the centre of the box, y up; indexes count code points.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Enum.h"
#include "platform/render/Picture.h"

namespace Tovane {

NAMED_ENUM(TextAlign, Left, Center, Right);
NAMED_ENUM(TextVAlign, Top, Middle, Bottom);

struct TextStyle {
  float size = 26;
  float minSize = 0;  // Above 0, a text that does not fit shrinks as far as this.
  bool bold = true;
  bool wrap = true;
  TextAlign align = TextAlign::Center;
  TextVAlign valign = TextVAlign::Middle;
  float lineSpacing = 1;

  // To fade a text, leave these alone and tint it when it is drawn: that needs no new pixels.
  Color color;
  float outline = 0;  // How far it reaches beyond the letters.
  Color outlineColor{0, 0, 0, 1};
  Vec2 shadow;  // Its offset; none at 0,0.
  Color shadowColor{0, 0, 0, 0.5f};

  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

class TextLayout : public Picture {
 public:
  // For a side of the box that sets no limit.
  static constexpr float kUnbounded = 1e6f;

  // Recent layouts are cached. Keep the result until the text, the style, the box or TextLanguage() changes.
  static std::shared_ptr<const TextLayout> Make(std::string_view text, const TextStyle& style, Vec2 box);

  // The room that the lines take.
  virtual Vec2 Extent() const = 0;
  virtual int LineCount() const = 0;

  // After shrinking.
  virtual float FontSize() const = 0;

  // Whether the lines stick out of the box even so. They are drawn all the same.
  virtual bool Overflows() const = 0;

  // The characters that no font has.
  virtual int MissingGlyphs() const = 0;

  // Where the cursor stands before that character (a line high, of no width), and the index nearest to a point.
  virtual Rect CaretAt(int index) const = 0;
  virtual int IndexAt(Vec2 point) const = 0;

  // Where the picture lies.
  virtual Rect InkRect() const = 0;
};

using TextLayoutPtr = std::shared_ptr<const TextLayout>;

// A tag such as "en", "ja", "ko", "zh-CN" or "zh-TW". It picks among the regional forms of Chinese characters.
const std::string& TextLanguage();
void SetTextLanguage(std::string tag);

}  // namespace Tovane
