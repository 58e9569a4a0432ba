/*
 * Checks scale, text and counter animations by letting time pass and reading what the nodes show.
 * The tween tests put up a node with Thing, start an animation and read it after Wait, or at
 * several times through ScalesAt. The counter tests share the component made by their fixture, and
 * scale the clock so that one Step covers a known share of the count.
 */
#include "platform/time/Clock.h"
#include "tests/ui/UITest.h"
#include "ui/motion/Anim.h"
#include "ui/motion/BubbleAnim.h"
#include "ui/motion/NumberUpdateAnim.h"
#include "ui/motion/TweenHelper.h"

namespace Tovane {
namespace {

using testing::ElementsAre;

class TweenRecipesTest : public UITest {
 protected:
  Node& Thing(float scale = 1) {
    Node& node = Show("Thing size=100,100\n  +Image\n  +Text");
    node.SetLocalScale(scale);
    return node;
  }

  // The scale's x at each of these times from now.
  std::vector<float> ScalesAt(Node& node, std::initializer_list<double> times) {
    std::vector<float> scales;
    double now = 0;
    for (const double time : times) {
      // The times must ascend, since each wait covers the difference from the last one: {0.5, 0.6,
      // 1.1} waits 0.5, 0.1 and 0.5.
      Wait(time - now);
      now = time;
      // Rounding to thousandths hides small float errors, so the lists can be compared exactly
      // with values like 1.8f.
      scales.push_back(std::round(node.LocalScale().x * 1000) / 1000);
    }
    return scales;
  }
};

TEST_F(TweenRecipesTest, TypingStartsEmptyAndShowsACharacterForEachStep) {
  Text& label = *Thing().Get<Text>();
  label.SetText("old");
  // Three characters but four bytes in UTF-8: a step that counted bytes would cut the ñ in half.
  const Tween typing = TweenHelper::DoText(&label, "añb", 0.1f);
  std::vector<std::string> shown{label.GetText()};
  for (int step = 0; step < 3; ++step) {
    Wait(0.1);
    shown.push_back(label.GetText());
  }
  EXPECT_THAT(shown, ElementsAre("", "a", "añ", "añb"));
  EXPECT_FALSE(typing.IsActive());
  EXPECT_FALSE(TweenHelper::DoText(nullptr, "abc", 0.1f).IsActive());
  // An empty text starts nothing and does not clear the label either, as the next line shows.
  EXPECT_FALSE(TweenHelper::DoText(&label, "", 0.1f).IsActive());
  EXPECT_EQ(label.GetText(), "añb");
}

TEST_F(TweenRecipesTest, PulsesReturnToTheScaleTheyStartedFrom) {
  Node& pulsed = Thing(2);
  TweenHelper::DoScale(pulsed, 3, 1, 3);
  EXPECT_THAT(ScalesAt(pulsed, {0.5, 1, 1.5, 2, 2.5, 3, 3.5}), ElementsAre(3, 2, 3, 2, 3, 2, 2));

  Node& shaken = Thing(2);
  Anim::PlayShakeEffect(shaken, 0.5f);
  // Down to 1.1 and then to 1 under one ease for both steps: it stays between them once it has passed 1.1.
  Wait(0.25);
  EXPECT_LT(shaken.LocalScale().x, 1.1f);
  EXPECT_GT(shaken.LocalScale().x, 1);
  // The shake ends at exactly 1 although the node started at 2, unlike the pulse above, which goes
  // back to 2.
  Wait(0.75);
  EXPECT_EQ(shaken.LocalScale().x, 1);
}

TEST_F(TweenRecipesTest, BreathingStopsAtTheLowScaleOfItsCycle) {
  Node& breathing = Thing(2);
  BubbleAnim::PlayBreathEffect(breathing, 0.5f, 1);
  // Set at once, before any time passes: 1.8 is 0.9 × 2, and the peak of 2.2 is 1.1 × 2.
  EXPECT_EQ(breathing.LocalScale().x, 1.8f);
  EXPECT_THAT(ScalesAt(breathing, {0.5, 0.6, 1.1, 2}), ElementsAre(2.2f, 2.2f, 1.8f, 1.8f));

  Node& other = Thing(2);
  Anim::PlayBreathEffect(other, 0.5f, 0.5f, 2);
  EXPECT_THAT(ScalesAt(other, {0.5, 1, 1.5, 2.5, 3}), ElementsAre(1.9f, 2.2f, 1.9f, 1.9f, 1.9f));
}

TEST_F(TweenRecipesTest, ABubbleSquashesInOppositePhaseAndDiesOut) {
  Node& bubble = Thing();
  // Three different scales, so that a squash that mixed up the axes or wrote one value to all of
  // them would show.
  bubble.SetLocalScale({2, 3, 4});
  BubbleAnim::PlayBubbleAction(bubble, 1, 2, 1);
  Wait(0.25);
  const float a = 0.075f;  // sin(π/2) × 0.1 × (1 − 0.25)
  EXPECT_NEAR(bubble.LocalScale().x, 2 + a, 1e-3);
  EXPECT_NEAR(bubble.LocalScale().y, 3 - a, 1e-3);
  EXPECT_EQ(bubble.LocalScale().z, 4);
  Wait(1);
  EXPECT_EQ(bubble.LocalScale(), Vec3(2, 3, 4));
}

TEST_F(TweenRecipesTest, OneTweenForEachObjectAndKind) {
  Node& node = Thing();
  for (const bool complete : {false, true}) {
    node.SetLocalScale(1);
    BubbleAnim::playTweenToTarget(node, Tweens::Scale(node, 3, 1), "grow", complete);
    Wait(0.5);
    // Ten seconds long, so it is still running after the wait below, which goes past the time when
    // the first tween would have ended.
    const Tween second = Tweens::Scale(node, 1, 10);
    BubbleAnim::playTweenToTarget(node, second, "grow", complete);
    // The first tween goes from 1 to 3 in a second. Replaced halfway it leaves the node at 2, or
    // at 3 when it is completed first.
    EXPECT_NEAR(node.LocalScale().x, complete ? 3 : 2, 0.02) << complete;
    Wait(1);
    EXPECT_TRUE(second.IsActive());
    second.Kill();
  }
  // Another kind leaves the first alone.
  const Tween spin = Tweens::RotateBy(node, 90, 1);
  BubbleAnim::playTweenToTarget(node, spin, "spin", false);
  BubbleAnim::playTweenToTarget(node, Tweens::Delay(node, 1), "wait", false);
  EXPECT_TRUE(spin.IsActive());
}

class NumberUpdateAnimTest : public UITest {
 protected:
  NumberUpdateAnimTest()
      : m_Anim(Show("Count size=200,50\n  +Text\n  +NumberUpdateAnim").Require<NumberUpdateAnim>()) {}

  std::string Label() const { return m_Anim.GetNode().Require<Text>().GetText(); }

  NumberUpdateAnim& m_Anim;
};

TEST_F(NumberUpdateAnimTest, CountsInEvenStepsAndLandsExactly) {
  m_Anim.InitLabel(0, "$");
  EXPECT_EQ(Label(), "$0");
  Clock::SetTimeScale(15);  // Frames of a quarter of a second.
  // 1000 in one second is 250 for each quarter-second frame. The fifth frame checks that the count
  // does not overshoot.
  m_Anim.SetTargetValue(1000, 1);
  std::vector<std::string> shown;
  for (int frame = 0; frame < 5; ++frame) {
    Step();
    shown.push_back(Label());
  }
  EXPECT_THAT(shown, ElementsAre("$250", "$500", "$750", "$1000", "$1000"));
  EXPECT_FALSE(m_Anim.IsCounting());

  m_Anim.SetTargetValue(1000, 1);
  EXPECT_FALSE(m_Anim.IsCounting());
}

TEST_F(NumberUpdateAnimTest, ANewTargetKeepsThePaceAndAPauseChangesNothing) {
  // Larger than 64 bits can hold, so the labels come out right only with BigInteger arithmetic.
  m_Anim.InitLabel(BigInteger("100000000000000000000"), "");
  Clock::SetTimeScale(15);
  m_Anim.SetTargetValue(BigInteger("100000000000000000400"), 1);
  Step();
  // The pace stays at 100 a frame and the five seconds are not used: the first count's fourth
  // frame still ends it, jumping from 300 to the new target.
  m_Anim.SetTargetValue(BigInteger("100000000000000009999"), 5);
  Clock::SetTimeScale(0);
  Step(3);
  EXPECT_EQ(Label(), "100000000000000000100");
  Clock::SetTimeScale(15);
  Step(2);
  EXPECT_EQ(Label(), "100000000000000000300");
  Step();
  EXPECT_EQ(Label(), "100000000000000009999");

  // A frame longer than the whole count goes straight to the end.
  Clock::SetTimeScale(120);
  m_Anim.SetTargetValue(7, 1);
  Step();
  EXPECT_EQ(Label(), "7");
}

}  // namespace
}  // namespace Tovane
