/*
 * Checks how a text becomes lines, carets and pixels, in many scripts. The tests make a layout
 * from a text, a style and the room it may take, then ask it for its font size, extent, missing
 * glyphs or caret rectangles, or rasterize it and look at the pixels. Carets serve as the probe
 * for line breaks and reading direction, because their positions show where each character ended
 * up.
 */
#include "platform/text/TextLayout.h"

#include "platform/base/Strings.h"
#include "tests/support/EngineTest.h"

namespace Tovane {
namespace {

using TextLayoutTest = EngineTest;

constexpr Vec2 kAnyRoom{TextLayout::kUnbounded, TextLayout::kUnbounded};

Bitmap PixelsOf(const TextLayoutPtr& layout) { return layout->Rasterize(layout->Size().x, layout->Size().y); }

// The text again, with "|" where a line starts.
std::string Wrapped(std::string_view text, float ems) {
  // The room is given in ems: at size 20, a width of 4 ems is 80 units.
  const TextLayoutPtr layout = TextLayout::Make(text, {.size = 20}, {20 * ems, 1000});
  std::u32string marked;
  for (int i = 0; const char32_t character : DecodeUtf8(text)) {
    // The y axis points up, so a caret lower than the one before it stands on a new line. In
    // "one\n\ntwo" that happens at the second line feed and at the "t", which gives
    // "one\n|\n|two".
    if (i > 0 && layout->CaretAt(i).y < layout->CaretAt(i - 1).y) marked += '|';
    marked += character;
    ++i;
  }
  return EncodeUtf8(marked);
}

TEST_F(TextLayoutTest, EveryLanguageHasItsGlyphsAndWhatIsMissingIsCounted) {
  for (const char* text : {"Größe ñ ç œ ã 12% × …", "Çıkış İğne", "Đường đến lối ra", "Найдите выход", "المستوى 12",
                           "ทางออก", "出口を見つけよう！", "关卡 關卡", "출구", "रास्ता", "★ →", "a\tb\r\nc"}) {
    EXPECT_EQ(TextLayout::Make(text, {}, kAnyRoom)->MissingGlyphs(), 0) << text;
  }
  // The escape takes exactly eight digits, so the "b" is a letter of its own. Two of the four
  // characters have no glyph.
  EXPECT_EQ(TextLayout::Make("a\U0010fff0b\U0010fff1", {}, kAnyRoom)->MissingGlyphs(), 2);
}

TEST_F(TextLayoutTest, LinesBreakWhereTheirScriptAllows) {
  EXPECT_EQ(Wrapped("eat the apples", 4), "eat the |apples");
  EXPECT_EQ(Wrapped("one\n\ntwo", 40), "one\n|\n|two");
  EXPECT_EQ(Wrapped("Eh bravo !", 4.4), "Eh |bravo !");
  // Four full-width characters fit on a line, but the full stop may not start the next one, so the
  // character before it moves down too and the first line keeps three.
  EXPECT_EQ(Wrapped("石を押す。出口へ", 4.1), "石を押|す。出口|へ");
  EXPECT_EQ(Wrapped("사과를 먹고", 4.5), "사과를 |먹고");
  EXPECT_EQ(Wrapped("ผลักก้อนหิน", 3), "ผลัก|ก้อน|หิน");
  EXPECT_EQ(Wrapped("ادفع الحجارة", 4), "ادفع |الحجارة");
}

TEST_F(TextLayoutTest, ATextShrinksBeforeItSplitsAWordAndTellsWhenThatIsNotEnough) {
  const TextStyle style{.size = 30, .minSize = 15};
  EXPECT_EQ(TextLayout::Make("Play", style, {200, 100})->FontSize(), 30);

  const TextLayoutPtr shrunk = TextLayout::Make("Einstellungen", style, {150, 100});
  EXPECT_EQ(shrunk->LineCount(), 1);
  // The lower bound matters as well: the text may shrink only as far as the room demands.
  EXPECT_THAT(shrunk->Extent().x, testing::AllOf(testing::Gt(140), testing::Le(150)));
  EXPECT_FALSE(shrunk->Overflows());

  const TextLayoutPtr cramped = TextLayout::Make("Einstellungen", style, {60, 20});
  EXPECT_EQ(cramped->FontSize(), 15);
  EXPECT_TRUE(cramped->Overflows());

  const Vec2 extent = TextLayout::Make("Just fits", style, kAnyRoom)->Extent();
  // A layout given exactly its own extent as room must neither wrap nor shrink, so rounding must
  // not make it a hair too wide.
  EXPECT_EQ(TextLayout::Make("Just fits", style, extent)->Extent(), extent);
}

TEST_F(TextLayoutTest, CaretsRunWithTheScriptAndAreFoundAgain) {
  for (auto [text, direction] : {std::pair{"sixty seven", 1}, {"مخرج بعيد", -1}}) {
    const TextLayoutPtr layout = TextLayout::Make(text, {.align = TextAlign::Left}, {400, 60});
    const int length = static_cast<int>(DecodeUtf8(text).size());
    // The room is 400 wide around the origin, so its left edge is at -200. A left-to-right text
    // starts there, a right-to-left text ends there.
    EXPECT_NEAR(layout->CaretAt(direction > 0 ? 0 : length).x, -200, 0.01) << text;
    for (int i = 1; i <= length; ++i) {
      EXPECT_GT((layout->CaretAt(i).x - layout->CaretAt(i - 1).x) * direction, 0) << text << i;
      EXPECT_EQ(layout->IndexAt(layout->CaretAt(i).Center()), i) << text;
    }
  }
  // An index past the end of the text is accepted. With no characters at all, the caret stands at
  // the edge the alignment names.
  EXPECT_EQ(TextLayout::Make("", {.align = TextAlign::Right}, {400, 60})->CaretAt(5).Center(), Vec2(200, 0));
}

// "×3" in every language, also within a right-to-left text, where a number would otherwise follow its sign leftwards.
TEST_F(TextLayoutTest, AMultipliersSignStandsLeftOfItsNumber) {
  for (const char* text : {"استلم ×3", "×12 استلم", "Récupérer ×5", "領取×2", "×3"}) {
    const std::u32string characters = DecodeUtf8(text);
    const int sign = static_cast<int>(characters.find(U'×'));
    const TextLayoutPtr layout = TextLayout::Make(text, {}, kAnyRoom);
    // Carets run rightwards across the sign even where those of the Arabic letters around it run
    // leftwards.
    EXPECT_LT(layout->CaretAt(sign).x, layout->CaretAt(sign + 1).x) << text;
    EXPECT_EQ(layout->MissingGlyphs(), 0) << text;
  }
}

TEST_F(TextLayoutTest, MarksOutlineAndShadowStayInsideThePicture) {
  for (const char* text : {"ẤỖjgy", "ที่งูปู้", "أُلّي", "रूँ", "関"}) {
    const Bitmap pixels = PixelsOf(TextLayout::Make(text, {.size = 40, .outline = 3, .shadow = {2, -3}}, kAnyRoom));
    int edge = 0, inside = 0;
    for (int y = 0; y < pixels.Height(); ++y) {
      for (int x = 0; x < pixels.Width(); ++x) {
        // Adds up the opacity of the outermost pixels and of the rest. Ink on the border would
        // mean that something may be cut off, and the inner sum keeps an empty picture from
        // passing.
        const bool isEdge = x == 0 || y == 0 || x == pixels.Width() - 1 || y == pixels.Height() - 1;
        (isEdge ? edge : inside) += pixels.At(x, y).a;
      }
    }
    EXPECT_EQ(edge, 0) << text;
    EXPECT_GT(inside, 0) << text;
  }
}

TEST_F(TextLayoutTest, ChineseCharactersTakeTheFormsOfTheLanguage) {
  std::vector<Bitmap> forms;
  for (const char* language : {"ja", "zh", "zh-TW"}) {
    SetTextLanguage(language);
    const Bitmap pixels = PixelsOf(TextLayout::Make("骨直", {}, kAnyRoom));
    // Compared with the forms of all earlier languages, so the three pictures must differ from one
    // another.
    EXPECT_EQ(std::ranges::count(forms, pixels), 0) << language;
    forms.push_back(pixels);
  }
}

}  // namespace
}  // namespace Tovane
