/*
 * Checks that paged, stepped and cell-by-cell scrolling settle where they should after calls,
 * drags and wheel turns. Page tests go through MakePages, which fills the pager and records in
 * m_Arrows which arrows are offered after a turn; the others build a small scene or call the
 * rounding function directly. Movement is a glide, so positions are read after a wait.
 */
#include "tests/ui/UITest.h"
#include "ui/scrolling/PageView.h"
#include "ui/scrolling/ScrollLimiterRect.h"
#include "ui/scrolling/ScrollRectAids.h"

namespace Tovane {
namespace {

using testing::ElementsAre;

class PageViewTest : public UITest {
 protected:
  void MakePages(int count, int width = 800) {
    Node& pager = Show("Pager : UI/Pieces/Pager");
    m_Scroll = pager.Get<ScrollView>();
    m_View = pager.Get<PageView>();
    // Pages must be in the content before Init is called below. With four pages, page i rests at i
    // / 3 of the scroll range.
    for (int page = 0; page < count; ++page) Node::Create("Page", m_Scroll->Content()).SetSizeDelta(Vec2(width, 400));
    m_View->OnPageChanged.Add({kNoOwner, [this](bool before, bool after) {
                                 m_Arrows.push_back(std::string(before ? "<" : "") + (after ? ">" : ""));
                               }});
    m_View->Init();
  }

  float SettledPosition() {
    Wait(1);
    return m_Scroll->HorizontalPosition();
  }

  // Both pointers are set by MakePages, so a test has to call it before using them.
  ScrollView* m_Scroll;
  PageView* m_View;
  std::vector<std::string> m_Arrows;
};

TEST_F(PageViewTest, ArrowsGlideAndStopAtTheEnds) {
  MakePages(4);
  EXPECT_FALSE(m_View->PageBefore());
  // The result does not tell whether a page was turned: this call does glide to page 1. Here true
  // comes from the turn that reaches the last page, and false again once there.
  EXPECT_FALSE(m_View->PageNext());
  EXPECT_NEAR(SettledPosition(), 1 / 3.0, 1e-4);
  m_View->PageTo(2);
  EXPECT_NEAR(m_Scroll->HorizontalPosition(), 2 / 3.0, 1e-4);
  EXPECT_TRUE(m_View->PageNext());
  EXPECT_FALSE(m_View->PageNext());
  EXPECT_NEAR(SettledPosition(), 1, 1e-4);
  // The three entries belong to the turns to pages 1, 2 and 3. Neither Init nor a refused turn
  // adds one.
  EXPECT_THAT(m_Arrows, ElementsAre("<>", "<>", "<"));
}

TEST_F(PageViewTest, ASwipeOrTheWheelTurnsOnePageAndANudgeNone) {
  MakePages(4);
  Headless::Drag(kScreenCenter, kScreenCenter - Vec2(100, 0));
  EXPECT_NEAR(SettledPosition(), 0, 1e-4);
  Headless::Drag(kScreenCenter, kScreenCenter - Vec2(300, 0));
  EXPECT_NEAR(SettledPosition(), 1 / 3.0, 1e-4);
  // Three notches in quick succession must count as one turn, not three.
  for (int notch = 0; notch < 3; ++notch) Headless::Scroll(kScreenCenter, {0, -1});
  EXPECT_NEAR(SettledPosition(), 2 / 3.0, 1e-4);
}

// Four pages of 200 leave nothing to scroll, so the position stays 0 and must not become infinite
// or NaN. The page index still advances to 1, and the two calls outside 0 to 3 log an error
// without changing it.
TEST_F(PageViewTest, PagesThatDoNotExistOrDoNotOverflowDoNoHarm) {
  MakePages(4, 200);
  m_View->PageNext();
  EXPECT_EQ(SettledPosition(), 0);
  EXPECT_TRUE(std::isfinite(m_Scroll->Content()->Position().x));
  m_View->NoDragNextPage(4);
  m_View->PageTo(-1);
  EXPECT_THAT(LoggedErrors(), ElementsAre("页码不存在", "页码不存在"));
  EXPECT_EQ(m_View->GetCurPageIndex(), 1);
}

using SnappingTest = UITest;

// With steps of 300, -160 is nearer to -300 than to 0, and the tie at -450 goes towards the
// origin. Above it the result is one step past the nearest: 10 gives 300 and 151 gives 600. A gap
// of zero or less returns the position unchanged.
TEST_F(SnappingTest, StepsAreNearestBelowTheOriginAndLopsidedAboveIt) {
  for (const auto& [released, step] : {std::pair{-100, 0}, {-160, -300}, {-450, -300}, {10, 300}, {151, 600}, {0, 0}}) {
    EXPECT_EQ(ScrollLimiterRect::GetLimitedPos(released, 0, 300), step) << released;
  }
  for (const int gap : {0, -5}) EXPECT_EQ(ScrollLimiterRect::GetLimitedPos(-40, 0, gap), -40);
}

TEST_F(SnappingTest, ALimitedRectGlidesToAStepWithinItsRange) {
  const Node& strip = *Show(R"(
Area
  ViewPort size=400,200
  Strip size=1000,200
    +Image
    +ScrollLimiterRect vertical=false viewPort=ViewPort
)")
                           .Find("Strip");
  // The strip can travel (1000 - 400) / 2 = 300 either way and starts at one end. The second pull
  // goes on from where the first came to rest, and 600 more would overshoot, so it stops at -300.
  EXPECT_EQ(strip.AnchoredPosition().x, 300);
  for (const auto& [pull, rest] : {std::pair{-200, 0}, {-600, -300}}) {
    Headless::Drag(kScreenCenter, kScreenCenter + Vec2(pull, 0));
    Wait(2);
    EXPECT_EQ(strip.AnchoredPosition(), Vec2(rest, 0));
  }
}

TEST_F(SnappingTest, ADragCarriesAListOnToTheNearestCell) {
  Node& list = Show(R"(
List size=200,200
  +ScrollView inertia=false
  +ScrollRectAutoAdjustPosition scrollRect=.
  Content anchor=top pivot=top size=200,1000
)");
  // Five cells have four steps between them, a quarter of the range each. The list starts at the
  // top, which is 1, and must settle one cell on at 0.75 instead of falling back.
  list.Require<ScrollRectAutoAdjustPosition>().EnableAutoAdjust(5);
  Headless::Drag(kScreenCenter, kScreenCenter + Vec2(0, 80));
  Wait(0.5);
  EXPECT_NEAR(list.Require<ScrollView>().VerticalPosition(), 0.75, 1e-4);
}

}  // namespace
}  // namespace Tovane
