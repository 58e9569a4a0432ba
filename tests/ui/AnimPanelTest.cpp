/*
 * Opens panels built from text templates and checks what remains after they are clicked, hidden,
 * reopened or have parts shown. The panels leave notes that TakeHooks hands over and clears, so a
 * test empties them just before the part it wants to look at.
 */
#include "platform/animation/Animatable.h"
#include "tests/ui/UITest.h"

namespace Tovane {
namespace {

using testing::ElementsAre;

class AnimPanelTest : public UITest {
 protected:
  const int m_Reward = Define("Reward", R"(
  +AnimatedProbe
  Frame : UI/Pieces/Frame
  Extra
    +UIElement)",
                              1);
};

TEST_F(AnimPanelTest, ADoubleClickPaysOnceReachesNothingBehindAndClosesEvenWhilePaused) {
  int paid = 0;
  Open(Define("Behind")).OnTap([] { ADD_FAILURE(); });
  auto& reward = Open<AnimatedProbe>(m_Reward);
  reward.OnTap([&] {
    ++paid;
    reward.HideSelfWithAnim();
  });
  Clock::SetTimeScale(0);
  // The first click pays and starts the hiding; the next two must neither pay again nor fall
  // through to Behind, whose handler fails the test.
  for (int click = 0; click < 3; ++click) Headless::Click(kScreenCenter);
  EXPECT_EQ(paid, 1);
  EXPECT_TRUE(reward.hasOpen());
  Wait(0.5);
  EXPECT_THAT(Shown(), ElementsAre("Behind"));
}

TEST_F(AnimPanelTest, ReopeningAHidingOrHalfHiddenPanelLeavesItOpenAndWhole) {
  auto& reward = Open<AnimatedProbe>(m_Reward);
  int taps = 0;
  reward.OnTap([&] { ++taps; });
  // Reopens four frames into the hiding, first while it still runs and then after the panel was
  // closed in the middle of it.
  for (const bool closedOutright : {false, true}) {
    reward.HideSelfWithAnim();
    Step(4);
    if (closedOutright) reward.CloseSelfPanel();
    TakeHooks();
    Open<AnimatedProbe>(m_Reward);
    Wait(1);
    Tap(reward.Btn());
    EXPECT_EQ(TakeHooks().back(), "Reward.args");
    EXPECT_EQ(AlphaOf(reward.GetNode()), 1);
    EXPECT_EQ(reward.GetNode().Find("Frame")->LocalScale(), Vec3::All(1));
  }
  EXPECT_EQ(taps, 2);
}

TEST_F(AnimPanelTest, SubElementsStartHiddenAndReportToTheLatestCaller) {
  auto& reward = Open<AnimatedProbe>(m_Reward);
  const Node& extra = *reward.GetNode().Find("Extra");
  const auto note = [&](std::string what) { return Action(&reward, [&reward, what] { reward.Note(what); }); };
  Wait(1);
  TakeHooks();
  EXPECT_EQ(AlphaOf(extra), 0);

  reward.ShowSubElements("Extra", note("first"));
  // This comes while the first showing still runs, so its callback is dropped and only the first
  // one's reports.
  reward.ShowSubElements("Extra", note("skipped"));
  Wait(1);
  reward.HideSubElements("Extra", note("hidden"));
  Wait(1);
  reward.ShowSubElements("Extra", note("second"));
  Wait(1);
  EXPECT_EQ(AlphaOf(extra), 1);
  EXPECT_THAT(TakeHooks(), ElementsAre("Reward.first", "Reward.hidden", "Reward.second"));
}

}  // namespace
}  // namespace Tovane
