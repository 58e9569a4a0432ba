// How guides are tracked, activated, stepped through, skipped and stored, over the real game and real commands.
#include "tests/guide/GuideTest.h"
#include "ui/game/UIID.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

using namespace Tovane;
using testing::ElementsAre;
using testing::IsEmpty;

// The rows fed to these tests are caret-separated. A guide row holds its id, triggers, a column
// left empty here, the required guide (0 for none) and the jump triggers. A step row holds its id,
// guide, triggers, commands, common parameters, required step (0 for none) and a key-frame flag.
// Semicolons part several triggers or commands in one column.
class GuideFlowTest : public GuideTest {};

TEST_F(GuideFlowTest, AGuideOfEmptyTriggersRunsItsStepsAtOnce) {
  LaunchWith(GuideRows({"1^EmptyTrigger^^0^"}), StepRows({"101^1^EmptyTrigger^DelayCommand:1^^0^0"}));
  std::vector<int> announced;
  // The listener has to be in place before tracking starts, because the guide's id is announced
  // inside StartGuideTrack.
  EventSystem::S().Register(EngineEventID::OnGuideIdChange,
                            {kNoOwner, [&](int, const Args& args) { announced.push_back(args.at(0).As<int>()); }});
  Guides().StartGuideTrack();
  EXPECT_THAT(announced, ElementsAre(1));
  EXPECT_THAT(StepReports(), ElementsAre("Start_101"));
  EXPECT_TRUE(Logged("#Guide Start:1"));
  // Just past the step's one-second delay, so the step, and with it the guide, has ended.
  Wait(1.1);
  EXPECT_THAT(StepReports(), ElementsAre("Start_101", "Finish_101"));
  EXPECT_TRUE(Finished(1));
  EXPECT_TRUE(Logged("#GuideStep Finish:101"));
  EXPECT_TRUE(Logged("#Guide Finish:1"));
  EXPECT_THAT(Guides().trackingGuides(), IsEmpty());
}

// A step that finishes inside its own start ends its guide there: nothing of it may run again afterwards.
TEST_F(GuideFlowTest, AStepThatFinishesAsItStartsRunsOnceAndLeavesInputFree) {
  LaunchWith(GuideRows({"1^EmptyTrigger;EmptyTrigger^^0^"}),
             StepRows({"101^1^EmptyTrigger;EmptyTrigger^OpenPanelCommand:Brindlecote.Game.UIID,SettingPanel;"
                       "EventPauseCommand^^0^0"}));
  Guides().StartGuideTrack();
  Wait(0.5);
  EXPECT_THAT(StepReports(), ElementsAre("Start_101", "Finish_101"));
  EXPECT_TRUE(Finished(1));
  // EventPauseCommand is the last command of the step, so a pause left behind by the finished step
  // would show up in this mask.
  EXPECT_EQ(UIMgr::S().topPanelHideMask(), PanelHideMask::None);
  EXPECT_TRUE(UIMgr::S().FindPanel(UIID::SettingPanel));
  EXPECT_THAT(Guides().trackingGuides(), IsEmpty());
}

TEST_F(GuideFlowTest, AGuideWaitsForTheOneItRequiresAndUntrackableOnesAreStoredAsFinished) {
  // 2 waits for 1; 3 cannot be tracked (no trigger) and so frees 4 in the same call; 5 waits for 9, which never ends.
  LaunchWith(
      GuideRows({"1^EmptyTrigger^^0^", "2^EmptyTrigger^^1^", "3^^^2^", "4^EmptyTrigger^^3^", "5^EmptyTrigger^^9^"}),
      StepRows({"101^1^EmptyTrigger^DelayCommand:1^^0^0", "201^2^EmptyTrigger^OpenPanelCommand:x,y^^0^0",
                "401^4^EmptyTrigger^DelayCommand:1^^0^0"}));
  Guides().StartGuideTrack();
  // Guide 1 is already running. Guides 2 to 5 each name a required guide that has not finished
  // yet, which makes four.
  EXPECT_THAT(Guides().waitingGuides(), testing::SizeIs(4));
  Wait(1.1);
  EXPECT_TRUE(Finished(1));
  EXPECT_TRUE(Finished(2)) << "its step finished as it started";
  EXPECT_TRUE(Finished(3));
  EXPECT_FALSE(Finished(4));
  // One chain at the one-second mark: 101 ends guide 1, guide 2 runs through at once, 3 is stored
  // as finished without a step, and 401 starts. Its own one-second delay keeps guide 4 unfinished
  // at 1.1 seconds.
  EXPECT_THAT(StepReports(), ElementsAre("Start_101", "Finish_101", "Start_201", "Finish_201", "Start_401"));
  ASSERT_THAT(Guides().trackingGuides(), testing::SizeIs(1)) << "only the running guide is listed";
  EXPECT_EQ(Guides().trackingGuides()[0]->guideID(), 4);
  ASSERT_THAT(Guides().waitingGuides(), testing::SizeIs(1));
  EXPECT_EQ(Guides().waitingGuides()[0].id, 5);
}

TEST_F(GuideFlowTest, AGuideWhoseJumpTriggersHoldIsSkippedAndOneOfEventsNeverIs) {
  LaunchWith(GuideRows({"1^EmptyTrigger^^0^EmptyTrigger",
                        "2^EmptyTrigger^^0^EventTrigger:Tovane.EngineEventID,OnPanelUpdate"}),
             StepRows({"101^1^EmptyTrigger^DelayCommand:5^^0^0", "201^2^EmptyTrigger^DelayCommand:5^^0^0"}));
  Guides().StartGuideTrack();
  EXPECT_TRUE(Finished(1));
  EXPECT_FALSE(Finished(2));
  // Guide 1 leaves no report at all: a skipped guide is stored as finished without its step ever
  // starting.
  EXPECT_THAT(StepReports(), ElementsAre("Start_201"));
}

TEST_F(GuideFlowTest, AStepWaitsForTheStepItRequiresAndEarlierStepsEndWithALaterOne) {
  LaunchWith(GuideRows({"1^EmptyTrigger^^0^"}),
             StepRows({"101^1^EmptyTrigger^DelayCommand:2^^0^0", "102^1^EmptyTrigger^DelayCommand:1^^0^0",
                       "103^1^EmptyTrigger^DelayCommand:1^^102^0"}));
  Guides().StartGuideTrack();
  // Neither step requires another, so both start together; 103 has to wait for 102.
  EXPECT_THAT(StepReports(), ElementsAre("Start_101", "Start_102"));
  Wait(1.1);
  // 102 ends after one second and takes 101 with it, although 101 had a second left. The earlier
  // step is reported first, and 103 starts only after both.
  EXPECT_THAT(StepReports(), ElementsAre("Start_101", "Start_102", "Finish_101", "Finish_102", "Start_103"));
  Wait(1);
  EXPECT_TRUE(Finished(1));
  EXPECT_EQ(StepReports().back(), "Finish_103");
}

TEST_F(GuideFlowTest, KeyFramesAreStoredNeverLoweredAndResumedAfterARestart) {
  const std::string guides = GuideRows({"1^EmptyTrigger^^0^"});
  // Only 101 and 103 carry the key-frame flag. The delays place the end of 102 at about 1 second
  // and the end of 103 at about 6.
  const std::string steps =
      StepRows({"101^1^EmptyTrigger^DelayCommand:3^^0^1", "102^1^EmptyTrigger^DelayCommand:1^^0^0",
                "103^1^EmptyTrigger^DelayCommand:5^^102^1", "104^1^EmptyTrigger^DelayCommand:20^^103^0"});
  LaunchWith(guides, steps);
  Guides().StartGuideTrack();
  Wait(1.1);
  EXPECT_EQ(KeyFrame(1), 101) << "102 finished while 101 still ran";
  Wait(5.1);
  EXPECT_EQ(KeyFrame(1), 103);

  // Passing true keeps the stored progress over the launch. With key frame 103 stored, the guide
  // goes on with the step after it, and 101 to 103 are not run again.
  LaunchWith(guides, steps, true);
  Guides().StartGuideTrack();
  EXPECT_THAT(StepReports(), ElementsAre("Start_104"));
  LaunchWith(guides, steps, true);
  // Written before tracking starts, since the stored key frame decides where the guide resumes:
  // 101 leads to 102, while 103 still waits for 102.
  DataRecord::S().SetInt(GuideMgr::GetLastKeyStepKey(1), 101);
  Guides().StartGuideTrack();
  EXPECT_THAT(StepReports(), ElementsAre("Start_102"));
  Wait(1.1);
  // 102 has finished by now but is no key frame, so the stored value stays where it was.
  EXPECT_EQ(KeyFrame(1), 101);
}

TEST_F(GuideFlowTest, AStepThatLosesItsTriggersIsSuspendedAndStartsItsCommandsAfresh) {
  LaunchWith(GuideRows({"1^EmptyTrigger^^0^"}), StepRows({"101^1^TopPanelTrigger:SettingPanel^DelayCommand:1^^0^0"}));
  Guides().StartGuideTrack();
  EXPECT_THAT(StepReports(), IsEmpty());
  UIMgr::S().OpenPanel(UIID::SettingPanel);
  // Long enough for the step to start, yet shorter than its one-second delay, so the step is
  // caught midway.
  Wait(0.6);
  EXPECT_THAT(StepReports(), ElementsAre("Start_101"));
  // Another panel on top takes the trigger away. The wait that follows would have completed the
  // old delay had it kept running.
  UIMgr::S().OpenPanel(UIID::LanPanel);
  Wait(1);
  EXPECT_FALSE(Finished(1)) << "the delay was cancelled";
  UIMgr::S().ClosePanelAsUIID(UIID::LanPanel);
  // If the time before the suspension still counted, it would add up with these 0.7 seconds to
  // more than one second and the step would be done.
  Wait(0.7);
  EXPECT_FALSE(Finished(1)) << "the delay starts over";
  Wait(0.5);
  EXPECT_TRUE(Finished(1));
  EXPECT_THAT(StepReports(), ElementsAre("Start_101", "Start_101", "Finish_101"));
}

}  // namespace
}  // namespace Brindlecote::Game
