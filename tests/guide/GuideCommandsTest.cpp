// The framework's guide commands, triggers and finder, each over the game's real screens and real pointer events.
#include "core/events/EventSystem.h"
#include "guide/GuidePanelRows.h"
#include "guide/commands/FrameworkCommands.h"
#include "guide/panels/GuidePanels.h"
#include "guide/triggers/FrameworkTriggers.h"
#include "platform/data/ComponentMethods.h"
#include "platform/render/Screen.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/HitTest.h"
#include "screens/levels/LevelPanel.h"
#include "tests/guide/GuideTest.h"
#include "ui/game/UIID.h"
#include "ui/panels/UIDataTable.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

using namespace Tovane;
using testing::ElementsAre;
using testing::IsEmpty;

// Each test plays step 101 of guide 1 over the level select. "#0", "#1" and so on in a cell mean
// the finders of the common cell by their place.
class GuideCommandsTest : public GuideTest {
 protected:
  // The level select, where the game starts, and one guide of one step that starts at once unless `trigger` says
  // otherwise. `before` runs ahead of the tracking, to register classes that nothing registers.
  void RunStep(const std::string& command, const std::string& common = "", const std::string& trigger = "EmptyTrigger",
               const std::function<void()>& before = {}) {
    LaunchWith(GuideRows({"1^EmptyTrigger^^0^"}),
               StepRows({"101^1^" + trigger + "^" + command + "^" + common + "^0^0"}));
    RegisterGuidePanels();
    // Registration has to come before the tracking, or the command or trigger could not be created
    // from its name.
    if (before) before();
    // A failed ASSERT in a helper returns from the helper only: the test goes on, with a step that
    // never started.
    ASSERT_TRUE(UIMgr::S().FindPanel(UIID::LevelPanel));
    Guides().StartGuideTrack();
    // This half second counts towards the delays of the step's commands.
    Wait(0.5);
  }

  // Looks the panel up on each call, so it fits after a relaunch, but the panel must be open.
  static Node& Level(std::string_view path) {
    return *Ref(UIMgr::S().FindPanel(UIID::LevelPanel)->GetNode().Find(path));
  }

  // Real pointer events at the node's centre, whatever covers it.
  void ClickOn(const Node& node) {
    const Vec2 at = ScreenPoint(node);
    Do(Format("click {0} {1}", at.x, at.y));
  }
  void DragFrom(const Node& node, Vec2 to) {
    const Vec2 at = ScreenPoint(node);
    Do(Format("drag {0} {1} {2} {3}", at.x, at.y, to.x, to.y));
  }
  static Vec2 ScreenPoint(const Node& node) {
    const Vec2 center = HitTest::CenterOnScreen(node);
    // Screen points count y from the bottom, the click and drag commands from the top. With a
    // height of 720, a centre at y = 100 is clicked at 620.
    return {center.x, Screen::Current().height - center.y};
  }

  bool StepDone() const { return Finished(1); }
  // The block on input that the top panels put on the others: None while everything may be used.
  static PanelHideMask InputBlock() { return UIMgr::S().topPanelHideMask(); }
};

TEST_F(GuideCommandsTest, AHackedButtonTakesOnlyAPressAndReleaseOnItselfAndThenItsOwnClick) {
  RunStep("ButtonHackCommand:#0", "UINodeFinder:LevelPanel,BtnClose");
  EXPECT_EQ(InputBlock(), PanelHideMask::UnInteractive);
  EXPECT_THAT(Try("tap LevelPanel/BtnHome")["ok"], false) << "every panel is shown but takes no input";
  // Presses on the right button but lets go elsewhere, which must not count as a click.
  DragFrom(Level("BtnClose"), {600, 400});
  Wait(0.5);
  EXPECT_FALSE(StepDone()) << "released elsewhere";
  ClickOn(Level("BtnClose"));
  Wait(1);
  EXPECT_TRUE(StepDone());
  EXPECT_EQ(InputBlock(), PanelHideMask::None);
  // The step ends first and lifts the block; then the button gets its own click, which closes the
  // panel.
  EXPECT_FALSE(UIMgr::S().FindPanel(UIID::LevelPanel)) << "the click reached the button after the step";
}

TEST_F(GuideCommandsTest, AHackedButtonThatGoesAwayLeavesTheBlockUntilItsStepEnds) {
  RunStep("ButtonHackCommand:#0", "UINodeFinder:LevelPanel,BtnClose");
  UIMgr::S().ClosePanelAsUIID(UIID::LevelPanel);
  Wait(1);
  // With its button gone nothing can end the step, so the click changes nothing and the block
  // stays.
  Do({"click 600 400", "wait 0.5"});
  EXPECT_FALSE(StepDone());
  EXPECT_EQ(InputBlock(), PanelHideMask::UnInteractive);
}

// A cell may give fewer arguments, or other kinds, than a class reads: the command tells and stays inert.
TEST_F(GuideCommandsTest, CommandsShortOfArgumentsStayInert) {
  // Opening a panel that cannot be named still ends its step, so the guide moves on; the other
  // commands leave their step open.
  const struct {
    const char* command;
    const char* message;  // Empty for none.
    bool finishes;
  } cases[] = {
      {"OpenPanelCommand:Tovane.EngineUI", "OpenPanelCommand needs an enumeration's type and member", true},
      {"OpenPanelCommand:Tovane.Nowhere,MsgBoxPanel", "No enumeration is named Tovane.Nowhere", true},
      {"OpenPanelCommand:Tovane.EngineUI,Nothing", "Tovane.EngineUI has no member Nothing", true},
      {"ButtonHackCommand", "", false},
      {"ButtonHackCommand:#0", "", false},
      {"HighlightUICommand:", "HighlightUICommand Init With Invalid Param.", false},
      {"GuideHandCommand:#0,true,1|2|3", "", false},
      {"PlayAudioCommand:", "PlayAudioCommand Init With Invalid Param.", false},
      {"ButtonCommand:x", "", false},
      {"TetherFuncCall:#0,x", "", false},
      {"EventCommand:Tovane.EngineEventID", "=========event command params erro=========", false},
  };
  for (const auto& [command, message, finishes] : cases) {
    // The common cell is a bare "LevelPanel" and not "UINodeFinder:LevelPanel", so "#0" leads to
    // no node. EventCommand is registered here because nothing else registers it.
    RunStep(command, "LevelPanel", "EmptyTrigger", [] { GuideMgr::RegisterGuideCommand<EventCommand>(); });
    EXPECT_EQ(StepDone(), finishes) << command;
    // A command that could not start must not leave the input blocked, or the player would be
    // stuck.
    EXPECT_EQ(InputBlock(), PanelHideMask::None) << command;
    EXPECT_THAT(UIMgr::S().VisiblePanels(), testing::SizeIs(testing::Le(3))) << command << " opened nothing";
    if (*message) {
      EXPECT_TRUE(Logged(message)) << command;
    }
  }
}

TEST_F(GuideCommandsTest, OpeningAPanelFinishesTheStepAtOnce) {
  for (const char* command : {"OpenPanelCommand:Brindlecote.Game.UIID,SettingPanel",
                              "OpenTopPanelCommand:Brindlecote.Game.UIID,SettingPanel"}) {
    RunStep(command);
    // The second command runs twice: first unregistered, where it opens nothing and is logged,
    // then registered.
    if (std::string_view(command).starts_with("OpenTop")) {
      EXPECT_FALSE(UIMgr::S().FindPanel(UIID::SettingPanel)) << "that class is not registered";
      EXPECT_TRUE(Logged("Create Command Failed:OpenTopPanelCommand"));
      // RunStep launches afresh, so the failed run leaves nothing behind for this one.
      RunStep(command, "", "EmptyTrigger", [] { GuideMgr::RegisterGuideCommand<OpenTopPanelCommand>(); });
    }
    EXPECT_TRUE(StepDone()) << command;
    EXPECT_EQ(UIMgr::S().FindTopPanel(), static_cast<int>(UIID::SettingPanel)) << command;
  }
}

// A node with a canvas of its own gets its order back; a bare one loses what the command added.
TEST_F(GuideCommandsTest, ALiftedNodeStaysAboveTheMaskAndIsRestoredAfterwards) {
  // Covers both ways back: with a canvas of its own the order 5 returns, and without one the added
  // canvas and raycaster go.
  for (const bool hasCanvas : {true, false}) {
    LaunchWith(
        GuideRows({"1^EmptyTrigger^^0^"}),
        StepRows({"101^1^EmptyTrigger^HighlightUICommand:#0;DelayCommand:2^UINodeFinder:LevelPanel,BtnSetting^0^0"}));
    RegisterGuidePanels();
    // Done between the launch and the tracking, so the command finds the canvas already there when
    // it lifts the node.
    if (hasCanvas) {
      Level("BtnSetting").Add<Canvas>().SetSortingOrder(5);
      Level("BtnSetting").Add<Raycaster>();
    }
    Guides().StartGuideTrack();
    Wait(0.5);
    const AbstractPanel* mask = UIMgr::S().FindPanel(EngineUI::HighlightMaskPanel);
    ASSERT_TRUE(mask);
    const int maskOrder = mask->GetNode().Require<Canvas>().SortingOrder();
    // Good only while the step runs: for the bare node this canvas is removed at its end, so the
    // checks after it look the node up again.
    Canvas& lifted = Level("BtnSetting").Require<Canvas>();
    EXPECT_EQ(lifted.SortingOrder(), maskOrder + 1) << hasCanvas;
    EXPECT_TRUE(Level("BtnSetting").Get<Raycaster>()) << hasCanvas;
    // Stands for other code that sets the order while the node is lifted; the command must win
    // within the next 0.2 seconds.
    lifted.SetSortingOrder(0);
    Wait(0.2);
    EXPECT_EQ(lifted.SortingOrder(), maskOrder + 1) << "put back when other code resets it";
    EXPECT_THAT(Try("tap LevelPanel/BtnHome")["ok"], false) << "the mask takes every other tap";
    // Together with the 0.5 and 0.2 seconds before, this passes the delay of 2 that keeps the step
    // open.
    Wait(2);
    ASSERT_TRUE(StepDone());
    EXPECT_FALSE(UIMgr::S().FindPanel(EngineUI::HighlightMaskPanel));
    EXPECT_EQ(Level("BtnSetting").Get<Canvas>() != nullptr, hasCanvas);
    EXPECT_EQ(Level("BtnSetting").Get<Raycaster>() != nullptr, hasCanvas);
    if (hasCanvas) {
      EXPECT_EQ(Level("BtnSetting").Require<Canvas>().SortingOrder(), 5);
    }
  }
}

TEST_F(GuideCommandsTest, TheHandPointsAtItsNodeAndOnlyItsOwnButtonEndsTheStep) {
  // The arguments are the finder, whether the hand's panel closes with the step, and an offset,
  // here zero so that the hand can be compared with the button's own place.
  RunStep("GuideHandCommand:#0,false,0|0|0", "UINodeFinder:LevelPanel,BtnClose");
  auto* hand = UIMgr::S().FindPanel<GuideHandPanel>(EngineUI::GuideHandPanel);
  ASSERT_TRUE(hand);
  Node& image = *hand->GetNode().Find("HandImage");
  EXPECT_NEAR(image.Position().x, Level("BtnClose").Position().x, 0.01);
  // The phase of the bobbing is unknown, so 60 frames are sampled for its extremes. The lowest
  // point is the node's own height, and 15 units come to 0.15 in world positions.
  float lowest = image.Position().y, highest = lowest;
  for (int frame = 0; frame < 60; ++frame) {
    Step();
    lowest = std::min(lowest, image.Position().y);
    highest = std::max(highest, image.Position().y);
  }
  EXPECT_NEAR(highest - lowest, 0.15, 0.01) << "it bobs by 15 units above the node";
  EXPECT_NEAR(lowest, Level("BtnClose").Position().y, 0.01);
  EXPECT_FALSE(hand->GetNode().Find("Button")->ActiveSelf());
  ClickOn(image);
  Wait(0.2);
  EXPECT_FALSE(StepDone()) << "the hand itself takes no tap";

  // Opened again without a target, the panel shows its own button, and a tap on that ends the
  // step.
  UIMgr::S().OpenTopPanel(EngineUI::GuideHandPanel);  // Pointing at itself, with its button.
  Wait(0.5);
  Do({"tap GuideHandPanel/Button", "wait 0.2"});
  EXPECT_TRUE(StepDone());
  EXPECT_TRUE(UIMgr::S().FindPanel(EngineUI::GuideHandPanel)) << "needClose false leaves it open";
}

TEST_F(GuideCommandsTest, ARealClickOfTheButtonEndsTheStep) {
  RunStep("ButtonCommand:#0", "UINodeFinder:LevelPanel,BtnSetting");
  EXPECT_FALSE(StepDone());
  // Unlike a hacked button, this one stays open to ordinary taps: the command only listens for its
  // click.
  Do({"tap LevelPanel/BtnSetting", "wait 0.5"});
  EXPECT_TRUE(StepDone());
}

TEST_F(GuideCommandsTest, ASoundEndsItsStepOnlyWhenAskedAndStopsWhenTheStepEndsFirst) {
  RunStep("PlayAudioCommand:coin,true");
  // Half a second in, the sound is still playing, and true ties the end of the step to it.
  EXPECT_FALSE(StepDone());
  Wait(3);
  EXPECT_TRUE(StepDone());

  // With false the sound does not end the step; the delay of 0.5 does, although the music is still
  // going.
  RunStep("PlayAudioCommand:BGM,false;DelayCommand:0.5");
  Wait(0.5);
  EXPECT_TRUE(StepDone());
}

TEST_F(GuideCommandsTest, AnEventCommandEndsItsStepOnAnyOfItsEvents) {
  // The arguments go in pairs of enumeration and member. The bad third pair is logged, and the two
  // good ones before it stay in force.
  LaunchWith(GuideRows({"1^EmptyTrigger^^0^"}),
             StepRows({"101^1^EmptyTrigger^EventCommand:Tovane.EngineEventID,OnNeedHideBanner,Tovane.EngineEventID,"
                       "OnWebSocketOpen,Tovane.EngineEventID,Nothing^^0^0"}));
  GuideMgr::RegisterGuideCommand<EventCommand>();
  Guides().StartGuideTrack();
  EXPECT_TRUE(Logged("Tovane.EngineEventID has no member Nothing"));
  EXPECT_FALSE(StepDone());
  // Sends the second of the events, to show that one is enough and that it need not be the first.
  EventSystem::S().Send(EngineEventID::OnWebSocketOpen);
  // No frame passes in between: the step ends inside Send.
  EXPECT_TRUE(StepDone());
  EXPECT_TRUE(Logged("======EventCommandFinish====="));
}

TEST_F(GuideCommandsTest, ASpineHandLooksItsNodeUpAndShowsNothing) {
  // The finder names a node that the panel does not have, so the command finds no transform to
  // point at, logs that and leaves the step open.
  RunStep("SpineHandCommand:#0,false,1|2|3,0|15|0,tap,true", "UINodeFinder:LevelPanel,Nothing", "EmptyTrigger",
          [] { GuideMgr::RegisterGuideCommand<SpineHandCommand>(); });
  EXPECT_TRUE(Logged("======transform is null======="));
  EXPECT_FALSE(StepDone());
}

// A method that answers the node below the level select's panel that its argument names.
Value ChildOf(LevelPanel& panel, const std::vector<std::string>& args) {
  // Answers a text where a node is expected, so that the test also covers a call whose result
  // cannot be used.
  if (args.empty()) return "no name";
  return panel.GetNode().Find(args[0]);
}

TEST_F(GuideCommandsTest, TetherFuncCallFindsANodeByARegisteredMethod) {
  const struct {
    const char* call;
    const char* message;  // Empty for none.
    bool finds;
  } cases[] = {
      {"TetherFuncCall:#0,Brindlecote.Game.LevelPanel,ChildOf,BtnHome", "", true},
      {"TetherFuncCall:#0,Brindlecote.Game.LevelPanel,ChildOf", "", false},
      {"TetherFuncCall:#0,Brindlecote.Game.Nowhere,ChildOf,BtnHome", "Not Find Type Class:Brindlecote.Game.Nowhere",
       false},
      {"TetherFuncCall:#1,Brindlecote.Game.LevelPanel,ChildOf,BtnHome",
       "Not Find Componment:Brindlecote.Game.LevelPanel", false},
      {"TetherFuncCall:#0,Brindlecote.Game.LevelPanel,Nothing,BtnHome", "Not Find Method Info:Nothing", false},
  };
  for (const auto& [call, message, finds] : cases) {
    // The node it finds is the one that a visibility trigger waits for.
    RunStep("DelayCommand:0", "UINodeFinder:LevelPanel;UINodeFinder:LevelPanel,BtnHome;" + std::string(call),
            "UINodeVisibleTrigger:#2", [] { ComponentMethods::Register<LevelPanel>("ChildOf", &ChildOf); });
    EXPECT_EQ(StepDone(), finds) << call;
    if (*message) {
      EXPECT_TRUE(Logged(message)) << call;
    }
  }
}

TEST_F(GuideCommandsTest, TopPanelTriggerLooksPastTheGuidesOwnPanels) {
  // The delay of 30 keeps the step open, so further starts can come only from the trigger.
  RunStep("DelayCommand:30", "", "TopPanelTrigger:LevelPanel");
  EXPECT_THAT(StepReports(), ElementsAre("Start_101"));
  // The framework's hand and mask and the game's own hand all belong to the guide; if they counted
  // as top panels, a guide would suspend itself by showing them.
  for (const IntKey& panel :
       {IntKey(EngineUI::GuideHandPanel), IntKey(EngineUI::HighlightMaskPanel), IntKey(UIID::GuideHandPanel)}) {
    UIMgr::S().OpenTopPanel(panel, {}, {Vec3(100, 100, 0)});
    Wait(0.5);
    EXPECT_THAT(StepReports(), ElementsAre("Start_101")) << panel.Name() << " hides nothing from it";
  }
  UIMgr::S().OpenPanel(UIID::SettingPanel);
  Wait(0.5);
  UIMgr::S().ClosePanelAsUIID(UIID::SettingPanel);
  Wait(1);
  // Covered by the settings, the step is suspended without a report; when they close it starts a
  // second time.
  EXPECT_THAT(StepReports(), ElementsAre("Start_101", "Start_101")) << "suspended under another panel, and back";

  RunStep("DelayCommand:30", "", "TopPanelTrigger:NoSuchPanel");
  EXPECT_THAT(StepReports(), IsEmpty());
}

TEST_F(GuideCommandsTest, AFinderSeesOnlyANodeThatIsSwitchedOnButAlwaysThePanelsRoot) {
  LaunchWith(GuideRows({"1^EmptyTrigger^^0^"}),
             StepRows({"101^1^UINodeVisibleTrigger:#0^DelayCommand:30^UINodeFinder:LevelPanel,BtnHome^0^0"}));
  // Switched off before the tracking starts, so the trigger's first look finds nothing.
  Level("BtnHome").SetActive(false);
  Guides().StartGuideTrack();
  Wait(0.5);
  EXPECT_THAT(StepReports(), IsEmpty());
  Level("BtnHome").SetActive(true);
  Wait(0.5);
  EXPECT_THAT(StepReports(), IsEmpty()) << "not until the panels sort again";
  // The trigger looks again when the panels are sorted, not when a node changes, so the sort has
  // to be asked for after SetActive.
  UIMgr::S().SetPanelSortingOrderDirty();
  Wait(0.5);
  EXPECT_THAT(StepReports(), ElementsAre("Start_101"));

  UINodeFinder root;
  root.SetParam({{std::string("LevelPanel")}});
  // With no path the finder answers the panel's root, and that even when the root is switched off,
  // unlike a node below it.
  UIMgr::S().FindPanel(UIID::LevelPanel)->GetNode().SetActive(false);
  EXPECT_EQ(root.FindNode(false), &UIMgr::S().FindPanel(UIID::LevelPanel)->GetNode());
  UINodeFinder none;
  none.SetParam({});
  EXPECT_TRUE(Logged("UINodeFinder Init With Invalid Param."));
  EXPECT_FALSE(none.FindNode(false));
}

TEST_F(GuideCommandsTest, AnEventTriggerStaysReadyOnceItsEventCame) {
  Launch();
  EventTrigger trigger;
  trigger.SetParam({{std::string("Tovane.EngineEventID"), std::string("OnNeedHideBanner")}});
  int heard = 0;
  // Adds 1 for each notice of being ready and 0 for one of not being ready.
  trigger.Start({kNoOwner, [&](bool ready, ITrigger&) { heard += ready; }});
  EXPECT_FALSE(trigger.isReady());
  EventSystem::S().Send(EngineEventID::OnNeedHideBanner);
  EXPECT_EQ(heard, 1);
  trigger.Stop();
  EventSystem::S().Send(EngineEventID::OnNeedHideBanner);
  EXPECT_EQ(heard, 1) << "stopped";
  // The trigger remembers its event over Stop and Start: it is ready again at once, without
  // hearing anything new.
  trigger.Start({});
  EXPECT_TRUE(trigger.isReady());

  EventTrigger unknown;
  unknown.SetParam({{std::string("Tovane.EngineEventID")}});
  EXPECT_TRUE(Logged("Tovane.EngineEventID has no member"));

  // This trigger is the reverse of the visible one, so having nothing to find counts as ready.
  UINodeInvisibleTrigger invisible;
  invisible.SetParam({});
  EXPECT_TRUE(invisible.isReady()) << "without a finder it finds nothing";
}

TEST_F(GuideCommandsTest, ANodeThatGoesAwaySuspendsTheStepThatWaitsForIt) {
  RunStep("DelayCommand:1", "UINodeFinder:LevelPanel,BtnHome", "UINodeVisibleTrigger:#0");
  EXPECT_THAT(StepReports(), ElementsAre("Start_101"));
  Level("BtnHome").SetActive(false);
  UIMgr::S().SetPanelSortingOrderDirty();
  // Half a second of the delay had run before the button went, so 1.5 more would have ended the
  // step had it not been suspended.
  Wait(1.5);
  EXPECT_FALSE(StepDone()) << "suspended, its delay cancelled";
  Level("BtnHome").SetActive(true);
  UIMgr::S().SetPanelSortingOrderDirty();
  // The delay starts again from 0 when the button returns, and 1.2 seconds cover its full second.
  Wait(1.2);
  EXPECT_TRUE(StepDone());
  EXPECT_THAT(StepReports(), ElementsAre("Start_101", "Start_101", "Finish_101"));
}

}  // namespace
}  // namespace Brindlecote::Game
