/*
 * Checks scrolling by drag, flick and wheel, and a list that reuses its rows. The first fixture
 * watches how far the content has moved and whether the button on it was clicked, which separates
 * a drag from a tap. The second supplies a row count and a callback that fills rows; it records
 * each filled index and tags the row with it, so the tests can tell which item is where and which
 * rows were filled again.
 */
#include "platform/widgets/HitTest.h"
#include "platform/widgets/RecyclingScrollView.h"
#include "tests/support/InterfaceTest.h"

namespace Tovane {
namespace {

using testing::ElementsAre;

// A view 400 wide over content 2400 wide, with a button at the centre of the screen.
class ScrollViewTest : public InterfaceTest {
 protected:
  void SetUp() override {
    m_View = Show(R"(
View size=400,200
  +ScrollView horizontal=true vertical=false
  +Mask
  Content anchor=left pivot=left size=2400,200
    Cell anchor=left at=200,0 size=300,100
      +Button
)")
                 .Get<ScrollView>();
    m_View->GetNode().GetInChildren<Button>()->onClick.Add({kNoOwner, [this] { ++m_Clicks; }});
  }

  // Content moves left as the view advances, so the sign is turned: 0 is the start and 2400 - 400
  // = 2000 the end.
  float Travel() const { return -m_View->Content()->AnchoredPosition().x; }

  Ref<ScrollView> m_View;
  int m_Clicks = 0;
};

TEST_F(ScrollViewTest, ADragThatStartsOnAButtonScrollsInsteadOfClicking) {
  // Six units are still a tap, so the click counts and nothing moves.
  Pull(kScreenCenter, {-6, 0});
  LetGo();
  EXPECT_EQ(m_Clicks, 1);
  EXPECT_EQ(Travel(), 0);

  Pull(kScreenCenter, {-100, 30});
  // Holding still lets the speed of the drag die away, so the release must not set off a flick.
  Wait(0.5);
  LetGo();
  Wait(1);
  EXPECT_EQ(m_Clicks, 1);
  EXPECT_NEAR(Travel(), 100, 0.1) << "it had come to rest before the release";
  EXPECT_EQ(m_View->Content()->AnchoredPosition().y, 0);
}

TEST_F(ScrollViewTest, AFlickCarriesOnUntilItRunsOutOrIsCaught) {
  Pull(kScreenCenter, {-100, 0});
  LetGo();
  Wait(4);
  const float rest = Travel();
  // The pull itself accounts for 100; the rest is momentum.
  EXPECT_GT(rest, 300);
  Step(10);
  EXPECT_EQ(Travel(), rest);

  Pull(kScreenCenter, {-100, 0});
  LetGo();
  Headless::Press(kScreenCenter);
  const float caught = Travel();
  Step(10);
  EXPECT_EQ(Travel(), caught);
}

TEST_F(ScrollViewTest, ItGivesBeyondAnEndAndSpringsBack) {
  Pull(kScreenCenter, {300, 0});
  // Pulled 300 past the start, the content follows only part of the way.
  EXPECT_THAT(-Travel(), testing::AllOf(testing::Gt(50), testing::Lt(200)));
  LetGo();
  Wait(1.5);
  EXPECT_NEAR(Travel(), 0, 0.01);
}

TEST_F(ScrollViewTest, TheWheelMovesASidewaysViewWithinItsEndsAndEachChangeIsReportedOnce) {
  std::vector<float> reports;
  m_View->onValueChanged.Add({kNoOwner, [&](Vec2 position) { reports.push_back(position.x); }});
  m_View->SetHorizontalPosition(0.5f);
  Step(5);
  EXPECT_THAT(reports, ElementsAre(0.5f));

  Headless::Scroll(kScreenCenter, {0, -1});
  Headless::Scroll(kScreenCenter, {0, -1});
  Wait(1);
  // Position 0.5 is 1000 of the 2000 units, and each notch of the wheel adds 120.
  EXPECT_NEAR(Travel(), 1000 + 2 * 120, 0.1);
  Headless::Scroll(kScreenCenter, {0, -50});
  Wait(1);
  // Fifty notches would go far beyond the end, yet no report may exceed 1.
  EXPECT_NEAR(std::ranges::max(reports), 1, 1e-4);
}

// Rows 100 apart in a view 250 high.
class RecyclingTest : public InterfaceTest {
 protected:
  void ShowList(const std::string& settings) {
    m_List = Show("List size=400,250\n  +RecyclingScrollView spacing=10 " + settings + R"(
  +Mask
  Content
  Row size=120,90
    +Button
  BtnToTop anchor=bottom-right size=40,40 at=-30,30
    +Button
)")
                 .Get<RecyclingScrollView>();
    // The count is read through the callback, so a test changes m_Count and then refreshes the
    // list.
    m_List->SetSource({kNoOwner, [this] { return m_Count; }}, {kNoOwner, [this](int index, Node& row) {
                                                                 m_Filled.push_back(index);
                                                                 row.SetTag(std::to_string(index));
                                                               }});
    m_List->Refresh();
  }

  std::vector<int> TakeFilled() { return std::exchange(m_Filled, {}); }
  static std::string ItemAt(Vec2 offset) {
    const Node* row = HitTest::TapTargetAt(kScreenCenter + offset);
    return row ? row->Tag() : "none";
  }

  Ref<RecyclingScrollView> m_List;
  int m_Count = 1000;
  std::vector<int> m_Filled;
};

TEST_F(RecyclingTest, OnlyRowsThatComeIntoSightAreFilledAndTheControlLeadsBackToTheTop) {
  ShowList("");
  const Node& toTop = *m_List->GetNode().Find("BtnToTop");
  // The rows start at 0, 100 and 200, so three of them reach into a view 250 high.
  EXPECT_THAT(TakeFilled(), ElementsAre(0, 1, 2));
  EXPECT_FALSE(toTop.IsActive());

  Headless::Scroll(kScreenCenter, {0, -1});
  Wait(1);
  // One notch shows 120 to 370: row 0 leaves, row 3 arrives, and the rows that stay are not filled
  // again.
  EXPECT_THAT(TakeFilled(), ElementsAre(3));
  EXPECT_EQ(ItemAt({0, 0}), "2");

  // Vertical positions run from 1 at the top to 0 at the bottom.
  m_List->SetVerticalPosition(0);
  Step();
  EXPECT_EQ(ItemAt({0, -120}), "999");
  Tap(toTop);
  Wait(2);
  EXPECT_EQ(ItemAt({0, 120}), "0");
  EXPECT_FALSE(toTop.IsActive());
  // However long the list, the number of row nodes stays within what the view can show at once.
  EXPECT_LE(m_List->Content()->ChildCount(), 4);
}

TEST_F(RecyclingTest, AppendingMovesNothingAndShrinkingLeavesNoGap) {
  m_Count = 10;
  ShowList("");
  m_List->SetVerticalPosition(0);
  Step();
  TakeFilled();

  m_Count = 20;
  m_List->RefreshAppended();
  Step(5);
  EXPECT_THAT(TakeFilled(), ElementsAre());
  EXPECT_EQ(ItemAt({0, -120}), "9");
  // Ten rows are 990 high, which leaves 740 to scroll. With twenty there is 1740, so the same
  // place is now about 1 - 740 / 1740 = 0.57.
  EXPECT_GT(m_List->VerticalPosition(), 0.5f);

  m_Count = 2;
  m_List->Refresh();
  EXPECT_THAT(TakeFilled(), ElementsAre(0, 1));
  EXPECT_EQ(ItemAt({0, 120}), "0");
  EXPECT_EQ(m_List->Rows().size(), 2u);
  // Two rows are shorter than the view, so the list returns to its top.
  EXPECT_EQ(m_List->VerticalPosition(), 1);
}

TEST_F(RecyclingTest, AGridTakesAsManyColumnsAsItsWidthAllows) {
  ShowList("columns=0");
  // Three columns of 120 with gaps of 10 take 380 of the 400. The centre line crosses the second
  // row, where the third column holds 3 + 2 = 5.
  EXPECT_EQ(ItemAt({130, 0}), "5");
  m_List->GetNode().SetSize({300, 250});
  Step();
  // At a width of 300 two columns fit, so the second row is 2 and 3.
  EXPECT_EQ(ItemAt({65, 0}), "3");
}

}  // namespace
}  // namespace Tovane
