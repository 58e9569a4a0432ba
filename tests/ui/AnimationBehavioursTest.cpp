/*
 * Drives the motion behaviours by stepping the clock and reading positions, angles, scales and
 * alphas at chosen moments. Nodes come from text templates given to Show, where the settings after
 * a behaviour's name fix such things as its speed and range. Several waits fall between two
 * changes and not on one, which keeps the results from hanging on a single frame. The last tests
 * tell sprite frames apart by the width of the picture.
 */
#include "platform/render/SpriteRenderer.h"
#include "platform/time/Clock.h"
#include "tests/ui/UITest.h"
#include "ui/motion/CircleRotateAnim.h"
#include "ui/motion/CloudAnim.h"
#include "ui/motion/FlipAnim.h"
#include "ui/motion/MoveAnim.h"
#include "ui/motion/RotateForever.h"
#include "ui/motion/SpriteAnim.h"
#include "ui/motion/StarAnim.h"

namespace Tovane {
namespace {

using testing::ElementsAre;

using AnimationBehavioursTest = UITest;

TEST_F(AnimationBehavioursTest, ASwingDiesDownOnceAndATouchStartsItAfresh) {
  Node& bell = Show("Bell size=100,100\n  +Image\n  +CircleRotateAnim maxOffsetAngle=45 decalFactor=10 rotateSpeed=90");
  CircleRotateAnim& swing = bell.Require<CircleRotateAnim>();
  int finished = 0;
  swing.OnFinish = {kNoOwner, [&] { ++finished; }};
  Tap(bell);
  Wait(1);
  EXPECT_NEAR(bell.LocalRotation(), swing.Tilt(), 1e-3);
  EXPECT_GT(std::abs(swing.Tilt()), 20);
  Tap(bell);  // Again, during the swing: it starts from no tilt, two frames ago.
  EXPECT_LT(std::abs(bell.LocalRotation()), 3);
  // The second touch restarted the whole swing, so the end falls 4.4 to 4.6 seconds after it and
  // not after the first. The last second shows that OnFinish does not come again.
  Wait(4.4);
  EXPECT_EQ(finished, 0);
  Wait(0.2);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(swing.IsSwinging());
  Wait(1);
  EXPECT_EQ(finished, 1);
}

TEST_F(AnimationBehavioursTest, ASlideJumpsBackAndGoesAgain) {
  Node& node = Show("Arrow size=10,10 at=0,20\n  +MoveAnim");
  EXPECT_EQ(node.LocalPosition(), Vec3(-15, 20, 0));
  Wait(0.1);
  EXPECT_NEAR(node.LocalPosition().x, -15, 0.6);
  // The arrow rests at -15 for 0.1 seconds and then moves 30 a second: 0.5 seconds on it is at 0,
  // another 0.45 on at 13.5. It reaches 15 at 1.1 seconds and jumps back.
  Wait(0.5);
  EXPECT_NEAR(node.LocalPosition().x, 0, 0.6);
  Wait(0.45);
  EXPECT_NEAR(node.LocalPosition().x, 13.5f, 0.6);
  Wait(0.1);
  EXPECT_NEAR(node.LocalPosition().x, -15, 0.01);

  // Disabled it stops; enabled it starts from the beginning.
  node.Require<MoveAnim>().SetEnabled(false);
  Wait(0.5);
  const float stopped = node.LocalPosition().x;
  Wait(0.5);
  EXPECT_EQ(node.LocalPosition().x, stopped);
}

TEST_F(AnimationBehavioursTest, EachEnableReplacesTheEndlessTurn) {
  Node& node = Show("Gear size=10,10\n  +RotateForever duration=4");
  Wait(1);
  EXPECT_NEAR(node.LocalRotation(), 90, 2);
  // A full turn in 4 seconds is 90 degrees a second. Were the old turn still running beside the
  // new one, the node would cover more than that.
  node.SetActive(false);
  node.SetActive(true);
  const float before = node.LocalRotation();
  Wait(1);
  EXPECT_NEAR(node.LocalRotation() - before, 90, 2);
}

TEST_F(AnimationBehavioursTest, ACloudComesBackInFromTheSideItHeadsAwayFrom) {
  Node& cloud =
      Show(
          "Sky size=1000,400\n  Cloud size=10,10\n    +CloudAnim rect={x=-500 y=-200 width=1000 height=400} speedX=400")
          .Child(0);
  const CloudAnim& anim = cloud.Require<CloudAnim>();
  int reentries = 0;
  for (int frame = 0; frame < 60 * 120 && reentries < 6; ++frame) {
    const float speed = anim.Speed();
    Step();
    // A changed speed is the sign that the cloud was sent in anew; with a positive one it starts
    // at the left edge, -500, and with a negative one at 500.
    if (anim.Speed() == speed) continue;
    ++reentries;
    EXPECT_EQ(cloud.LocalPosition().x, anim.Speed() > 0 ? -500 : 500);
  }
  EXPECT_EQ(reentries, 6);
}

TEST_F(AnimationBehavioursTest, AFlipTurnsTheCardOverAndASecondTurnsItBack) {
  Node& card = Show("Card size=200,300\n  +FlipAnim\n  FrontPage\n    +Image\n  BackPage\n    +Image");
  FlipAnim& flip = card.Require<FlipAnim>();
  Node& front = *card.Find("FrontPage");
  Node& back = *card.Find("BackPage");
  flip.FlipPage();
  Wait(0.3);
  // Half way through, the first page has folded to no width and the second has not yet opened.
  EXPECT_NEAR(front.LocalScale().x, 0, 1e-6);
  EXPECT_NEAR(back.LocalScale().x, 0, 1e-6);
  Wait(0.3);
  EXPECT_EQ(back.LocalScale().x, 1);
  EXPECT_EQ(&flip.Front(), &back);
  flip.FlipPage(Ease::OutQuad, 0.2f);
  Wait(0.4);
  EXPECT_EQ(front.LocalScale().x, 1);
  EXPECT_EQ(back.LocalScale().x, 0);
}

TEST_F(AnimationBehavioursTest, StarsTwinkleAndLightUpTogether) {
  Node& sky = Show("Sky size=300,100\n  +StarAnim isAutoPlay=false\n  A\n    +Image\n  B\n    +Image");
  StarAnim& stars = sky.Require<StarAnim>();
  ASSERT_EQ(stars.Stars().size(), 2u);
  // Darkened first, so that whatever light is seen comes from ShowOnce.
  for (const Ref<Image>& star : stars.Stars()) star->SetAlpha(0);
  stars.ShowOnce();
  Wait(1);
  EXPECT_NEAR(stars.Stars()[0]->Alpha(), 0, 1e-4);
  float brightest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    brightest = std::max(brightest, stars.Stars()[1]->Alpha());
  }
  EXPECT_NEAR(brightest, 1, 0.02);
  Wait(1);
  EXPECT_EQ(stars.Stars()[1]->Alpha(), 0);
}

class FrameAnimationTest : public UITest {
 protected:
  FrameAnimationTest() {
    for (int frame = 0; frame < 3; ++frame) {
      // Frame n is n + 1 pixels wide, so Shown gives back n: Frame2 is 3 wide and gives 2, while
      // -1 means no sprite.
      AddResource(Format("Test/Frame{0}.png", frame), Bitmap(frame + 1, 1, {255, 255, 255, 255}).ToPng());
    }
  }

  // The frames shown, by the picture's width.
  static int Shown(const SpritePtr& sprite) { return sprite ? static_cast<int>(sprite->Size().x) - 1 : -1; }
};

TEST_F(FrameAnimationTest, SpritesByNameTakeTurnsAndNoneShowNothing) {
  Node& node = Show("Flag\n  +SpriteRenderer\n  +SpriteAnim duration=0.5 spritesNames=[]");
  SpriteAnim& anim = node.Require<SpriteAnim>();
  const SpriteRenderer& renderer = node.Require<SpriteRenderer>();
  Wait(2);
  EXPECT_EQ(Shown(renderer.GetSprite()), -1);

  anim.SetSpriteNames({"Resources/Test/Frame0", "Resources/Test/Frame1", "Resources/Test/Frame2"});
  // Setting the names moves straight to Frame1, so the list starts with 1 and the ticks go on with
  // 2 and back to 0.
  std::vector<int> shown{Shown(renderer.GetSprite())};
  Wait(0.25);  // Between the ticks.
  for (int tick = 0; tick < 4; ++tick) {
    Wait(0.5);
    shown.push_back(Shown(renderer.GetSprite()));
  }
  EXPECT_THAT(shown, ElementsAre(1, 2, 0, 1, 2));
}

TEST_F(FrameAnimationTest, ImageFramesStopAtTheEndUnlessTheyLoop) {
  Node& node = Show(R"(
Flag
  +Image
  +UGUISpriteAnimation autoPlay=true spriteFrames=[Test/Frame0 Test/Frame1 Test/Frame2]
)");
  UGUISpriteAnimation& anim = node.Require<UGUISpriteAnimation>();
  const Image& image = node.Require<Image>();
  std::vector<int> shown;
  for (int tick = 0; tick < 4; ++tick) {
    Wait(0.11);
    shown.push_back(anim.CurrentFrame());
  }
  EXPECT_THAT(shown, ElementsAre(1, 2, 2, 2));
  EXPECT_FALSE(anim.IsPlaying());
  EXPECT_EQ(node.Size().x, 3);  // Each frame at its own size.

  anim.Loop = true;
  // Looping in reverse from the last frame, 2, gives 1 and 0 and then wraps to 2.
  anim.PlayReverse();
  shown.clear();
  for (int tick = 0; tick < 4; ++tick) {
    Wait(0.11);
    shown.push_back(Shown(image.GetSprite()));
  }
  EXPECT_THAT(shown, ElementsAre(1, 0, 2, 1));
  // Stopping goes back to the first frame, although frame 1 was on screen.
  anim.Stop();
  EXPECT_EQ(Shown(image.GetSprite()), 0);
  EXPECT_FALSE(anim.IsPlaying());
}

}  // namespace
}  // namespace Tovane
