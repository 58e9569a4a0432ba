/*
 * Lays a text out in a box and keeps recent results for reuse. TextLayout::Make looks the layout
 * up by text, language, style and box, and builds a Layout if there is none. That shapes each
 * paragraph once, measures at smaller and smaller sizes until the lines fit, then places glyphs
 * and carets. Coordinates start at the middle of the box, with y up. Pixels are made only when
 * Rasterize is called.
 */
#include "platform/text/TextLayout.h"

#include "platform/base/Global.h"
#include "platform/base/Strings.h"
#include "platform/scene/Changes.h"
#include "platform/text/GlyphPainter.h"
#include "platform/text/Scripts.h"

namespace Tovane {
namespace {

// In ems. Every font stands on the same baseline, so that capitals are centred on their line whatever the language.
constexpr float kLineHeight = 1.2f, kTallLinePitch = 1.45f, kBaselineBelowCenter = 0.35f;
constexpr float kInkBeside = 0.25f, kInkAboveAndBelow = 0.2f, kTallInkAboveAndBelow = 0.5f;

constexpr float kSlack = 0.01f;  // A text fits a box that was sized from its own extent.
constexpr size_t kMostCached =
    150;  // Twice what the busiest screen shows: more would only hold on to old levels' texts.

struct Language {
  std::string tag = "en";
};

struct RecentLayouts : std::unordered_map<std::string, TextLayoutPtr> {};

// The text, and the bytes of all else that decides how it looks.
std::string KeyOf(std::string_view text, const TextStyle& style, Vec2 box) {
  // The zero byte keeps the end of the text apart from the language. Values are appended one by
  // one, since padding inside a whole struct could differ between equal styles. A new style field
  // that changes the look must be added here, or Make returns a layout with the old look.
  std::string key = std::string(text) + '\0' + TextLanguage();
  const auto append = [&key](const auto&... values) {
    (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
  };
  append(style.size, style.minSize, style.bold, style.wrap, style.align, style.valign, style.lineSpacing, style.color,
         style.outline, style.outlineColor, style.shadow, style.shadowColor, box);
  return key;
}

class Layout final : public TextLayout {
 public:
  Layout(std::string_view text, const TextStyle& style, Vec2 box) : m_Style(style), m_Box(box) {
    std::vector<Paragraph> paragraphs;
    for (const std::string_view each : Split(text, '\n')) {
      const std::u32string characters = DecodeUtf8(each);
      m_IsTall |= std::ranges::any_of(characters, IsTall, ScriptOf);
      m_MissingGlyphs += paragraphs.emplace_back(characters, style.bold).MissingGlyphs();
    }
    // Shrinks by one unit at a time and ends exactly on the minimum: from 27 with a minimum of
    // 24.5 it tries 26, 25 and 24.5. A minimum of 0 turns shrinking off. The last call to Measure
    // leaves the lines and extent that Place needs, even if they do not fit.
    while (!Measure(paragraphs) && style.minSize > 0 && m_Style.size > style.minSize) {
      m_Style.size = std::max(m_Style.size - 1, style.minSize);
    }
    Place(paragraphs);
    m_Size = m_Ink.Size();
    // Takes the final font size, the widest line and the number of lines in place of the box, so
    // boxes that lead to the same values share a fingerprint.
    m_Fingerprint = std::hash<std::string>()(KeyOf(text, m_Style, Vec2(m_Extent.x, m_Lines.size())));
  }

  Vec2 Extent() const override { return m_Extent; }
  int LineCount() const override { return static_cast<int>(m_Lines.size()); }
  float FontSize() const override { return m_Style.size; }
  bool Overflows() const override { return m_Extent.x > m_Box.x + kSlack || m_Extent.y > m_Box.y + kSlack; }
  int MissingGlyphs() const override { return m_MissingGlyphs; }
  Rect InkRect() const override { return m_Ink; }

  Rect CaretAt(int index) const override {
    const Vec2 center = m_Carets[std::clamp<int>(index, 0, m_Carets.size() - 1)];
    return Rect::Around(center, {0, kLineHeight * m_Style.size});
  }

  int IndexAt(Vec2 point) const override {
    const auto distance = [&](Vec2 caret) {
      // Pairs compare the height first, so the nearest line wins before the nearest caret on it.
      return std::pair(std::abs(caret.y - point.y), std::abs(caret.x - point.x));
    };
    return static_cast<int>(std::ranges::min_element(m_Carets, {}, distance) - m_Carets.begin());
  }

  Bitmap Rasterize(int width, int height) const override {
    return PaintGlyphs(m_Glyphs, m_Style, m_Ink, width, height);
  }

 private:
  struct Line : Paragraph::Line {
    int paragraph;
  };

  float Pitch() const { return (m_IsTall ? kTallLinePitch : kLineHeight) * m_Style.lineSpacing * m_Style.size; }

  // Breaks the lines at the present size, and tells whether they fit with every word whole.
  bool Measure(const std::vector<Paragraph>& paragraphs) {
    // Paragraphs measure in ems, so the box is divided by the font size: 200 units at size 20 are
    // about 10 ems.
    const float width = m_Style.wrap ? (m_Box.x + kSlack) / m_Style.size : kUnbounded;
    m_Lines.clear();
    for (int i = 0; i < std::ssize(paragraphs); ++i) {
      for (const Paragraph::Line& line : paragraphs[i].Break(width)) m_Lines.push_back({line, i});
    }
    // The first line counts 1.2 em and each further one adds the pitch. Three lines at size 20 and
    // spacing 1 make 24 + 2 * 24 = 72, or 24 + 2 * 29 = 82 in a tall script.
    m_Extent = {std::ranges::max(m_Lines, {}, &Line::width).width * m_Style.size,
                kLineHeight * m_Style.size + (LineCount() - 1) * Pitch()};
    return !Overflows() && std::ranges::none_of(m_Lines, &Line::splitsWord);
  }

  // For a line of 60 in a box 200 wide, the left edge is at -30 when centred, -100 at the left and
  // 40 at the right.
  float LeftOf(float width) const {
    if (m_Style.align == TextAlign::Center) return -width / 2;
    return m_Style.align == TextAlign::Left ? -m_Box.x / 2 : m_Box.x / 2 - width;
  }

  // For an extent of 72 in a box 100 high, the top is at 36 in the middle, 50 at the top and 22 at
  // the bottom, where the text ends at -50.
  float Top() const {
    if (m_Style.valign == TextVAlign::Middle) return m_Extent.y / 2;
    return m_Style.valign == TextVAlign::Top ? m_Box.y / 2 : m_Extent.y - m_Box.y / 2;
  }

  void Place(const std::vector<Paragraph>& paragraphs) {
    const float em = m_Style.size;
    float center = Top() - kLineHeight * em / 2;
    size_t firstCaret = 0;
    for (const Line& line : m_Lines) {
      const Paragraph& paragraph = paragraphs[line.paragraph];
      // Each paragraph has a caret before every character and one at its end, which also counts
      // the line feed: in "ab\ncd" the second paragraph starts at 3. Later lines of a paragraph
      // keep its first caret, and the resize then changes nothing.
      if (line.begin == 0) firstCaret = m_Carets.size();
      m_Carets.resize(firstCaret + paragraph.Length() + 1);
      // Trailing spaces on the left hang outside the line, so that its ink starts at the aligned
      // edge.
      const Vec2 start(LeftOf(line.width * em) - paragraph.HangingLeft(line) * em, center);
      PlaceLine(paragraph, line, start, std::span(m_Carets).subspan(firstCaret));
      center -= Pitch();
    }

    // The margin is equal on opposite sides, so it has room for a shadow in either direction.
    const Vec2 margin =
        Vec2(kInkBeside, m_IsTall ? kTallInkAboveAndBelow : kInkAboveAndBelow) * em +
        Vec2(std::abs(m_Style.shadow.x) + m_Style.outline, std::abs(m_Style.shadow.y) + m_Style.outline);
    m_Ink = Rect::Around({LeftOf(m_Extent.x) + m_Extent.x / 2, Top() - m_Extent.y / 2}, m_Extent + margin * 2);
  }

  void PlaceLine(const Paragraph& paragraph, const Line& line, Vec2 pen, std::span<Vec2> carets) {
    const float em = m_Style.size;
    // An empty line has no glyphs and gets its only caret here. After a wrap this replaces the
    // caret that the line before left at its end, so the cursor shows at the start of the new
    // line.
    carets[line.begin] = pen;
    // Glyphs arrive in visual order, but the carets below must be filled in the order of the text,
    // which the map's sorting provides.
    std::map<int, std::pair<float, float>> clusters;  // By first character: the left and right edges.
    for (const Glyph& glyph : paragraph.GlyphsOf(line)) {
      m_Glyphs.push_back(
          {glyph.font, glyph.index, pen + Vec2(glyph.offsetX, glyph.offsetY - kBaselineBelowCenter) * em});
      // The first glyph of a cluster fixes its left edge; each one moves the right edge on.
      auto& edges = clusters.try_emplace(glyph.character, pen.x, pen.x).first->second;
      edges.second = pen.x += glyph.advance * em;
    }

    // A cluster's trailing edge stands for all that follows, until the next cluster says otherwise.
    for (auto [character, edges] : clusters) {
      // From right to left, a cluster between 30 and 40 has its leading caret at 40 and its
      // trailing one at 30.
      if (paragraph.RunsRightToLeft(character)) std::swap(edges.first, edges.second);
      carets[character] = {edges.first, pen.y};
      // The range includes line.end. For "ab" with widths 10 and 12, the first step puts carets 1
      // and 2 at 10, and the second leaves 1 there and moves 2 to 22.
      std::ranges::fill(carets.subspan(character + 1, line.end - character), Vec2(edges.second, pen.y));
    }
  }

  TextStyle m_Style;
  Vec2 m_Box, m_Extent;
  Rect m_Ink;
  bool m_IsTall = false;
  int m_MissingGlyphs = 0;
  std::vector<Line> m_Lines;
  std::vector<PlacedGlyph> m_Glyphs;
  std::vector<Vec2> m_Carets;  // Their centres.
};

}  // namespace

TextLayoutPtr TextLayout::Make(std::string_view text, const TextStyle& style, Vec2 box) {
  RecentLayouts& recent = Global<RecentLayouts>();
  // Clearing must come before the reference into the map is taken. Layouts still held elsewhere
  // live on through their shared pointers.
  if (recent.size() >= kMostCached) recent.clear();
  TextLayoutPtr& layout = recent[KeyOf(text, style, box)];
  if (!layout) layout = std::make_shared<Layout>(text, style, box);
  return layout;
}

// The tag is part of each layout's key, so a change of language needs no clearing of the cache.
const std::string& TextLanguage() { return Global<Language>().tag; }
// Every text may be laid out anew.
void SetTextLanguage(std::string tag) { Changes::Set(Global<Language>().tag, std::move(tag)); }

}  // namespace Tovane
