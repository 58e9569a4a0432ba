/*
 * Checks the arithmetic of the layout parts: grids, stacks, fitted sizes, pop-ups, centred lines,
 * screen classes and scaling to a reference resolution. Cases build a small tree from text, run
 * the layout directly or let a frame pass, and compare positions and sizes with values worked out
 * by hand. The default screen is 1334 by 750; cases that need another change the shared Screen
 * first, and everything measured after that depends on it.
 */
#include "platform/render/Screen.h"
#include "platform/widgets/Image.h"
#include "tests/ui/UITest.h"
#include "ui/game/UICenterHelper.h"
#include "ui/layout/Adjusters.h"
#include "ui/layout/ChildLayouts.h"
#include "ui/layout/Rects.h"
#include "ui/layout/ScreenMetrics.h"
#include "ui/layout/UIHelper.h"

namespace Tovane {
namespace {

using testing::ElementsAre;
using testing::Pointwise;

class LayoutTest : public UITest {
 protected:
  // Lists the children in tree order, hidden ones included, so a child the layout passed over
  // still has its entry.
  static std::vector<Vec2> Positions(const Node& parent) {
    std::vector<Vec2> positions;
    for (const Node* child : parent.Children()) positions.push_back(child->AnchoredPosition());
    return positions;
  }

  // A screen of that many pixels, and the dots to the inch.
  static void UseScreen(int width, int height, float dpi = 96) {
    // This changes the one current screen, which stays so for whatever is built or measured next.
    // Call it before creating the object whose reading matters.
    Screen::Current().width = width;
    Screen::Current().height = height;
    Screen::Current().dpi = dpi;
  }
};

TEST_F(LayoutTest, AGridFillsCentredRowsFromTheTopAndSkipsWhatIsHidden) {
  Node& grid = Show(R"(
Grid size=400,300
  +GrideLayout col=3 row=2 cellSize=100,50 spacing=10
  A size=80,10
  B
  Hidden active=false
  C
  D
  E
)");
  grid.Require<GrideLayout>().BuildChild();
  // Shown only after the layout has run, so it keeps its place at the origin; C has already taken
  // the cell it might have had.
  grid.Find("Hidden")->SetActive(true);
  EXPECT_THAT(Positions(grid),
              ElementsAre(Vec2(-110, -25), Vec2(0, -25), Vec2(), Vec2(110, -25), Vec2(-110, -85), Vec2(0, -85)));
  // The cell sets only the height; A keeps its own width of 80.
  EXPECT_EQ(grid.Find("A")->Size(), Vec2(80, 50));
  EXPECT_EQ(grid.Pivot(), Vec2(0.5f, 1));
}

TEST_F(LayoutTest, AGridWithoutColumnsWarnsAndMakesOneColumn) {
  Node& grid = Show("Grid\n  +GrideLayout cellSize=100,50 spacing=10\n  A\n  B\n  C");
  grid.Require<GrideLayout>().BuildChild();
  EXPECT_THAT(Positions(grid), ElementsAre(Vec2(0, -25), Vec2(0, -85), Vec2(0, -145)));
  // Without a row count either, one column and three children make three rows, each 60 below the
  // last.
  EXPECT_EQ(grid.Require<GrideLayout>().Rows(), 3);
  EXPECT_TRUE(Logged("row or col cant be 0"));
}

TEST_F(LayoutTest, AStackLeavesNoGapBeforeAnEmptyChildAndFitsItsHeightToThem) {
  Node& stack = Show(R"(
Stack size=200,10
  +VerticalLayout spacing=10
  +ContentSizeFitter offset=6
  A size=100,40
  Empty size=100,0
  B size=100,40
)");
  stack.Require<VerticalLayout>().BuildChild();
  // A fills 0 to -40. The empty child sits right at -40 with no gap, and B starts 10 lower,
  // filling -50 to -90 around -70; that bottom edge gives the 90 below.
  EXPECT_THAT(Positions(stack), ElementsAre(Vec2(0, -20), Vec2(0, -40), Vec2(0, -70)));
  stack.Require<ContentSizeFitter>().BuildRect();
  EXPECT_EQ(stack.Size().y, 90 + 6);

  for (Node* child : stack.Children()) child->SetActive(false);
  stack.Require<ContentSizeFitter>().BuildRect();
  // Hidden children add nothing, so only the fitter's own offset remains.
  EXPECT_EQ(stack.Size().y, 6);
}

TEST_F(LayoutTest, EarlierItemsOfAStackFadeStepByStep) {
  Node& stack = Show("Stack\n  Item*5\n    +Image\n    +AlphaGradient");
  Step();
  std::vector<float> alphas;
  for (const Node* item : stack.Children()) alphas.push_back(item->Require<Image>().Alpha());
  // With five items the alpha is the index divided by five, 0.2 to 0.8 from the second on; the
  // first is held at 0.2 instead of vanishing.
  EXPECT_THAT(alphas, Pointwise(testing::FloatNear(1e-5), {0.2f, 0.2f, 0.4f, 0.6f, 0.8f}));
}

TEST_F(LayoutTest, ARectFollowsAnotherAndSpansBetweenCornerPoints) {
  Node& area = Show(R"(
Area
  Source size=100,40
  Follower
    +SizeAdjuster target=Source offset=20,10
  Spanned
    +RectTransformModify
)");
  Step();
  EXPECT_EQ(area.Find("Follower")->Size(), Vec2(120, 50));

  Node& spanned = *area.Find("Spanned");
  auto& modify = spanned.Require<RectTransformModify>();
  const std::vector<Vec3> corners = {{-50, -20, 0}, {-50, 60, 0}, {150, 60, 0}, {150, -20, 0}};
  // Three points do not describe a rectangle, so the call leaves the size at zero.
  modify.SetLocatingPoints(std::span(corners).first(3));
  EXPECT_EQ(spanned.Size(), Vec2());
  // The corners span 200 by 80 around 50, 20. The first extra argument widens the size to 210, the
  // second lifts the centre to 25.
  modify.SetLocatingPoints(corners, {10, 0}, {0, 5});
  EXPECT_EQ(spanned.LocalPosition(), Vec3(50, 25, 0));
  EXPECT_EQ(spanned.Size(), Vec2(210, 80));
}

TEST_F(LayoutTest, APopUpOpensFromThePointerTowardsTheMiddleAndAwayFromTheLeftEdgeOfItsArea) {
  Node& area = Show(R"(
Area size=400,600 at=400,0
  +PositionAdjuster root=Tip offset=0,20
  Tip size=200,100
    +Image
)");
  Node& tip = *area.Find("Tip");
  // The area covers x from 867 to 1267. At 1200 the tip opens leftwards, but from 900 its width of
  // 200 would reach 700, past the left edge, so it opens to the right. Vertically it opens down
  // from 650 and up from 100.
  for (const auto& [pointer, pivot] :
       {std::pair{Vec2(1200, 650), Vec2(1, 1)}, {Vec2(1200, 100), Vec2(1, 0)}, {Vec2(900, 650), Vec2(0, 1)}}) {
    MoveTo(pointer);
    area.Require<PositionAdjuster>().AdjustPosition();
    EXPECT_EQ(tip.Pivot(), pivot) << pointer.x << "," << pointer.y;
    EXPECT_EQ(tip.LocalScale().x, 0);
    Wait(0.25);
    EXPECT_EQ(tip.LocalScale().x, 1);
    // The screen's middle is at 667, 375 and the area is shifted by 400, so subtracting both turns
    // the pointer into the area's own coordinates; the offset of 20 is then added to y.
    EXPECT_NEAR(tip.LocalPosition().x, pointer.x - 667 - 400, 1e-3);
    EXPECT_NEAR(tip.LocalPosition().y, pointer.y - 375 + 20, 1e-3);
  }
}

TEST_F(LayoutTest, CornersInTheViewOfTheInterfaceCamera) {
  // Centred at a quarter of the screen's width and height from the middle, the node fills the top
  // right quarter, which is 0.5 to 1 on both axes of the view.
  Node& quarter = Show("Quarter size=667,375 at=333.5,187.5");
  const auto [bottomLeft, topRight] = RectTransformHelper::GetRectTransformViewPort(quarter);
  EXPECT_NEAR(bottomLeft.x, 0.5, 1e-4);
  EXPECT_NEAR(bottomLeft.y, 0.5, 1e-4);
  EXPECT_NEAR(topRight.x, 1, 1e-4);
  EXPECT_NEAR(topRight.y, 1, 1e-4);
}

TEST_F(LayoutTest, APictureAndATextOrTwoTextsAreCentredAsOneLine) {
  Node& line = Show(R"(
Line
  Coin
    +Image sprite=Sprites/UI/Coin
  Count size=300,40
    +Text text="12345" size=32
  Word size=300,40
    +Text text="coins" size=32
)");
  Text& count = line.Find("Count")->Require<Text>();
  Text& word = line.Find("Word")->Require<Text>();
  Brindlecote::Game::UICenterHelper::CenterImageWithText(line.Find("Coin")->Require<Image>(), count, 10);
  // The line is centred when its left end mirrors its right end. The coin reaches 32 to the left
  // of its position, and the text runs its full preferred width to the right of its own.
  EXPECT_NEAR(line.Find("Coin")->LocalPosition().x - 32, -(count.GetNode().LocalPosition().x + count.PreferredSize().x),
              1e-3);

  Brindlecote::Game::UICenterHelper::CenterTextWithText(count, word, 8);
  // Here the first text is measured from its middle and the second from its left end, so only the
  // first loses half its width.
  const float countLeft = count.GetNode().LocalPosition().x - count.PreferredSize().x / 2;
  const float wordRight = word.GetNode().LocalPosition().x + word.PreferredSize().x;
  // Makes sure that the text has a real width, without which the symmetry below would prove
  // little.
  EXPECT_GT(count.PreferredSize().x, 0);
  EXPECT_NEAR(countLeft, -wordRight, 1e-3);
}

TEST_F(LayoutTest, ACentredRectangleKeepsItsBoundsAndHoldsItsEdges) {
  // The first two numbers are the centre, so the bounds are -10 to 30 across and -10 to 50
  // upwards, edges included.
  Rect2D rect(10, 20, 40, 60);
  EXPECT_TRUE(rect.IsInRect(-10, -10));
  EXPECT_TRUE(rect.IsInRect(30, 50));
  EXPECT_FALSE(rect.IsInRect(30.5f, 50));
  rect.SetWidth(100);
  rect.SetY(0);
  // A new width spreads around the unchanged centre: 10 - 100 / 2 = -40.
  EXPECT_EQ(rect.xMin(), -40);
  EXPECT_EQ(rect.yMax(), 30);
}

TEST_F(LayoutTest, DensityGivesTheScaleTheResolutionClassAndTheScreenClass) {
  UseScreen(1920, 1080, 480);
  EXPECT_EQ(DisplayMetricsUtil::GetScale(), 3);
  EXPECT_EQ(DisplayMetricsUtil::GetResolutionType(), DisplayMetricsUtil::ResolutionType::xhdpi);
  EXPECT_EQ(DisplayMetricsUtil::GetShortSideInDP(), 359);
  // At 480 dots to the inch the scale is 480 / 160 = 3, and 10.2 * 3 = 30.6 is rounded to 31.
  EXPECT_EQ(DisplayMetricsUtil::DpToPixel(10.2f), 31);
  EXPECT_EQ(DisplayMetricsUtil::GetScreenSize(), DisplayMetricsUtil::ScreenSize::smartphone);
  // Lengths are given to one decimal: 1080 / 480 = 2.25 becomes 2.2, and 4 inches are 10.16
  // centimetres, given as 10.2.
  EXPECT_FLOAT_EQ(DisplayMetricsUtil::GetShortSideInInch(), 2.2f);
  EXPECT_FLOAT_EQ(DisplayMetricsUtil::GetLongSideInCentimeters(), 10.2f);
  EXPECT_FALSE(DisplayMetricsUtil::isScreenPortrait());

  UseScreen(1920, 1080, 0);  // The class was worked out once, and the engine tells no density now.
  // A density of zero is replaced by 160. The resolution class follows at once, while the screen
  // class keeps its first answer.
  EXPECT_EQ(DisplayMetricsUtil::GetDPI(), 160);
  EXPECT_EQ(DisplayMetricsUtil::GetResolutionType(), DisplayMetricsUtil::ResolutionType::mdpi);
  EXPECT_EQ(DisplayMetricsUtil::GetScreenSize(), DisplayMetricsUtil::ScreenSize::smartphone);
}

TEST_F(LayoutTest, ScreensTwiceAsLongAsTheyAreWideAreTold) {
  // The ratios are about 2.17, 1.78 and exactly 2, so 2 itself already counts as long, and it
  // makes no difference which side is the longer one.
  for (const auto& [width, height, type] : {std::tuple{1080, 2340, ScreenType::IPhoneX},
                                            {1080, 1920, ScreenType::Normal},
                                            {2400, 1200, ScreenType::IPhoneX}}) {
    UseScreen(width, height);
    // Each screen gets a new instance, so that no answer from the previous size is carried over.
    ScreenAdjustMgr& screens = ScreenAdjustMgr::ResetInstance();
    EXPECT_EQ(screens.GetScreenType(), type) << width << "x" << height;
    EXPECT_NEAR(screens.GetWedthHeightRatio(), std::max(width, height) / float(std::min(width, height)), 1e-5);
  }
}

TEST_F(LayoutTest, ACameraShowsTheReferenceHeightUnlessTheWidthWouldNotFit) {
  // Half the reference height at 100 pixels to the unit is 1920 / 2 / 100 = 9.6. A screen only 720
  // wide would cut off the sides, so the size grows to 9.6 * 1080 / 720 = 14.4.
  for (const auto& [width, mode, size] : {std::tuple{1080, "Height", 9.6f},
                                          {1440, "Height", 9.6f},
                                          {720, "Height", 14.4f},
                                          {1080, "Width", 9.6f},
                                          {2160, "Width", 9.6f}}) {
    UseScreen(width, 1920);
    const Node& camera = Build(Format(
        "Eye\n  +Camera\n  +CameraSizeAdjuster referenceResolution=1080,1920 matchMode={0} referencePixelsPerUnit=100",
        mode));
    EXPECT_NEAR(camera.Require<Camera>().OrthographicSize(), size, 1e-4) << width << " " << mode;
  }
}

TEST_F(LayoutTest, ThingsMadeForTheReferenceScaleToTheRootCanvas) {
  UseScreen(1334, 1000);
  // A frame has to pass for the root canvas to take on the new screen size.
  Step();
  ResolutionHelper& helper = ResolutionHelper::S();
  // The height is 1000 against a reference of 750, so y is stretched by 4 / 3 while x stays;
  // keeping the ratio leaves both at 2. Either way z comes out as 0.
  EXPECT_THAT(helper.TranslateScale({2, 2, 2}, ResolutionMode::Normal), Vec3(2, 2 * 1000.0f / 750, 0));
  EXPECT_THAT(helper.TranslateScale({2, 2, 2}, ResolutionMode::KeepRatio), Vec3(2, 2, 0));
  Node& badge = Show("Badge at=10,30");
  helper.AdapterResolution(badge, ResolutionMode::Normal);
  EXPECT_NEAR(badge.AnchoredPosition().y, 40, 1e-3);
  EXPECT_NEAR(badge.LocalScale().y, 1000.0f / 750, 1e-5);
}

TEST_F(LayoutTest, AttachingKeepsThePlaceAndTintingReachesEveryPictureAndText) {
  Node& area = Show(R"(
Area
  Left size=400,400 at=-300,0
    Card size=100,80 at=20,30 scale=1.5
      +Image
      Label
        +Text text=A
  Right size=200,200 at=300,0
)");
  Node& card = *area.Find("Left/Card");
  UIHelper::AttachUI(card, *area.Find("Right"));
  EXPECT_EQ(card.Parent(), area.Find("Right"));
  // The anchored position, size and scale stay the same relative to the new parent, so the card
  // itself moves across the screen with it.
  EXPECT_EQ(card.AnchoredPosition(), Vec2(20, 30));
  EXPECT_EQ(card.Size(), Vec2(100, 80));
  EXPECT_EQ(card.LocalScale().x, 1.5f);

  UIHelper::SetGray(area);
  EXPECT_EQ(card.Require<Image>().GetColor(), (Color{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(card.Find("Label")->Require<Text>().GetColor(), (Color{0.5f, 0.5f, 0.5f}));
  UIHelper::SetWhite(area);
  EXPECT_EQ(card.Require<Image>().GetColor(), Color());
}

TEST_F(LayoutTest, OnlyAFingerDownOnTheInterfaceIsOverIt) {
  Show("Button size=200,200\n  +Image");
  MoveTo(kScreenCenter);
  // The pointer rests on the button, but nothing is pressed yet.
  EXPECT_FALSE(UIHelper::IsPointerOverUI());
  Headless::Press(kScreenCenter);
  EXPECT_TRUE(UIHelper::IsPointerOverUI());
  Headless::Release(kScreenCenter);
  // This press is far from the button around the screen's centre, so a finger that is down is not
  // enough by itself.
  Headless::Press({20, 20});
  EXPECT_FALSE(UIHelper::IsPointerOverUI());
  Headless::Release({20, 20});
}

}  // namespace
}  // namespace Tovane
