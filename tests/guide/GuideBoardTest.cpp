// The game's guide parts over the board of level 1 and the real screens: scene-object finders and triggers, the
// highlight and the hand over scene objects, and the wait, tap, drag and multi-highlight commands.
#include "core/events/EventSystem.h"
#include "guide/GuideModule.h"
#include "guide/GuidePanelRows.h"
#include "guide/play/GameGuideClasses.h"
#include "platform/render/Screen.h"
#include "platform/time/Clock.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/HitTest.h"
#include "platform/widgets/ScrollView.h"
#include "puzzle/EventID.h"
#include "puzzle/GameMgr.h"
#include "tests/guide/GuideTest.h"
#include "ui/game/UIID.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

using namespace Tovane;
using testing::ElementsAre;
using testing::IsEmpty;

// Each test plays a single step, number 101 of guide 1. Its trigger decides when it starts, its
// commands decide when it ends, and "#0" in a cell means the first finder of the common cell.
class GuideBoardTest : public GuideTest {
 protected:
  // Level 1 on the board, and one guide of one step with the game's classes registered. "{exit}" in the common cell
  // stands for the path of the board's exit.
  void PlayStep(const std::string& command, std::string common, const std::string& trigger = "EmptyTrigger",
                const std::function<void()>& before = {}) {
    // Launched without steps, because the step's cells may need the path of the exit, which can be
    // looked up only once level 1 is on the board.
    LaunchWith(GuideRows({"1^EmptyTrigger^^0^"}), "");
    Do("level 1");
    // Replaces the six characters of "{exit}", at the first place only.
    if (const size_t at = common.find("{exit}"); at != std::string::npos) common.replace(at, 6, PathOf("Exit"));
    TDGuideStepTable::Parse(StepRows({"101^1^" + trigger + "^" + command + "^" + common + "^0^0"}));
    RegisterGuidePanels();
    // Runs before the guide starts, the last moment to register a class or prepare a node that the
    // step is going to use.
    if (before) before();
    GameMgr::S().GetCom<GuideModule>()->StartGuide();
    // These 0.2 seconds count towards the step's own waits, so the times in the tests add up from
    // here.
    Wait(0.2);
  }

  static std::string PathOf(std::string_view name) { return Ref(Scene::Current().Root().FindBelow(name))->Path(); }
  bool StepDone() const { return Finished(1); }
};

TEST_F(GuideBoardTest, ASceneObjectFinderTakesTheObjectOrOneOfItsLaterChildren) {
  Launch();
  Do("level 1");
  Node& parent = Node::Create("GuideParent");
  for (const char* name : {"First", "Second"}) Node::Create(name, &parent);
  // The index counts children from 0, but 0 and -1 both mean the object itself. The first child
  // therefore cannot be picked: 1 gives Second, and 2 is past the end.
  const struct {
    const char* index;
    const char* found;  // Empty for nothing.
  } cases[] = {{"", "GuideParent"}, {"-1", "GuideParent"}, {"0", "GuideParent"}, {"1", "Second"}, {"2", ""}};
  for (const auto& [index, found] : cases) {
    SceneObjectFinder finder;
    finder.SetParam({std::vector<GuideArg>{std::string("GuideParent"), std::string(index)}});
    // For the empty index the parameters are set again without a second argument, so this case
    // covers the short form.
    if (!*index) finder.SetParam({std::vector<GuideArg>{std::string("GuideParent")}});
    const Node* node = finder.Find();
    EXPECT_EQ(node ? node->Name() : "", found) << index;
  }
  parent.SetActive(false);
  SceneObjectFinder hidden;
  hidden.SetParam({std::vector<GuideArg>{std::string("GuideParent")}});
  EXPECT_FALSE(hidden.Find()) << "only an active object";
  SceneObjectFinder none;
  none.SetParam({});
  EXPECT_TRUE(Logged("SceneObjectFinder Init With Invalid Param."));
}

TEST_F(GuideBoardTest, ASceneObjectTriggerSuspendsItsStepTheFrameItsObjectGoes) {
  PlayStep("WaitCommand:0.5", "SceneObjectFinder:{exit}", "SceneObjectTrigger:#0");
  // The trigger was ready at once. The wait of 0.5 seconds has run for about 0.2 when the exit is
  // switched off.
  EXPECT_THAT(StepReports(), ElementsAre("Start_101"));
  Node& exit = *Scene::Current().Root().FindBelow("Exit");
  exit.SetActive(false);
  Step(2);
  // Long enough for the rest of the wait, had it gone on.
  Wait(0.6);
  EXPECT_FALSE(StepDone()) << "the wait went with the step";
  exit.SetActive(true);
  Step(2);
  Wait(0.6);
  EXPECT_TRUE(StepDone());
  // The step starts over when the object returns: a second start is reported, and the wait runs
  // its full 0.5 seconds again. The suspension itself is not reported.
  EXPECT_THAT(StepReports(), ElementsAre("Start_101", "Start_101", "Finish_101"));
}

TEST_F(GuideBoardTest, APlayGameTriggerLooksOnlyAtItsStartAndAtEachGameStart) {
  // The wait of 1000 seconds keeps the step open, so a start is the only report that can come.
  PlayStep("WaitCommand:1000", "SceneObjectFinder:GuideLater", "PlayGameTrigger:#0");
  // Made after the trigger's first look, which found nothing.
  Node::Create("GuideLater");
  Wait(0.5);
  EXPECT_THAT(StepReports(), IsEmpty()) << "not noticed before the game starts";
  EventSystem::S().Send(EventID::OnGameStart);
  EXPECT_THAT(StepReports(), ElementsAre("Start_101"));
}

TEST_F(GuideBoardTest, TheExitIsHighlightedUntilTheDimIsTapped) {
  PlayStep("HighlightSceneObjectCommand:#0,#0,120.5,80", "SceneObjectFinder:{exit}");
  EXPECT_THAT(StepReports(), ElementsAre("Start_101"));
  EventSystem::S().Send(EventID::OnClickGuideMask);
  EXPECT_TRUE(StepDone());

  // PlayStep launches anew, so the step counts as unfinished again. A lone "#0" is too few
  // arguments: the command logs it and then ignores the tap on the dim.
  PlayStep("HighlightSceneObjectCommand:#0", "SceneObjectFinder:{exit}");
  EXPECT_TRUE(Logged("HighlightSceneObjectCommand needs finders, u and v, and has 1 arguments"));
  EventSystem::S().Send(EventID::OnClickGuideMask);
  EXPECT_FALSE(StepDone()) << "inert";
}

TEST_F(GuideBoardTest, TheGamesHandStandsOverASceneObject) {
  // The hand command does not end the step; the wait beside it does, and the hand's panel goes
  // with the step.
  PlayStep("CustomGuideHandCommand:#0;WaitCommand:1", "SceneObjectFinder:{exit}");
  const AbstractPanel* hand = UIMgr::S().FindPanel(UIID::GuideHandPanel);
  ASSERT_TRUE(hand);
  const Node& image = *hand->GetNode().Find("HandImage");
  // The exit lies in the world and the hand in a panel, so both are brought to screen points
  // before they are compared. There y grows upwards: a negative away.y puts the hand below the
  // exit.
  const Vec2 exitOnScreen = Camera::Main()->WorldToScreenPoint(Scene::Current().Root().FindBelow("Exit")->Position());
  const Vec2 away = HitTest::CenterOnScreen(image) - exitOnScreen;
  EXPECT_LT(std::hypot(away.x, away.y), 130) << "beside the exit";
  EXPECT_GT(away.x, 0) << "its finger points up and left at it";
  EXPECT_LT(away.y, 0);
  Wait(1.1);
  EXPECT_TRUE(StepDone());
  EXPECT_FALSE(UIMgr::S().FindPanel(UIID::GuideHandPanel));
}

// A press in the first half second of game time is not taken, nor any while the game is paused.
TEST_F(GuideBoardTest, ClickPassWaitsHalfASecondOfGameTimeOnce) {
  PlayStep("ClickPassCommand:x", "");
  // About 0.3 seconds of game time have passed by now, short of the half second.
  Do({"click 600 300", "wait 0.1"});
  EXPECT_FALSE(StepDone());
  // With a time scale of 0 the following second adds nothing to game time, so the next click comes
  // too early as well.
  Clock::SetTimeScale(0);
  Wait(1);
  Do({"click 600 300", "wait 0.1"});
  EXPECT_FALSE(StepDone()) << "paused, the wait does not run out";
  Clock::SetTimeScale(1);
  Wait(0.5);
  Do({"click 600 300", "wait 0.1"});
  EXPECT_TRUE(StepDone());
}

// A device whose numbers have a decimal comma.
struct CommaDecimal : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

TEST_F(GuideBoardTest, NumbersOfCellsReadTheSameWhateverTheDevicesFormat) {
  // The locale owns the new facet and deletes it. The old locale must be put back at the end, or
  // later tests would run with the comma; the checks between are EXPECTs, which do not leave the
  // test early.
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
  PlayStep("WaitCommand:0.5", "");
  // 0.3 seconds have passed. Had the comma been expected, "0.5" would have been read as 0 and the
  // step would be over by now.
  Wait(0.1);
  EXPECT_FALSE(StepDone());
  Wait(0.3);
  EXPECT_TRUE(StepDone());
  std::locale::global(before);
}

TEST_F(GuideBoardTest, SeveralLiftedNodesGetTheirCanvasesBack) {
  PlayStep("HighlightUIsCommand:#0,#1;WaitCommand:1",
           "UINodeFinder:GameAdventurePanel,BtnTip;UINodeFinder:GameAdventurePanel,BtnReplay", "EmptyTrigger", [] {
             // This command has to be registered here, before the guide starts. The tip is given a
             // canvas and raycaster of its own, while the replay button stays bare, so both ways
             // of restoring are covered.
             GuideMgr::RegisterGuideCommand<HighlightUIsCommand>();
             Node& tip = *UIMgr::S().FindPanel(UIID::GameAdventurePanel)->GetNode().Find("BtnTip");
             tip.Add<Canvas>().SetSortingOrder(7);
             tip.Add<Raycaster>();
           });
  const AbstractPanel* game = UIMgr::S().FindPanel(UIID::GameAdventurePanel);
  Node& tip = *game->GetNode().Find("BtnTip");
  Node& replay = *game->GetNode().Find("BtnReplay");
  const int mask = UIMgr::S().FindPanel(EngineUI::HighlightMaskPanel)->GetNode().Require<Canvas>().SortingOrder();
  // Both nodes are drawn one above the mask, whatever order they had.
  EXPECT_EQ(tip.Require<Canvas>().SortingOrder(), mask + 1);
  EXPECT_EQ(replay.Require<Canvas>().SortingOrder(), mask + 1);
  Wait(1.1);
  ASSERT_TRUE(StepDone());
  EXPECT_EQ(tip.Require<Canvas>().SortingOrder(), 7);
  EXPECT_TRUE(tip.Get<Raycaster>());
  // The command added these two to the bare button and takes them away again, while the tip keeps
  // its own with order 7.
  EXPECT_FALSE(replay.Get<Canvas>());
  EXPECT_FALSE(replay.Get<Raycaster>());
  EXPECT_FALSE(UIMgr::S().FindPanel(EngineUI::HighlightMaskPanel));
}

TEST_F(GuideBoardTest, UnregisteredCommandsWorkOnceRegistered) {
  // A drag anywhere is replayed on the level select's scroll view.
  LaunchWith(GuideRows({"1^EmptyTrigger^^0^"}),
             StepRows({"101^1^EmptyTrigger^ButtonDragCommand:#0^UINodeFinder:LevelPanel,Landscape/SrView^0^0"}));
  RegisterGuidePanels();
  GuideMgr::S();
  // Must come before the tracking starts, which creates the step's commands.
  GuideMgr::RegisterGuideCommand<ButtonDragCommand>();
  Guides().StartGuideTrack();
  Wait(0.2);
  ScrollView& scroll =
      UIMgr::S().FindPanel(UIID::LevelPanel)->GetNode().Find("Landscape/SrView")->Require<ScrollView>();
  const Vec2 before = scroll.Content()->AnchoredPosition();
  // Drags 800 to the left at one height, so the x of the content is what must change.
  Do({"drag 1200 650 400 650", "wait 1"});
  EXPECT_NE(scroll.Content()->AnchoredPosition().x, before.x) << "the drag reached the scroll view";
  EXPECT_FALSE(StepDone()) << "it never ends its step";
}

TEST_F(GuideBoardTest, TheModuleRegistersTheGamesClassesOnceAndTellsOfTheSecondTime) {
  LaunchWith(GuideRows({"1^EmptyTrigger^^0^"}), StepRows({"101^1^EmptyTrigger^CreateRandomPopCommand:x^^0^0"}));
  EXPECT_FALSE(GuideModule::GuideIsFinish());
  GuideModule& module = *GameMgr::S().GetCom<GuideModule>();
  module.StartGuide();
  // Drops the messages of the first start, so those found below can only come from the second.
  ClearLog();
  module.StartGuide();
  EXPECT_TRUE(Logged("Already Add Creator for :PlayGameTrigger"));
  EXPECT_TRUE(Logged("Already Add Creator for :WaitCommand"));
  // With no rows there is no guide left to finish.
  Tovane::TDGuideTable::Parse(GuideRows({}));
  EXPECT_TRUE(GuideModule::GuideIsFinish()) << "an empty table";
}

}  // namespace
}  // namespace Brindlecote::Game
