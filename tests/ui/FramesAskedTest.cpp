// A window sleeps until a frame is wanted, so whatever moves on a timer of its own must ask for the frames it needs: a
// looping decoration at its own pace, and a picture that waits only for the frame at which it changes.
#include "platform/base/Format.h"
#include "platform/time/Clock.h"
#include "tests/ui/UITest.h"
#include "ui/effects/UIBlinkImage.h"
#include "ui/motion/NumberUpdateAnim.h"

namespace Tovane {
namespace {

constexpr double kFrame = Clock::kFrameSeconds;

class FramesAskedTest : public UITest {
 protected:
  FramesAskedTest() {
    for (int frame = 0; frame < 2; ++frame) {
      AddResource(Format("Test/Frame{0}.png", frame), Bitmap(1, 1, {255, 255, 255, 255}).ToPng());
    }
  }
};

TEST_F(FramesAskedTest, MovingPicturesAskForTheirNextFrame) {
  struct Case {
    const char* what;
    const char* shown;
    double wait;
    std::optional<double> next;
  };
  const std::vector<Case> cases{
      {"a sweep's first wait", "Shine size=200,100\n  +Image\n  +UIBlinkImage startDelayTime=1", 0.5, 0.5},
      {"a sweep", "Shine size=200,100\n  +Image\n  +UIBlinkImage startDelayTime=1", 1.2, 2 * kFrame},
      {"between sweeps", "Shine size=200,100\n  +Image\n  +UIBlinkImage startDelayTime=0 blinkInterval=3", 2, 2},
      {"frames of a picture",
       "Flag\n  +Image\n  +UGUISpriteAnimation autoPlay=true fPS=4 spriteFrames=[Test/Frame0 Test/Frame1]", 0.1, 0.15},
      {"frames that ended",
       "Flag\n  +Image\n  +UGUISpriteAnimation autoPlay=true fPS=4 spriteFrames=[Test/Frame0 Test/Frame1]", 1,
       std::nullopt},
      {"a cloud", "Sky size=1000,400\n  Cloud size=10,10\n    +CloudAnim rect={x=-500 y=-200 width=1000 height=400}",
       0.5, 2 * kFrame},
  };
  for (const Case& each : cases) {
    Node& node = Show(each.shown);
    Wait(each.wait);
    const std::optional<double> next = Scene::Current().NextFrameIn(kFrame);
    ASSERT_EQ(next.has_value(), each.next.has_value()) << each.what;
    if (next) {
      EXPECT_NEAR(*next, *each.next, 2 * kFrame) << each.what;
    }
    node.Destroy();
    Step();
  }
}

TEST_F(FramesAskedTest, ACountAsksForEveryFrameEvenWhenItsStepsAreTooSmallToShow) {
  NumberUpdateAnim& count = Show("Count size=200,50\n  +Text\n  +NumberUpdateAnim").Require<NumberUpdateAnim>();
  count.InitLabel(0, "");
  count.SetTargetValue(10, 2);
  Step(3);
  EXPECT_EQ(count.GetNode().Require<Text>().GetText(), "0");
  EXPECT_NEAR(Scene::Current().NextFrameIn(kFrame).value_or(1), kFrame, 1e-9);
}

}  // namespace
}  // namespace Tovane
