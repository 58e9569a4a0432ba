/*
 * Builds list views from template text in a headless UI and checks which cells exist, where they
 * stand and which row a tap finds. The fixture registers lists that record their callbacks, and
 * MakeList adds a renderer that notes row numbers in m_Rendered. A test sets the row count, steps
 * a frame, scrolls or clicks, then reads those records and the cells back. Cell positions are
 * measured from the centre of the content with y upwards, so an expected y is half the content,
 * less half a cell, less whole strides. The last test covers the plain UGUIList, which keeps its
 * items instead of moving cells about.
 */
#include "platform/render/Screen.h"
#include "platform/widgets/HitTest.h"
#include "tests/ui/UITest.h"
#include "ui/lists/ListViews.h"
#include "ui/lists/UGUIList.h"

namespace Tovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::ThrowsMessage;

// Lists that tell which rows were tapped.
template <class List>
class Tapped : public List {
 public:
  std::vector<int> taps;
  // Starts below the range of a share, so a list that has reported nothing can be told from one
  // that reported 0.
  float progress = -1;

 protected:
  void OnClick(int index) override { taps.push_back(index); }
  void OnProgress(float share) override { progress = share; }
};

// The settings name a list by its class in plain text, so each template instance gets a named
// class that can be registered and written there.
class TappedSimpleList : public Tapped<USimpleListView> {};
class TappedGrid : public Tapped<UGridListView> {};
class TappedDiffSizeList : public Tapped<USimpleDiffSizeListView> {};

// Rows of 100 by 40, 60 and 80, over and over.
class VaryingRow : public IUListItemView {
 public:
  // A negative index counts as row 0, because -1 % 3 is -1 in C++ and would give a height of 20.
  // Row 4 gives 4 % 3 = 1, hence 60.
  Vec2 GetItemSize(int index) const override { return {100, 40.0f + 20 * (std::max(index, 0) % 3)}; }
};

class ListViewTest : public UITest {
 protected:
  // Both the classes and the cell templates must be in place before a test builds a list, since
  // the list settings refer to them by name and path. The two cells differ in their item view:
  // VaryingRow answers with a size that depends on the row.
  ListViewTest() {
    Classes::Register<TappedSimpleList, TappedGrid, TappedDiffSizeList, VaryingRow>();
    AddResource("Test/Cell.tpl", "Cell size=100,50\n  +Image\n  +UListItemView");
    AddResource("Test/VaryingCell.tpl", "Cell size=100,40\n  +Image\n  +VaryingRow");
  }

  // A list of `kind` in a view of `size`, with its settings, that notes each row it renders.
  template <class List>
  List& MakeList(const std::string& kind, Vec2 size, const std::string& settings) {
    // Inertia and elasticity are off so that the content stays exactly where a test puts it and
    // the expected positions hold.
    Node& node = Show(Format("List size={0},{1}\n  +ScrollView inertia=false elastic=false\n  +{2} {3}\n  +Mask",
                             size.x, size.y, kind, settings));
    List& list = node.Require<List>();
    // Set before any row count, because SetDataCount can render at once and those rows would go
    // unrecorded. The callback points at this fixture, so the list must not render after the
    // fixture is gone.
    list.SetCellRenderer({kNoOwner, [this](Node&, int row) { m_Rendered.push_back(row); }});
    return list;
  }

  // Rows are 50 high and 10 apart, a stride of 60. At rest the 200 high view meets rows 0 to 3,
  // the last starting at 180, and the list holds one spare cell, so five in all.
  TappedSimpleList& MakeColumn(int rows) {
    TappedSimpleList& list =
        MakeList<TappedSimpleList>("TappedSimpleList", {300, 200}, "itemPrefab=Test/Cell spacing=0,10");
    list.SetDataCount(rows);
    Step();
    return list;
  }

  // A positive y moves the content up and brings later rows into view. The step gives the list a
  // frame to refresh its cells.
  void ScrollTo(IUListView& list, Vec2 contentPosition) {
    list.Content()->SetAnchoredPosition(contentPosition);
    Step();
  }

  // Hidden cells stay children of the content, so the active flags are added up, each as 0 or 1,
  // instead of taking the child count.
  static int ActiveCells(const IUListView& list) {
    int active = 0;
    for (const Node* cell : list.Content()->Children()) active += cell->ActiveSelf();
    return active;
  }

  // Empties the record while reading it, so the next expectation sees only the rows rendered since
  // this call.
  std::vector<int> TakeRendered() { return std::exchange(m_Rendered, {}); }

  std::vector<int> m_Rendered;
};

// The window of cells moves on by whole strides: at 59 the first row is still 0, at 60 it is 1 and
// row 5 is needed.
TEST_F(ListViewTest, OnlyARowThatComesIntoViewIsRenderedAndTakesTheCellOfTheOneThatLeft) {
  TappedSimpleList& list = MakeColumn(20);
  EXPECT_THAT(TakeRendered(), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_EQ(list.Content()->Size(), Vec2(300, 20 * 50 + 19 * 10));

  ScrollTo(list, {0, 59});
  EXPECT_THAT(TakeRendered(), IsEmpty());
  // Remembered before the scroll, to prove below that row 5 gets this very node and not a new one.
  Node* first = list.GetCellRootByIndex(0);
  ScrollTo(list, {0, 60});
  EXPECT_THAT(TakeRendered(), ElementsAre(5));
  EXPECT_EQ(list.GetCellRootByIndex(0), nullptr);
  EXPECT_EQ(list.GetCellRootByIndex(5), first);
  // Half the content is 1190 / 2 = 595. Taking off half a cell and five strides of 60 leaves 270.
  EXPECT_EQ(first->AnchoredPosition(), Vec2(0, 595 - 25 - 60 * 5));
  EXPECT_EQ(list.Content()->ChildCount(), 5);
  EXPECT_EQ(ActiveCells(list), 5);
  EXPECT_FLOAT_EQ(list.progress, 2.0f / (20 + 2 - 5));
}

// Two rows need 2 * 50 + 10 = 110, less than the 200 available, so the viewport takes that height.
// Its expected position is half its width to the left and half its new height up.
TEST_F(ListViewTest, AShortCentredListShrinksItsViewportToItself) {
  Node& area = Show(R"(
Area size=300,200
  ViewPort size=300,200
    List size=300,200
      +ScrollView inertia=false
      +TappedSimpleList itemPrefab=Test/Cell spacing=0,10 viewPort=ViewPort alignment=Mid
)");
  auto& list = area.FindBelow("List")->Require<TappedSimpleList>();
  list.SetDataCount(2);
  EXPECT_EQ(area.Find("ViewPort")->Size(), Vec2(300, 110));
  EXPECT_EQ(area.Find("ViewPort")->AnchoredPosition(), Vec2(-150, 55));
  EXPECT_FLOAT_EQ(list.progress, 1);
}

TEST_F(ListViewTest, AListThatShrankBelowItsScrollStartsAgainAtTheFirstRow) {
  TappedSimpleList& list = MakeColumn(20);
  // Ten strides down, far beyond the 170 that three rows fill, so the old offset cannot be kept.
  ScrollTo(list, {0, 600});
  TakeRendered();
  list.SetDataCount(3);
  // No step comes before this: the change of count must itself render the rows from the top.
  EXPECT_THAT(TakeRendered(), ElementsAre(0, 1, 2));
  EXPECT_EQ(ActiveCells(list), 3);
}

// The windows are one size, exactly half of it, and one of another aspect ratio, so a tap has to
// be converted from screen to list units correctly under different scales.
TEST_F(ListViewTest, ATapFindsItsRowInAWindowOfAnySizeAndTheSpacingFindsNone) {
  for (const Vec2 window : {Vec2(1334, 750), Vec2(667, 375), Vec2(1000, 750)}) {
    Screen::Current().width = window.x;
    Screen::Current().height = window.y;
    TappedSimpleList& list = MakeColumn(20);
    // Row 3 spans 180 to 230 and row 4 spans 240 to 290. Scrolled by 130 they lie at 50 to 100 and
    // 110 to 160, both wholly inside the view.
    ScrollTo(list, {0, 130});
    const Node& row3 = *Ref(list.GetCellRootByIndex(3));
    const Node& row4 = *Ref(list.GetCellRootByIndex(4));
    Headless::Click(HitTest::CenterOnScreen(row3));
    Headless::Click(HitTest::CenterOnScreen(row4));
    // The midpoint of the two centres, 105 down the view, falls in the gap from 100 to 110, so it
    // must add no tap.
    Headless::Click((HitTest::CenterOnScreen(row3) + HitTest::CenterOnScreen(row4)) / 2);
    EXPECT_THAT(list.taps, ElementsAre(3, 4)) << window.x;
    list.GetNode().Destroy();
    Step();
  }
}

// Both layouts fit three cells along their filling direction, so index 3 opens the second row or
// the second column. Vertically, seven cells make three rows and 170 of content: 85 - 25 = 60 for
// the first. Horizontally the content is 190 high: 95 - 25 = 70.
TEST_F(ListViewTest, GridsFillRowsDownwardsOrColumnsAcrossAndTapsFindTheirCell) {
  const std::pair<std::string, std::vector<Vec2>> cases[] = {
      {"layout=Vertical", {Vec2(-100, 60), Vec2(0, 60), Vec2(100, 60), Vec2(-100, 0)}},
      {"layout=Horizontal", {Vec2(-100, 70), Vec2(-100, 10), Vec2(-100, -50), Vec2(0, 70)}},
  };
  for (const auto& [layout, positions] : cases) {
    TappedGrid& grid = MakeList<TappedGrid>("TappedGrid", {300, 190}, "itemPrefab=Test/Cell spacing=0,10 " + layout);
    grid.SetDataCount(7);
    Step();
    for (int index = 0; index < 4; ++index) {
      EXPECT_EQ(Ref(grid.GetCellRootByIndex(index))->AnchoredPosition(), positions[index]) << layout << index;
    }
    Headless::Click(HitTest::CenterOnScreen(*grid.GetCellRootByIndex(4)));
    EXPECT_THAT(grid.taps, ElementsAre(4)) << layout;
    grid.GetNode().Destroy();
  }
}

// A 100 by 50 cell fits neither way into 60 by 30, so both counts are held at 1 instead of falling
// to 0. Four rows then make 4 * 50 = 200 of content, and one row in view plus a spare makes two
// active cells.
TEST_F(ListViewTest, AGridTooSmallForOneCellSaysSoAndShowsOneARow) {
  TappedGrid& grid = MakeList<TappedGrid>("TappedGrid", {60, 30}, "itemPrefab=Test/Cell");
  grid.SetDataCount(4);
  Step();
  EXPECT_THAT(LoggedErrors(), ElementsAre("ScrollRect size is too small to contain even one item"));
  EXPECT_EQ(grid.NumPerRow(), 1);
  EXPECT_EQ(grid.NumPerColumn(), 1);
  EXPECT_EQ(grid.Content()->Size(), Vec2(60, 200));
  EXPECT_EQ(ActiveCells(grid), 2);
}

// The offset is half of what the cell leaves free across the list: (300 - 100) / 2 = 100 when
// vertical, (200 - 50) / 2 = 75 when horizontal, and 0 in the middle.
TEST_F(ListViewTest, ACellStandsAcrossTheListByItsAlignment) {
  const std::tuple<std::string, std::string, float> cases[] = {
      {"Vertical", "Left", -100}, {"Vertical", "Right", 100},   {"Vertical", "Mid", 0},
      {"Horizontal", "Top", -75}, {"Horizontal", "Bottom", 75}, {"Horizontal", "Mid", 0},
  };
  for (const auto& [layout, alignment, across] : cases) {
    TappedSimpleList& list = MakeList<TappedSimpleList>(
        "TappedSimpleList", {300, 200}, Format("itemPrefab=Test/Cell layout={0} alignment={1}", layout, alignment));
    list.SetDataCount(2);
    const Vec2 position = Ref(list.GetCellRootByIndex(1))->AnchoredPosition();
    EXPECT_EQ(layout == "Vertical" ? position.x : position.y, across) << layout << " " << alignment;
    list.GetNode().Destroy();
  }
}

// Here the spacing also stands before the first row, so 30 rows carry 30 spacings and not 29.
TEST_F(ListViewTest, CellsOfVaryingSizeFollowOneAnotherASpacingApart) {
  for (const std::string layout : {"Vertical", "Horizontal"}) {
    TappedDiffSizeList& list = MakeList<TappedDiffSizeList>(
        "TappedDiffSizeList", {400, 400}, "itemPrefab=Test/VaryingCell spacing=10,10 layout=" + layout);
    list.SetDataCount(30);
    Step();
    // Along its own axis: 100 wide rows in a 400 wide view, or 40, 60 and 80 high ones in a 400 high one.
    EXPECT_EQ(ActiveCells(list), layout == "Vertical" ? 7 : 5) << layout;
    if (layout == "Vertical") {
      const Node& first = *list.GetCellRootByIndex(0);
      const Node& second = *list.GetCellRootByIndex(1);
      EXPECT_EQ(list.Content()->Size().y, 10 * (40 + 60 + 80) + 30 * 10);
      // Adding half of the first row's 40 gives its top edge, which lies one spacing below the top
      // of the content.
      EXPECT_EQ(first.AnchoredPosition().y + 20, list.Content()->Size().y / 2 - 10);
      // The bottom edge of the first row less the top edge of the second, whose half height is 30.
      EXPECT_EQ(first.AnchoredPosition().y - 20 - (second.AnchoredPosition().y + 30), 10);
    }
    Headless::Click(HitTest::CenterOnScreen(*list.GetCellRootByIndex(2)));
    EXPECT_THAT(list.taps, ElementsAre(2)) << layout;
    list.GetNode().Destroy();
  }
}

// A share is measured in rows - 1 steps. Four rows at 0.5 give 1.5 and land on row 2, which is
// 2/3; eleven at 0.45 give 4.5 and land on 4. These two halves go to the even row, while 4.6 goes
// up to 5.
TEST_F(ListViewTest, SnappingGoesToTheNearestRow) {
  for (const auto& [rows, share, position] : {std::tuple{4, 0.5f, 2 / 3.0f}, {11, 0.45f, 0.4f}, {11, 0.46f, 0.5f}}) {
    TappedSimpleList& list = MakeColumn(rows);
    list.Move2Target(share);
    Wait(0.5);
    EXPECT_NEAR(list.normalizedPosition().y, position, 1e-4) << rows << " " << share;
    list.GetNode().Destroy();
  }
}

TEST_F(ListViewTest, ADragStopsASnapWhereItIsAndItsEndSnapsOnlyWhenAsked) {
  TappedSimpleList& list = MakeColumn(11);
  // Eleven rows have ten steps, so this is the distance from the nearest row as a fraction of a
  // step.
  const auto offRow = [&] {
    const float rows = list.normalizedPosition().y * 10;
    return std::abs(rows - std::round(rows));
  };
  list.SetAutoAdjustPosition(true);
  list.Move2Target(0);
  Step(5);
  // The pointer stays down until LetGo, so the position can be watched while the drag is held.
  Pull(kScreenCenter, {0, 12}, 1);
  const float stopped = list.normalizedPosition().y;
  Wait(0.5);
  EXPECT_NEAR(list.normalizedPosition().y, stopped, 1e-4);
  // The snap was heading for 0, so a value this high shows that it was cut short.
  EXPECT_GT(stopped, 0.3);
  LetGo();
  Wait(0.5);
  EXPECT_NEAR(offRow(), 0, 1e-4);

  list.SetAutoAdjustPosition(false);
  // A step is (650 - 200) / 10 = 45, so a drag of 25 ends between two rows and nothing may pull it
  // onto one.
  Headless::Drag(kScreenCenter, kScreenCenter + Vec2(0, 25));
  Wait(0.5);
  EXPECT_GT(offRow(), 0.1);
}

// With one row there are no steps between rows to take a share of, and with none there is no
// target, so each call must leave the position untouched.
TEST_F(ListViewTest, AnEmptyOrOneRowListNeitherJumpsNorSnaps) {
  for (const int rows : {0, 1}) {
    TappedSimpleList& list = MakeColumn(rows);
    const Vec2 before = list.normalizedPosition();
    list.Jump2Index(3);
    list.Move2Target(1);
    list.Move2Next();
    Wait(0.5);
    EXPECT_EQ(list.normalizedPosition(), before) << rows;
    EXPECT_EQ(ActiveCells(list), rows);
    list.GetNode().Destroy();
  }
}

// A jump divides the index by the row count, 5 / 10 = 0.5, unlike a snap, which divides by one
// less. The result is held between 0.001 and 0.999, so 12 / 10 = 1.2 ends at 0.999.
TEST_F(ListViewTest, JumpingGoesToAShareOfTheRowsAndStopsShortOfTheEnds) {
  TappedSimpleList& list = MakeColumn(10);
  for (const auto& [index, position] : {std::pair{5, 0.5f}, {0, 0.001f}, {12, 0.999f}}) {
    list.Jump2Index(index);
    EXPECT_NEAR(list.normalizedPosition().y, position, 1e-5) << index;
  }
}

class Row : public UGUIListItem {
 public:
  void UpdateUI(const Value& data) override {
    UGUIListItem::UpdateUI(data);
    ++updates;
  }
  int updates = 0;
};

TEST_F(ListViewTest, APlainListKeepsItsItemsAndShowsAgainThoseItHid) {
  Classes::Register<Row>();
  AddResource("Test/Row.tpl", "Row size=100,30\n  +Row");
  AddResource("Test/Bare.tpl", "Bare size=100,30");
  UGUIList& list = Show("List\n  +UGUIList prefab=Test/Row").Require<UGUIList>();
  // Hidden items appear as a dash, so one expectation covers both the data and how many items are
  // kept.
  const auto shown = [&] {
    std::vector<std::string> rows;
    for (const Ref<UGUIListItem>& item : list.Items()) {
      rows.push_back(item->GetNode().ActiveSelf() ? item->Data().ToString() : "-");
    }
    return rows;
  };
  const ValueList five = {1, 2, 3, 4, 5}, three = {7, 8, 9};
  list.SetData(&five);
  list.SetData(&three);
  EXPECT_THAT(shown(), ElementsAre("7", "8", "9", "-", "-"));
  // Null data is ignored: the count of three from the call before stays.
  list.SetData(nullptr);
  EXPECT_EQ(list.DataCount(), 3);
  list.SetData(&five);
  EXPECT_THAT(shown(), ElementsAre("1", "2", "3", "4", "5"));

  EXPECT_THAT([&] { list.UpdateView(nullptr, five); }, ThrowsMessage<std::logic_error>("prefab is null"));
  // Six rows would need a sixth item. The count of five at the end shows that the failed calls
  // added nothing.
  const ValueList six = {1, 2, 3, 4, 5, 6};
  EXPECT_THAT([&] { list.UpdateView(Resources().Require<Template>("Test/Bare"), six); },
              ThrowsMessage<std::logic_error>("UGUIListItem not be found in prefab"));
  EXPECT_EQ(list.Items().size(), 5u);
}

}  // namespace
}  // namespace Tovane
