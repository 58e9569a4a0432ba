/*
 * Checks the easing curves and then tweens on one node. At 60 frames a second the expected places
 * follow from the time passed, as tweens without another ease move evenly. Callbacks add a word to
 * m_Notes, which shows their order and which of them stayed silent.
 */
#include "platform/animation/Tween.h"

#include "tests/support/EngineTest.h"

namespace Tovane {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  // The word is copied into the callback, which may run long after this returns.
  Action Note(std::string what) {
    return {kNoOwner, [this, what] { m_Notes.push_back(what); }};
  }
  float X() const { return m_Node.LocalPosition().x; }

  Node& m_Node = Node::Create("Node");
  std::vector<std::string> m_Notes;
};

TEST(EaseTest, CurvesPassThroughTheirKnownPoints) {
  // Points that can be worked out by hand. OutQuint at 0.5 is 1 - 0.5^5 = 0.96875, and OutSine at
  // a third is the sine of 30 degrees, 0.5.
  const std::tuple<Ease, float, float> points[] = {
      {Ease::InQuad, 0.5f, 0.25f},        {Ease::OutQuint, 0.5f, 0.96875f}, {Ease::InOutCubic, 0.75f, 0.9375f},
      {Ease::OutSine, 1 / 3.0f, 0.5f},    {Ease::OutBack, 0.58f, 1.1f},     {Ease::OutElastic, 0.15f, 1.35355f},
      {Ease::OutBounce, 6 / 11.f, 0.75f}, {Ease::InOutBounce, 0.5f, 0.5f}};
  for (const auto& [ease, at, expected] : points) EXPECT_NEAR(Easing{ease}(at), expected, 1e-3) << EnumName(ease);
}

TEST_F(TweenTest, StartsFromWhereTheNodeIsAfterTheDelayAndEndsOnTime) {
  const Tween tween = Tweens::MoveLocalX(m_Node, 10, 0.1f).SetDelay(0.1f).OnComplete(Note("done"));
  Step(3);
  // Moved during the delay, so the tween must take its start when the delay ends. Nine frames in,
  // half of the move is done: midway from 4 to 10 is 7. The height of 7 is left alone.
  m_Node.SetLocalPosition({4, 7});
  Step(6);
  EXPECT_NEAR(X(), 7, 1e-3);
  Step(3);
  EXPECT_EQ(m_Node.LocalPosition(), Vec3(10, 7));
  EXPECT_FALSE(tween.IsActive());
  // The tween is over by now; completing it again must not bring a second "done".
  tween.Complete();
  Step();
  EXPECT_THAT(m_Notes, ElementsAre("done"));
}

TEST_F(TweenTest, ASequenceRepeatsItsStepsAndCallbacksFromTheSameStart) {
  Tweens::Sequence(m_Node)
      .AppendCallback(Note("start"))
      .Append(Tweens::MoveLocalX(m_Node, 10, 0.5f))
      .Join(Tweens::Scale(m_Node, 3, 1))
      .Append(Tweens::MoveLocalX(m_Node, 20, 1).OnComplete(Note("there")))
      .SetLoops(2)
      .OnComplete(Note("done"));
  // The joined scaling lasts 1 second and the move beside it half of one, so the next move starts
  // at 1 second. At 1.5 it is midway between 10 and 20.
  Wait(1.5);
  EXPECT_NEAR(X(), 15, 1e-2);
  // One round takes 2 seconds, so this is 0.25 into the second. The move runs from 0 to 10 again
  // and is at 5; the scale runs from 1 to 3 and is at 1.5.
  Wait(0.75);
  EXPECT_NEAR(X(), 5, 1e-2);
  EXPECT_NEAR(m_Node.LocalScale().x, 1.5, 1e-2);
  Wait(2);
  EXPECT_THAT(m_Notes, ElementsAre("start", "there", "start", "there", "done"));
}

TEST_F(TweenTest, AYoyoComesBackAndOnlyRealTimeIgnoresAPause) {
  Tweens::MoveLocalX(m_Node, 10, 1).Forever(LoopType::Yoyo).InRealTime();
  Tweens::Scale(m_Node, 2, 1);
  Clock::SetTimeScale(0);
  Wait(1.75);
  // The way back began at 1 second and is three quarters done, which leaves 2.5. The scaling runs
  // on game time and stands still.
  EXPECT_NEAR(X(), 2.5, 1e-2);
  EXPECT_EQ(m_Node.LocalScale().x, 1);
}

TEST_F(TweenTest, KillingStopsCompletingFinishesAndDestroyingSilences) {
  Tweens::MoveLocalX(m_Node, 10, 1).OnComplete(Note("killed"));
  Wait(0.5);
  // Leaves the node where it is, at x = 5, and "killed" is not noted.
  Tweens::Kill(m_Node);
  Tweens::Jump(m_Node, m_Node.Position(), 2, 1, 1).OnComplete(Note("completed"));
  Wait(0.5);
  EXPECT_NEAR(m_Node.Position().y, 2, 1e-2);
  // Jumps to the end of the tween and does run its callback, unlike Kill().
  Tweens::Complete(m_Node);
  EXPECT_EQ(m_Node.Position().y, 0);
  EXPECT_NEAR(X(), 5, 1e-2);

  // Even a tween of no length waits for the next frame, so destroying the node first keeps it
  // silent. The node must not be used after that.
  Tweens::Scale(m_Node, 2, 0).OnComplete(Note("destroyed"));
  m_Node.Destroy();
  Wait(1);
  EXPECT_THAT(m_Notes, ElementsAre("completed"));
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyBegan) {
  m_Node.SetLocalScale(2);
  float widest = 0;
  Tweens::Sequence(m_Node)
      .Append(Tweens::PunchScale(m_Node, Vec3::All(1.5f), 0.3f))
      .Append(Tweens::ShakeScale(m_Node, 0.3f))
      .OnUpdate({kNoOwner, [&] { widest = std::max(widest, m_Node.LocalScale().x); }});
  Wait(1);
  EXPECT_NEAR(widest, 3.5, 1e-2);
  EXPECT_EQ(m_Node.LocalScale(), Vec3::All(2));
}

}  // namespace
}  // namespace Tovane
