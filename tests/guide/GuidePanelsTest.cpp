// The guide's hand and its dim with a hole, on the real level select.
#include "guide/GuidePanelRows.h"
#include "guide/panels/GuidePanels.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "tests/guide/GuideTest.h"
#include "ui/game/UIID.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

using namespace Tovane;

// Puts the guide's panels and masks on the level select directly, with no guide row or step
// involved, so what is tested is how they follow a target from frame to frame.
class GuidePanelsTest : public GuideTest {
 protected:
  void SetUp() override {
    GuideTest::SetUp();
    Launch();
    Wait(1);
    // The game is launched without the guide switch, which leaves the guide's panels unregistered,
    // so they are registered here before a test opens one.
    RegisterGuidePanels();
  }

  static Node& Level(std::string_view path) {
    return *Ref(UIMgr::S().FindPanel(UIID::LevelPanel)->GetNode().Find(path));
  }

  // A dim over the whole level select, holed over `target`.
  static GuideHighlightMask& Mask(Node& target, GuideMaskShape shape) {
    Node& dim = Node::Create("Dim", &UIMgr::S().FindPanel(UIID::LevelPanel)->GetNode());
    // Anchors at opposite corners with no extra size stretch the dim over the whole panel.
    dim.SetAnchors({0, 0}, {1, 1});
    dim.SetSizeDelta({});
    // The image comes first because the hole is drawn through its material.
    dim.Add<RawImage>().SetColor({0, 0, 0, 0.5f});
    auto& mask = dim.Add<GuideHighlightMask>();
    mask.SetShape(shape);
    mask.SetTarget(&target);
    return mask;
  }
};

TEST_F(GuidePanelsTest, TheHandFollowsAMovingTargetAndWaitsForOneAtTheOrigin) {
  Node& target = Node::Create("Target", &UIMgr::S().FindPanel(UIID::LevelPanel)->GetNode());
  // Only x and y count as the origin here: a depth of 5 does not make the target placed.
  target.SetPosition({0, 0, 5});
  // The zero vector is the offset from the target, so the hand should land on the target itself.
  UIMgr::S().OpenTopPanel(EngineUI::GuideHandPanel, {}, {&target, Vec3()});
  Wait(0.5);
  Node& hand = *UIMgr::S().FindPanel(EngineUI::GuideHandPanel)->GetNode().Find("HandImage");
  const Vec3 unplaced = hand.Position();
  // A hand that was already bobbing would have moved during this wait.
  Wait(0.5);
  EXPECT_EQ(hand.Position(), unplaced) << "a target first at (0, 0) is not pointed at";
  target.SetPosition({2, 1, 0});
  // A single frame is enough to place the hand, and so early the bob has not yet carried it beyond
  // the tolerance.
  Step();
  EXPECT_NEAR(hand.Position().x, 2, 0.01);
  EXPECT_NEAR(hand.Position().y, 1, 0.01) << "the bob starts again at the new place";
}

TEST_F(GuidePanelsTest, TheHoleFollowsItsTargetAndAScrollViewClipsIt) {
  // Each shape appears once, and only the last target lies inside a scroll view.
  const struct {
    const char* target;
    GuideMaskShape shape;
    bool inScrollView;
  } cases[] = {{"BtnClose", GuideMaskShape::Square, false},
               {"BtnHome", GuideMaskShape::Circle, false},
               {"Landscape/SrView/Content", GuideMaskShape::CircleSquare, true}};
  for (const auto& [path, shape, inScrollView] : cases) {
    GuideHighlightMask& mask = Mask(Level(path), shape);
    Step(2);
    const Material& material = mask.GetNode().Require<RawImage>().GetMaterial();
    EXPECT_EQ(material.GetShader(), Shader::Hole) << path;
    EXPECT_EQ(material.Get("_Shape"), static_cast<int>(shape)) << path;
    // The edge check is 1 when a scroll view clips the hole and -1 otherwise.
    EXPECT_EQ(material.Get("_CheckEdge"), inScrollView ? 1 : -1) << path;
    // The radius is set for CircleSquare alone; for Square and Circle it must be absent, not zero.
    EXPECT_EQ(material.Get("_Radium").IsNull(), shape != GuideMaskShape::CircleSquare) << path;
    // A width that was never set reads as 0 and fails here.
    EXPECT_GT(material.Get("_Width").Or(0.0f), 0) << path;
    if (inScrollView) {
      // The clip rectangle holds its lower corner in x and y and its upper corner in z and w, so
      // it must have a real extent both ways.
      const Vec4 edge = material.GetVector("_Edge");
      EXPECT_LT(edge.x, edge.z);
      EXPECT_LT(edge.y, edge.w);
    }
    // Each pass adds a new dim, so the old one goes before the next case.
    mask.GetNode().Destroy();
  }
}

}  // namespace
}  // namespace Brindlecote::Game
