// The game's guide commands and finders that nothing registers, once registered, over the real level select.
#include "guide/GuidePanelRows.h"
#include "guide/play/GameGuideClasses.h"
#include "platform/widgets/ScrollView.h"
#include "tests/guide/GuideTest.h"
#include "ui/game/UIID.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

using namespace Tovane;

// Runs one command at a time as the only step of a single guide: RunStep launches and registers,
// the test then acts on the level select, and StepDone tells whether the step has ended.
class GuideMoreCommandsTest : public GuideTest {
 protected:
  // Puts the arguments into the row of step 101: "ScreenTouchCommand" alone gives
  // "101^1^EmptyTrigger^ScreenTouchCommand^^0^0". Panels, command and finders are registered
  // before StartGuideTrack, because that call can already start the step that names them.
  template <class Command>
  void RunStep(const std::string& command, const std::string& common = "",
               const std::string& trigger = "EmptyTrigger") {
    LaunchWith(GuideRows({"1^EmptyTrigger^^0^"}),
               StepRows({"101^1^" + trigger + "^" + command + "^" + common + "^0^0"}));
    RegisterGuidePanels();
    GuideMgr::S();
    GuideMgr::RegisterGuideCommand<Command>();
    GuideMgr::RegisterRuntimeParam<CustomUINodeFinder>();
    GuideMgr::RegisterRuntimeParam<TopUINodeFinder>();
    Guides().StartGuideTrack();
    Wait(0.2);
  }

  static Node& Level(std::string_view path) {
    return *Ref(UIMgr::S().FindPanel(UIID::LevelPanel)->GetNode().Find(path));
  }
  // Step 101 is the guide's only step, so the guide is finished exactly when the step is.
  bool StepDone() const { return Finished(1); }
};

TEST_F(GuideMoreCommandsTest, AStepEndsOnceItsNodeIsSwitchedOn) {
  RunStep<FinishStepCommand>("FinishStepCommand:#0", "UINodeFinder:LevelPanel");
  EXPECT_TRUE(StepDone()) << "the panel's root is on";

  // This second launch does not keep stored progress, so the finish recorded above cannot make the
  // check below pass or fail.
  RunStep<FinishStepCommand>("FinishStepCommand:#0", "UINodeFinder:LevelPanel,Nothing");
  Wait(0.5);
  EXPECT_FALSE(StepDone()) << "no node at its start: done without ending the step";
}

TEST_F(GuideMoreCommandsTest, ATouchAnywhereEndsTheStep) {
  RunStep<ScreenTouchCommand>("ScreenTouchCommand");
  // The command has been running since RunStep, and time alone does not end it.
  EXPECT_FALSE(StepDone());
  Do({"click 700 400", "wait 0.1"});
  EXPECT_TRUE(StepDone());
  EXPECT_TRUE(Logged("=======screen touched======"));
}

TEST_F(GuideMoreCommandsTest, OnlyAReleaseOnTheNodeCountsForTheClickHack) {
  RunStep<MyButtonClickHackCommand>("MyButtonClickHackCommand:#0", "UINodeFinder:LevelPanel,BtnSetting");
  // Pressed on the settings button and released away from it.
  Do({"drag 1266 682 600 400", "wait 0.2"});
  EXPECT_FALSE(StepDone());
  Do({"drag 600 400 1266 682", "wait 0.5"});
  EXPECT_TRUE(StepDone()) << "a release on the node, wherever the press was";
}

TEST_F(GuideMoreCommandsTest, AScrollMoveTakesTheScrollViewToItsPosition) {
  // Launched with empty tables, because the scroll view has to be built on the open level select
  // before a step can look for it. The rows are parsed afterwards.
  LaunchWith(GuideRows({}), StepRows({}));
  // A list that scrolls up and down, on the level select.
  Build(
      "Scroller size=400,200\n  +ScrollView horizontal=false vertical=true content=Content\n"
      "  Content anchor=top pivot=top size=400,1000\n",
      &UIMgr::S().FindPanel(UIID::LevelPanel)->GetNode());
  TDGuideTable::Parse(GuideRows({"1^EmptyTrigger^^0^"}));
  // The finder names the content node, and the command moves the scroll view that holds it.
  TDGuideStepTable::Parse(
      StepRows({"101^1^EmptyTrigger^ScrollMoveCommand:#0,0.5^UINodeFinder:LevelPanel,Scroller/Content^0^0"}));
  GuideMgr::S();
  GuideMgr::RegisterGuideCommand<ScrollMoveCommand>();
  Guides().StartGuideTrack();
  Wait(0.6);
  const ScrollView& scroll = Level("Scroller").Require<ScrollView>();
  // Content 1000 high in a view of 200 leaves 800 to travel, so 0.5 means 400 scrolled, the same
  // from either end.
  EXPECT_NEAR(scroll.VerticalPosition(), 0.5, 0.01);
  // Reaching the position does not end the step.
  EXPECT_FALSE(StepDone());
}

TEST_F(GuideMoreCommandsTest, TheGamesFindersLookAtScenePathsAndAtTheTopPanel) {
  // The same finder serves the trigger and the command. It finds no node, so the trigger does not
  // hold and no dim is put up.
  RunStep<HighlightUIsCommand>("HighlightUIsCommand:#0", "CustomUINodeFinder:Nowhere/Thing", "UINodeVisibleTrigger:#0");
  EXPECT_FALSE(StepDone());
  EXPECT_FALSE(UIMgr::S().FindPanel(EngineUI::HighlightMaskPanel));

  CustomUINodeFinder byPath;
  // This finder takes a full scene path, so the panel's own path goes in front of the button's
  // name.
  byPath.SetParam({std::vector<GuideArg>{UIMgr::S().FindPanel(UIID::LevelPanel)->GetNode().Path() + "/BtnHome"}});
  EXPECT_EQ(byPath.FindNode(false), &Level("BtnHome"));

  TopUINodeFinder top;
  // Takes a panel name and a node within it, and finds the node only while that panel is the top
  // one.
  top.SetParam({std::vector<GuideArg>{std::string("LevelPanel"), std::string("BtnHome")}});
  EXPECT_EQ(top.FindNode(false), &Level("BtnHome"));
  UIMgr::S().OpenTopPanel(EngineUI::GuideHandPanel);
  Wait(0.5);
  EXPECT_FALSE(top.FindNode(false)) << "the guide's own hand is above it";
  TopUINodeFinder none;
  // An empty parameter list is reported in the log.
  none.SetParam({});
  EXPECT_TRUE(Logged("UINodeFinder Init With Invalid Param."));
}

}  // namespace
}  // namespace Brindlecote::Game
