/*
 * Checks which node a point on the screen hits and which pointer events follow. The tests build
 * overlapping nodes, then either ask HitTest directly or press, move and release a simulated
 * pointer and compare what handlers and listeners recorded. Sorting order, masks, groups, filters
 * and the shape of a node all take part in the choice. The later tests apply the same rules to
 * whole screens, safe areas and toggles.
 */
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/HitTest.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Toggle.h"
#include "tests/support/InterfaceTest.h"

namespace Tovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes the events it receives as words in the order of their arrival, so that one string
// comparison checks both what came and when.
class Recorder : public Behaviour, public PointerHandler {
 public:
  void OnPointerEnter(const PointerEvent&) override { m_Events += "enter "; }
  void OnPointerExit(const PointerEvent&) override { m_Events += "exit "; }
  void OnPointerDown(const PointerEvent&) override { m_Events += "down "; }
  void OnPointerUp(const PointerEvent&) override { m_Events += "up "; }
  void OnPointerClick(const PointerEvent&) override { m_Events += "click "; }
  // Empties the record as well, so the next call returns only what came since.
  std::string Take() { return std::exchange(m_Events, {}); }

 private:
  std::string m_Events;
};

class PointerTest : public InterfaceTest {
 protected:
  static std::string NameAt(Vec2 point = kScreenCenter) {
    const Node* node = HitTest::NodeAt(point);
    return node ? node->Name() : "nothing";
  }
};

TEST_F(PointerTest, EveryHandlerOfTheNearestNodeHearsATapOnItsChild) {
  Node& outer = Show(R"(
Outer size=400,400
  +Button
  Inner size=100,100
    +Button
    Icon size=40,40 at=60,0
      +Image
)");
  Node& inner = *outer.Find("Inner");
  Recorder &first = inner.Add<Recorder>(), &second = inner.Add<Recorder>(), &above = outer.Add<Recorder>();

  // The icon spans 40 to 80 and the inner node ends at 50, so this point lies on the icon alone.
  // The inner node still gets the tap, as the nearest ancestor with handlers.
  Headless::Click(kScreenCenter + Vec2(70, 0));
  MoveTo(kScreenCenter + Vec2(150, 0));
  EXPECT_EQ(first.Take(), "enter down up click exit ");
  EXPECT_EQ(second.Take(), "enter down up click exit ");
  // The outer node is entered along with its descendant and never left, since 150 is still within
  // its 200. The press itself stops at the inner node.
  EXPECT_EQ(above.Take(), "enter ");
}

TEST_F(PointerTest, AHeldButtonAlwaysGetsItsReleaseButNoClickUnlessItIsStillUnderThePointer) {
  // What happens between press and release. The cover starts as a child of the pad, where a hit on
  // it counts for the pad; moved up to the parent of the pad, it hides the pad instead.
  const std::pair<const char*, std::function<void(Node&)>> meanwhile[] = {
      {"the pointer leaves",
       [&](Node&) {
         MoveTo({5, 5});
       }},
      {"it is hidden", [](Node& node) { node.SetActive(false); }},
      {"it is switched off", [](Node& node) { node.Require<Button>().SetInteractable(false); }},
      {"it is covered", [](Node& node) { node.Find("Cover")->SetParent(node.Parent()); }},
  };
  for (const auto& [what, happen] : meanwhile) {
    Node& node = Show("Pad size=100,100\n  +Button\n  Cover size=100,100\n    +Image");
    std::string heard;
    node.Require<Button>().onHold.Add({kNoOwner, [&](bool held) { heard += held ? "hold " : "let go"; }});
    node.Require<Button>().onClick.Add({kNoOwner, [&] { heard += " click"; }});

    Headless::Press(kScreenCenter);
    // A key pressed and released meanwhile must not be taken for the release of the pointer.
    Input::PostKey(Key::W, true);
    Input::PostKey(Key::W, false);
    happen(node);
    Step(3);
    // Whatever happened, the button must not let go before the pointer does.
    EXPECT_EQ(heard, "hold ") << what;
    LetGo();
    EXPECT_EQ(heard, "hold let go") << what;
    // Destroyed while the string still exists, because the listeners refer to it.
    m_Canvas->DestroyChildren();
  }
}

TEST_F(PointerTest, AButtonMayDestroyItselfInItsClickAndAGroupSilencesItWithoutLettingTapsThrough) {
  Recorder& behind = Show("Behind anchor=stretch\n  +Image").Add<Recorder>();
  // The reference turns false once its node is destroyed, which is how the test sees whether the
  // dialog is still there.
  const Ref<Node> dialog = &Show("Dialog\n  +CanvasGroup interactable=false\n  Close size=80,80\n    +Button");
  // The listener destroys the parent of the button while the click is still being delivered.
  dialog->GetInChildren<Button>()->onClick.Add({dialog.Get(), &Node::Destroy});

  Headless::Click(kScreenCenter);
  ASSERT_TRUE(dialog);
  dialog->Require<CanvasGroup>().SetInteractable(true);
  Headless::Click(kScreenCenter);
  EXPECT_FALSE(dialog);
  // Covers both clicks: neither the silenced dialog nor the one that closed let an event through.
  EXPECT_EQ(behind.Take(), "");
}

TEST_F(PointerTest, WhatDecidesWhetherTheUpperOfTwoGraphicsIsHit) {
  Show("Lower size=200,200\n  +Canvas order=10\n  +Raycaster\n  +Image");
  const std::string canvas = "\n  +Canvas order=10\n  +Raycaster";
  // Both canvases have order 10, and the one shown later wins the tie. At 60 to the side the upper
  // node spans 10 to 110 and misses the centre. Rotated by 45 degrees it reaches about 71 from its
  // own centre and hits, and a hit padding of 12 also bridges the gap of 10. A child 400 wide
  // counts beyond the bounds of its parent unless a mask cuts it off.
  const std::pair<std::string, bool> cases[] = {
      {canvas + "\n  +Image", true},
      {canvas + "\n  +Graphic", true},
      {canvas + "\n  +Text text=Hello", false},
      {canvas + "\n  +Image raycastTarget=false", false},
      {canvas + "\n  +Image enabled=false", false},
      {canvas + "\n  +Image\n  +CanvasGroup alpha=0", true},
      {canvas + "\n  +Image\n  +CanvasGroup blocksRaycasts=false", false},
      {canvas + "\n  +Image\n  +Canvas order=9", false},
      {canvas + "\n  +Image\n  +Canvas overrideSorting=false", false},
      {canvas + "\n  +Image\n  +Canvas enabled=false", false},
      {canvas + "\n  +Image\n  +Raycaster enabled=false", false},
      {"\n  +Canvas order=10\n  +Image", false},
      {" layer=10" + canvas + "\n  +Image", false},
      {" scale=0" + canvas + "\n  +Image", false},
      {" at=60,0" + canvas + "\n  +Image", false},
      {" at=60,0 rotation=45" + canvas + "\n  +Image", true},
      {" at=60,0" + canvas + "\n  +Button hitPadding=12", true},
      {" at=60,0" + canvas + "\n  Child size=400,400\n    +Image", true},
      {" at=60,0" + canvas + "\n  +Mask\n  Child size=400,400\n    +Image", false},
  };
  for (const auto& [settings, isHit] : cases) {
    Node& upper = Show("Upper size=100,100" + settings);
    // Compared with the lower name, because a hit on the upper tree may also be reported as its
    // child.
    EXPECT_EQ(NameAt() != "Lower", isHit) << settings;
    upper.Destroy();
  }
}

TEST_F(PointerTest, ACanvasAddedAtRunTimeLiftsANodeOverADimmerUntilItIsTakenAway) {
  Node& panel = Show("Panel\n  +Canvas order=10\n  +Raycaster\n  Target size=80,80\n    +Button");
  Show("Dimmer anchor=stretch\n  +Canvas order=20\n  +Raycaster\n  +Image");
  Node& target = *panel.Find("Target");
  EXPECT_EQ(NameAt(), "Dimmer");
  // A raycaster looks only at its own canvas, so it finds the target although the dimmer lies
  // above.
  EXPECT_THAT(panel.Require<Raycaster>().Raycast(kScreenCenter), ElementsAre(&target));

  target.Add<Canvas>().SetSortingOrder(21);
  target.Add<Raycaster>();
  EXPECT_EQ(NameAt(), "Target");
  // With a canvas of its own, the target no longer belongs to the raycaster of the panel.
  EXPECT_THAT(panel.Require<Raycaster>().Raycast(kScreenCenter), IsEmpty());

  target.Require<Canvas>().Destroy();
  EXPECT_EQ(NameAt(), "Dimmer");
}

TEST_F(PointerTest, ThePointerGoesThroughClearPixelsAndThroughAFiltersHole) {
  struct Hole : Behaviour, RaycastFilter {
    // Lets the pointer hit only left of the centre.
    bool IsRaycastLocationValid(Vec2 screenPoint) const override { return screenPoint.x < kScreenCenter.x; }
  };
  AddResource("TopHalf.svg", R"(<svg width="100" height="100" viewBox="0 0 100 100"><path d="M0 0H100V50H0Z"/></svg>)");
  Show("Shape\n  +Image sprite=TopHalf alphaHitThreshold=0.1").Add<Hole>();
  // Three points, one for each outcome: drawn and allowed by the filter, allowed but clear, and
  // drawn but refused by the filter.
  EXPECT_EQ(NameAt(kScreenCenter + Vec2(-20, 20)), "Shape");
  EXPECT_EQ(NameAt(kScreenCenter + Vec2(-20, -20)), "nothing");
  EXPECT_EQ(NameAt(kScreenCenter + Vec2(20, 20)), "nothing");
}

TEST_F(PointerTest, OnlyWhatCanBeReachedIsTappableAndOnlyWhatCanBeSeenIsShown) {
  Node& panel = Show(R"(
Panel anchor=stretch
  Plain size=80,80
    +Button
    Label anchor=stretch
      +Text text=Plain
  Dead size=80,80 at=100,0
    +Button interactable=false
  Covered size=80,80 at=200,0
    +Button
  Cover size=80,80 at=200,0
    +Image
  OffScreen size=80,80 at=900,0
    +Button
    +Text text=OffScreen
  Window size=80,80 at=-200,0
    +Mask
    Clipped size=80,80 at=-100,0
      +Button
      +Text text=Clipped
  Faded size=80,80
    +CanvasGroup alpha=0
    +Text text=Faded
)");
  // The faded text lies over the plain button without blocking it, since a text is no target. The
  // clipped button spans -340 to -260 while its window begins at -240, so nothing of it is left.
  EXPECT_THAT(HitTest::TappableNodes(), ElementsAre(panel.Find("Plain")));
  EXPECT_THAT(HitTest::ShownTexts(), ElementsAre(panel.Find("Plain/Label")->Get<Text>()));
  // Being exposed asks only whether the pointer gets there, so a button that is switched off still
  // counts.
  EXPECT_TRUE(HitTest::IsExposed(*panel.Find("Dead")));
  EXPECT_FALSE(HitTest::IsExposed(*panel.Find("Covered")));
}

TEST_F(PointerTest, ACornerButtonStaysInTheSafeCornerWhateverTheWindowAndWhereverTheCamera) {
  Node& safe = Show("Safe\n  +SafeArea\n  Corner anchor=top-right pivot=top-right size=100,100\n    +Button");
  Camera::All().front()->GetNode().SetPosition({3, -2});
  Screen& screen = Screen::Current();
  screen.cutouts.right = 40;
  // Pairs of window pixels and expected canvas units. The canvas never falls below 1334 by 750 and
  // grows in one direction to match the window: 1024 by 768 is scaled by 1334 / 1024, which makes
  // the height 1000.5.
  for (const auto& [pixels, units] : {std::pair{Vec2(1334, 750), Vec2(1334, 750)},
                                      {Vec2(1024, 768), Vec2(1334, 1000.5f)},
                                      {Vec2(2520, 1080), Vec2(1750, 750)}}) {
    screen.width = pixels.x;
    screen.height = pixels.y;
    Step();
    EXPECT_LT((m_Canvas->Size() - units).Length(), 0.1f) << pixels.x;
    // The cutout takes 40 pixels at the right, so 42 from the edge is just inside the button and
    // 38 is just outside the safe area.
    EXPECT_EQ(HitTest::TapTargetAt(pixels - Vec2(42, 2)), safe.Find("Corner")) << pixels.x;
    EXPECT_EQ(HitTest::TapTargetAt(pixels - Vec2(38, 2)), nullptr) << pixels.x;
  }
}

TEST_F(PointerTest, AGroupKeepsExactlyOneToggleOnWhileALoneOneFlips) {
  Node& tabs = Show(R"(
Tabs
  +ToggleGroup
  +RowLayout
  Tab*2 size=80,80
    +Toggle
    On
    Off
)");
  Toggle &first = tabs.Child(0).Require<Toggle>(), &second = tabs.Child(1).Require<Toggle>();
  std::vector<bool> heard;
  first.onValueChanged.Add({kNoOwner, [&](bool isOn) { heard.push_back(isOn); }});

  Tap(first.GetNode());
  Tap(second.GetNode());
  Tap(second.GetNode());
  // The first toggle goes on by its own tap and off by that of the second. The third tap changes
  // nothing, as the group does not let its last toggle go off.
  EXPECT_THAT(heard, ElementsAre(true, false));
  EXPECT_TRUE(tabs.Find("Tab2/On")->IsActive());
  EXPECT_FALSE(tabs.Find("Tab2/Off")->IsActive());

  tabs.Require<ToggleGroup>().Destroy();
  Tap(second.GetNode());
  EXPECT_FALSE(second.IsOn());
}

}  // namespace
}  // namespace Tovane
