/*
 * Checks how layout groups and content fitters place and size nodes. The tests build a small tree,
 * compare positions or sizes with numbers worked out by hand, then change the tree and take one
 * step to let the layout follow. Coordinates are relative to the centre of the parent, with y
 * pointing up.
 */
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/Text.h"
#include "tests/support/InterfaceTest.h"

namespace Tovane {
namespace {

using LayoutTest = InterfaceTest;
using Points = std::vector<Vec2>;

Points CentersIn(const Node& group) {
  Points centers;
  for (const Node* child : group.Children()) {
    // A local position is that of the pivot, so the centre of the local rectangle is added; this
    // makes children with different pivots comparable.
    if (child->IsActive()) centers.push_back(child->LocalPosition().XY() + child->LocalRect().Center());
  }
  return centers;
}

TEST_F(LayoutTest, GroupsPlaceTheirActiveChildren) {
  // In the first row the widths 40, 60 and 40 and two gaps of 10 make 160, so it starts at -80 and
  // its centres are -60, 0 and 60. The hidden child takes no room. The last grid reserves four
  // columns and two rows for three children, so its first cell is centred at -75, 25.
  const std::pair<std::string, Points> cases[] = {
      {"RowLayout spacing=10", {{-60, 0}, {0, 0}, {60, 0}}},
      {"RowLayout align=BottomLeft padding=5", {{-175, -85}, {-125, -75}, {-75, -85}}},
      {"ColumnLayout align=TopRight spacing=10", {{180, 90}, {170, 50}, {180, 10}}},
      {"GridLayout cellSize=150,50 spacing=10", {{-80, 30}, {80, 30}, {-80, -30}}},
      {"GridLayout cellSize=50,50 columns=4 rows=2", {{-75, 25}, {-25, 25}, {25, 25}}},
  };
  for (const auto& [layout, centers] : cases) {
    const Node& group = Show("Group size=400,200\n  +" + layout + R"(
  A size=40,20 pivot=top-left
  Hidden size=500,500 active=false
  B size=60,40
  C size=40,20 anchor=bottom
)");
    EXPECT_EQ(CentersIn(group), centers) << layout;
  }
}

TEST_F(LayoutTest, AGroupFollowsEveryChangeAndIsIdleOtherwise) {
  Node& row = Show("Row size=100,20\n  +RowLayout align=Left\n  Item*2 size=20,20");
  Node &first = row.Child(0), &second = row.Child(1);
  // Each change builds on those before it, so their order matters. The row begins at -50: once the
  // first item is 40 wide, the second, 20 wide, is centred at -50 + 40 + 10 = 0, and at -40
  // whenever it comes first.
  const std::pair<std::function<void()>, float> changes[] = {
      {[&] { first.SetSize({40, 20}); }, 0},   {[&] { first.SetActive(false); }, -40},
      {[&] { first.SetActive(true); }, 0},     {[&] { first.SetAsLastSibling(); }, -40},
      {[&] { second.SetAsLastSibling(); }, 0}, {[&] { first.SetParent(m_Canvas.Get()); }, -40},
      {[&] { row.SetSize({200, 20}); }, -90},
  };
  for (const auto& [change, x] : changes) {
    change();
    Step();
    EXPECT_EQ(second.LocalPosition().x, x);
  }
  // Neither the scale of a child nor the place of the group affects the arrangement, so applying
  // the layout must report that nothing changed.
  second.SetLocalScale(0.9f);
  row.SetAnchoredPosition({5, 5});
  EXPECT_FALSE(row.Require<RowLayout>().Apply());
}

TEST_F(LayoutTest, NestedFittersSettleRoundATextWithinAFrame) {
  Node& column = Show(R"(
Column
  +ColumnLayout padding=10
  +ContentFitter
  Toast
    +ContentFitter source=Label extra=40,20 maxSize=300,1000
    Label anchor=stretch margin=20,10,20,10
      +Text text=Short
)");
  Text& text = *column.GetInChildren<Text>();
  const Vec2 small = column.Size();
  // The column pads by 10 on each side and the toast adds 40 by 20, which makes 60 by 40 around
  // the text.
  EXPECT_LT((small - text.PreferredSize() - Vec2(60, 40)).Length(), 0.1f);

  text.SetText("A message that is far too long to stand on a single line");
  Step();
  // The toast stops at its maximum of 300 and the padding adds 20. The text must therefore wrap,
  // growing by at least a line, and keep its font size.
  EXPECT_EQ(column.Size().x, 320);
  EXPECT_GT(column.Size().y, small.y + 26);
  EXPECT_EQ(text.Lines()->FontSize(), 26);
  EXPECT_FALSE(text.Lines()->Overflows());
}

TEST_F(LayoutTest, ATextShrinksToFitUnlessItMayNotOrHasNoBox) {
  const std::tuple<std::string, bool, bool> cases[] = {
      {"Label size=150,40\n  +Text", true, false},
      {"Label size=150,40\n  +Text minSize=0", false, true},
      {"Label size=30,10\n  +Text", true, true},
      {"Label\n  +Text outline=3", false, false},
  };
  for (const auto& [label, shrinks, overflows] : cases) {
    // Each label ends with its text component, so the size and text appended here become settings
    // of that component.
    const TextLayoutPtr lines = Show(label + " size=30 text=\"Ton ausschalten\"").Require<Text>().Lines();
    EXPECT_EQ(lines->FontSize() < 30, shrinks) << label;
    EXPECT_EQ(lines->Overflows(), overflows) << label;
  }
}

}  // namespace
}  // namespace Tovane
