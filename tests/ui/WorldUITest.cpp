/*
 * Checks how interface elements follow points and objects in the world, how a follower copies its
 * target's position, and how the world's root is found. The fixture supplies the main camera, and
 * Step lets the bindings update. One world unit is 100 canvas units here, so the expected label
 * positions are the world position relative to the camera times 100, plus the offset.
 */
#include "tests/ui/UITest.h"
#include "ui/world/WorldUI.h"

namespace Tovane {
namespace {

// The main camera shows 13.34 by 7.5 world units, as the interface's camera shows the canvas.
class WorldUITest : public UITest {
 protected:
  WorldUITest() : m_Eye(Build("Eye tag=MainCamera\n  +Camera")) {}

  // The world x that the main camera, where it stands now, shows at that share of the screen's width.
  static float WorldXAtView(float share) { return (share - 0.5f) * 13.34f; }

  Node& m_Eye;
};

TEST_F(WorldUITest, AnElementStaysItsOffsetAboveAStillPoint) {
  Node& marker = Show(R"(
Marker
  +WorldUIBindPos targetUI=Label followPosition=1,0.5,0 uiOffset=0,30,0
  Label size=100,40
)");
  // Many frames, to show that the offset is not added again on each update: (1, 0.5) gives (100,
  // 50), and 30 more on y gives 80.
  Step(30);
  EXPECT_EQ(marker.Find("Label")->LocalPosition(), Vec3(100, 80, 0));
  marker.Require<WorldUIBindPos>().SetFollowPosition({-2, 0, 0});
  Step(5);
  EXPECT_EQ(marker.Find("Label")->LocalPosition(), Vec3(-200, 30, 0));
}

TEST_F(WorldUITest, APointInViewIsTrackedEveryFrameAndOneOutOfViewOnlyWhenMarked) {
  // Both points lie past the right edge, at share 1. The one at 1.1 still counts as in view, so
  // the margin ends somewhere before 1.3.
  for (const auto& [share, tracked] : {std::pair{1.1f, true}, {1.3f, false}}) {
    // The last round left the camera at x = 1.
    m_Eye.SetPosition({});
    Node& marker =
        Show(Format("Marker\n  +WorldUIBindPos targetUI=Label followPosition={0},0,0\n  Label", WorldXAtView(share)));
    Node& label = *marker.Find("Label");
    Step();
    // The first update places the label even when its point is out of view: 0.8 × 13.34 × 100 =
    // 1067.2 for share 1.3.
    EXPECT_NEAR(label.LocalPosition().x, WorldXAtView(share) * 100, 1e-2);

    m_Eye.SetPosition({1, 0, 0});
    Step();
    const float followed = (WorldXAtView(share) - 1) * 100;
    // At share 1.1 the label moves from 800.4 to 700.4, while at 1.3 it stays at 1067.2 until it
    // is marked dirty.
    EXPECT_NEAR(label.LocalPosition().x, tracked ? followed : WorldXAtView(share) * 100, 1e-2) << share;
    marker.Require<WorldUIBindPos>().SetDirty();
    Step();
    EXPECT_NEAR(label.LocalPosition().x, followed, 1e-2) << share;
    marker.Destroy();
  }
}

TEST_F(WorldUITest, ABindingWithoutAnElementOrAnObjectStaysUnbound) {
  Node& object = Build("Object");
  WorldUIBinding binding;
  binding.Set(nullptr, {1, 2, 3}, {}, {});
  EXPECT_EQ(binding.bindMode(), WorldBindMode::None);
  binding.Set(&object, nullptr, {}, {});
  EXPECT_EQ(binding.bindMode(), WorldBindMode::None);
  // Updating an unbound binding must do no harm.
  binding.Update();
  binding.Set(&object, &object, {}, {});
  EXPECT_EQ(binding.bindMode(), WorldBindMode::Transform);
}

TEST_F(WorldUITest, AFollowedObjectThatGoesLeavesTheElementWhereItWasAndIsLogged) {
  Node& crate = Build("Crate at=2,1");
  Node& marker = Show("Marker\n  +WorldUIBindTransform targetUI=Label\n  Label");
  marker.Require<WorldUIBindTransform>().SetFollowTransform(&crate);
  marker.Require<WorldUIBindTransform>().SetUIOffset({0, 10, 0});
  Step();
  EXPECT_EQ(marker.Find("Label")->LocalPosition(), Vec3(200, 110, 0));

  crate.Destroy();
  Step();
  // Forces another update, so that the label's place is tested against a real attempt to follow
  // the lost object.
  marker.Require<WorldUIBindTransform>().SetDirty();
  Step();
  EXPECT_EQ(marker.Find("Label")->LocalPosition(), Vec3(200, 110, 0));
  // Exactly one entry, although two frames have passed since the object went.
  EXPECT_THAT(TakeExceptions(), testing::ElementsAre(testing::HasSubstr("destroyed Node")));
}

TEST_F(WorldUITest, AMaskedAxisPinsThatCoordinateToTheOffset) {
  Node& hero = Build("Hero at=3,7 z=2");
  Node& eye = Build("Follower\n  +FollowTarget offset=0,5,-10 axis=1,0,1");
  eye.Require<FollowTarget>().SetTarget(&hero);
  // Already in place without a Step, so SetTarget moves the follower itself. The masked y is 0 + 5
  // whatever the hero's 7, and z is 2 − 10 = −8.
  EXPECT_EQ(eye.Position(), Vec3(3, 5, -8));
  hero.SetPosition({-4, -2, 1});
  Step();
  EXPECT_EQ(eye.Position(), Vec3(-4, 5, -9));
}

TEST_F(WorldUITest, WithoutARootTheWorldHasNone) {
  EXPECT_EQ(WorldMgr::S().worldRoot(), nullptr);
  EXPECT_TRUE(Logged("Failed to Find WorldRoot!"));
}

TEST_F(WorldUITest, TheWorldsRootIsFoundInTheScene) {
  Node& root = Build("World\n  +WorldRoot worldCamera=Eye environmentRoot=Ground\n  Eye\n    +Camera\n  Ground");
  EXPECT_EQ(WorldMgr::S().worldRoot(), root.Get<WorldRoot>());
  EXPECT_EQ(WorldMgr::S().worldRoot()->environmentRoot(), root.Find("Ground"));
}

}  // namespace
}  // namespace Tovane
