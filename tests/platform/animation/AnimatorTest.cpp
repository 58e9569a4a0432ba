/*
 * Checks that animations are laid over the rest pose of a small rig, follow one another and give
 * way to higher tracks. The fixture adds the animation file and builds the rig, whose animator
 * starts its list by itself; the tests let time pass and read the arm's pose.
 */
#include "platform/animation/Animator.h"

#include "tests/support/EngineTest.h"

namespace Tovane {
namespace {

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    // "wave" lasts until its last key at 1 second. "walk" is given a length of 2, so its arm
    // arrives after 1 second and rests there for another.
    AddResource("Rig.anim", R"(
wave
  Arm rotation 0=0
    InQuad 1=40
  Arm active 0=true 0.9=false
walk 2
  Arm at 0=0,0 1=10,0
point
  Body/Arm at 0=0,5
)");
    Node& rig = Build(R"(
Rig
  +Animator animations=Rig play=[wave walk]
  Body
    Arm at=1,1 rotation=10
)");
    m_Animator = rig.Get<Animator>();
    m_Arm = rig.Find("Body/Arm");
  }

  Animator* m_Animator;
  Node* m_Arm;
};

TEST_F(AnimatorTest, PlaysTheTemplatesListFromTheRestPoseAndLoopsTheLast) {
  std::vector<std::string> ends;
  m_Animator->completed.Add({kNoOwner, [&](const std::string& name) { ends.push_back(name); }});
  Wait(0.5);
  // Halfway, InQuad gives 0.5 × 0.5 = 0.25 of 40, which is 10, on top of the 10 at rest.
  EXPECT_NEAR(m_Arm->LocalRotation(), 20, 0.01);
  Wait(0.45);
  EXPECT_FALSE(m_Arm->ActiveSelf());
  // Comes to 5.5 seconds in all. "wave" ended at 1 and "walk" at 3 and 5, so the third walk is 0.5
  // seconds in: 5 of its 10 units plus the 1 at rest give 6. Rotation and visibility, which "walk"
  // does not touch, are back at rest.
  Wait(4.55);
  EXPECT_TRUE(m_Arm->ActiveSelf());
  EXPECT_EQ(m_Arm->LocalRotation(), 10);
  EXPECT_NEAR(m_Arm->LocalPosition().x, 6, 0.01);
  EXPECT_THAT(ends, testing::ElementsAre("wave", "walk", "walk"));
}

TEST_F(AnimatorTest, AHigherTrackWinsUntilItIsStopped) {
  // The time is a share of the length: a quarter of 2 seconds is 0.5, which puts the arm at 1 + 5
  // = 6. The pose is held and does not play on, so it is still there when track 1 stops.
  m_Animator->Sample("walk", 0.25f);
  m_Animator->Loop("point", 1);
  Wait(1);
  EXPECT_EQ(m_Arm->LocalPosition(), Vec3(1, 6));
  m_Animator->Stop(1);
  EXPECT_EQ(m_Arm->LocalPosition(), Vec3(6, 1));
}

TEST_F(AnimatorTest, MistakesAreNamed) {
  // An unknown name at play time is only logged, while a malformed animation file throws.
  m_Animator->Play("dance");
  EXPECT_TRUE(Logged("Rig has no animation \"dance\""));
  for (const auto& [line, error] : {std::pair{"  Arm spin 0=1", "a.anim:2: no property \"spin\""},
                                    {"  Arm at 1=0 0=1", "a.anim:2: keys are out of order"},
                                    {"  Arm at Quick 0=1", "a.anim:2: no ease \"Quick\""},
                                    {"  Arm at", "a.anim:2: expected keys"}}) {
    EXPECT_THAT([text = std::string("idle\n") + line] { AnimationSet(text, "a.anim"); },
                testing::ThrowsMessage<DataError>(testing::StrEq(error)));
  }
}

}  // namespace
}  // namespace Tovane
