/*
 * Opens panels through chains and transitions and checks which are shown, in what order hooks run
 * and how effects progress. A transition starts from the parameter made by From, which names the
 * panel being left; setters add the next panel, its arguments or an action, and Open starts it.
 * The transition covers the screen, opens the next panel, uncovers it and closes itself. Panels
 * load and close over several frames, so results are read after Step or Wait.
 */
#include "core/singleton/SceneObjectHelper.h"
#include "tests/ui/UITest.h"
#include "ui/effects/UIBlinkImage.h"
#include "ui/transitions/FadeInOutAction.h"
#include "ui/transitions/PanelChain.h"
#include "ui/transitions/SmallPanels.h"
#include "ui/transitions/TransitionPanel.h"

namespace Tovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What a transition asked of its action, each step reported finished at once.
class NotingAction : public ITransitionAction {
 public:
  // With true the next panel may load while the cover is still coming in; with false it loads
  // after the cover is complete.
  explicit NotingAction(bool sameTime) : m_SameTime(sameTime) {}

  std::vector<std::string> calls;

  ITransitionHandler* transitionHandler() override { return m_Handler; }
  void SetTransitionHandler(ITransitionHandler* handler) override { m_Handler = handler; }
  bool transitionSameTime() override { return m_SameTime; }
  // Each step is noted before the handler is told, because the handler may start the next step
  // within that call and the notes would then come out in reverse. The handler must have been set
  // by now.
  void PrepareTransition() override {
    calls.push_back("prepare");
    m_Handler->OnTransitionPrepareFinish();
  }
  void TransitionIn(AbstractPanel*) override {
    calls.push_back("in");
    m_Handler->OnTransitionInFinish();
  }
  void TransitionOut(AbstractPanel* panel) override {
    // A null panel is noted as a plain "out", so the name is read only when there is one.
    calls.push_back(panel ? "out to " + panel->uiName() : "out");
    m_Handler->OnTransitionOutFinish();
  }
  void OnTransitionDestroy() override { calls.push_back("destroy"); }
  void OnNextPanelReady() override { calls.push_back("ready"); }

 private:
  ITransitionHandler* m_Handler = nullptr;
  bool m_SameTime;
};

class ArrivingProbe : public Probe<AbstractPanel> {
 protected:
  // The flag tells the panel that was reached from the one that was left, and the note keeps the
  // two apart among the other hooks.
  void OnTransitionFinish(bool mode) override { Note(mode ? "arrived" : "left"); }
};

class TransitionsTest : public UITest {
 protected:
  TransitionsTest() {
    Classes::Register<ArrivingProbe>();
    // The mode is on just while the two engine panels are added and is put back before a test
    // defines panels of its own. Their paths are built from the enum names, so TransitionPanel
    // gives Common/TransitionPanel.
    UIDataTable::SetABMode(true);
    for (const EngineUI id : {EngineUI::TransitionPanel, EngineUI::ColorFadeTransition}) {
      UIDataTable::AddPanelData(id, {}, "Common/" + EnumName(id), true, 1);
    }
    UIDataTable::SetABMode(false);
  }

  static std::shared_ptr<TransitionHelper::OpenParam> From(AbstractPanel& panel) {
    auto param = TransitionHelper::CreateBuilder();
    param->SetPrePanel(&panel);
    return param;
  }

  // False both for a panel that does not exist and for one that exists but is hidden, so a test
  // that must tell them apart calls FindPanel.
  static bool IsVisible(UIKey id) {
    const AbstractPanel* panel = UIMgr::S().FindPanel(id);
    return panel && panel->customVisibleFlag();
  }
};

TEST_F(TransitionsTest, AChainShowsOnlyItsTopPanelAndClosingItShowsTheOneBelow) {
  const int first = Define("First"), second = Define("Second"), third = Define("Third");
  PanelChain chain;
  EXPECT_EQ(chain.panelCount(), 0);
  // Closing an empty chain must do nothing; the same is tried again after the last panel has gone.
  chain.CloseTopPanel();

  chain.Open(first);
  chain.Open(second);  // Before the first has arrived: its hide is only noted.
  Step();
  EXPECT_THAT(Shown(), ElementsAre("First", "Second"));
  chain.Open(third, nullptr, {7});
  Step();
  // Opening the third hides the second and also carries out the hide that was noted for the first.
  EXPECT_THAT(Shown(), ElementsAre("Third"));
  EXPECT_THAT(TakeHooks(), testing::Contains("Third.args7"));
  EXPECT_EQ(chain.panelCount(), 3);

  chain.CloseTopPanel();
  Step();
  EXPECT_THAT(Shown(), ElementsAre("Second"));
  // Two closes without a step between them must still remove both panels.
  chain.CloseTopPanel();
  chain.CloseTopPanel();
  Step();
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_EQ(chain.panelCount(), 0);
  chain.CloseTopPanel();
}

TEST_F(TransitionsTest, AChainPanelWithAMasterClosesAsItsDependantAndOneThatNeverCameDoesNothing) {
  PlainProbe& master = Open(Define("Master"));
  const int tip = Define("Tip");
  PanelChain chain;
  chain.SetRootPanel(&master);
  chain.Open(tip, &master);
  Step();
  // The missing panel still takes a place in the chain, so the tip below it is hidden. The first
  // close removes that place and brings the tip back; the next closes the tip itself and leaves
  // its master open.
  chain.Open(999);  // No such panel: it never comes.
  Step();
  EXPECT_THAT(Shown(), ElementsAre("Master"));
  EXPECT_FALSE(IsVisible(tip));

  chain.CloseTopPanel();
  Step();
  EXPECT_TRUE(IsVisible(tip));
  chain.CloseTopPanel();
  Step();
  EXPECT_THAT(Shown(), ElementsAre("Master"));
  chain.CloseRootPanel();
  Step();
  EXPECT_THAT(Shown(), IsEmpty());
}

// With no next panel to wait for, the transition must still run to its end, or its cover would
// stay on the screen.
TEST_F(TransitionsTest, WithoutANextPanelTheDefaultTransitionStillClosesWhatItLeavesAndItself) {
  PlainProbe& left = Open(Define("Left"));
  From(left)->SetNeedClosePrePanel(true).Open();
  Step(3);
  EXPECT_THAT(Shown(), IsEmpty());
  EXPECT_EQ(UIMgr::S().FindPanel(EngineUI::TransitionPanel), nullptr);
}

TEST_F(TransitionsTest, TheDefaultTransitionOpensTheNextPanelWithItsArgumentsAndTellsItItHasArrived) {
  PlainProbe& left = Open(Define("Left"));
  const int next = Define("Next", "  +ArrivingProbe");
  // Drops the hooks from opening Left, so the list below starts with the transition.
  TakeHooks();
  From(left)->SetNextPanelUIID(next).SetNeedClosePrePanel(true).SetOpenParam({5}).Open();
  Step(5);
  EXPECT_THAT(Shown(), ElementsAre("Next"));
  // The panel being left closes before the next is created, and the arrival is told last, after
  // the arguments have been handed over.
  EXPECT_THAT(TakeHooks(), ElementsAre("Left.close", "Next.init", "Next.open", "Next.args5", "Next.arrived"));
  EXPECT_EQ(UIMgr::S().FindPanel(EngineUI::TransitionPanel), nullptr);
}

// Nothing asked for Left to be closed, so it has to be visible again once the failed transition
// has gone.
TEST_F(TransitionsTest, AnUnregisteredNextPanelIsLoggedAndTheScreenIsUncovered) {
  PlainProbe& left = Open(Define("Left"));
  From(left)->SetNextPanelUIID(4242).Open();
  Step(3);
  EXPECT_THAT(Shown(), ElementsAre("Left"));
  EXPECT_TRUE(Logged("4242"));
}

TEST_F(TransitionsTest, ATransitionPanelWithoutItsParameterClosesAtOnce) {
  // One round passes no argument at all, the other a number where the transition parameter
  // belongs.
  for (const Args& args : {Args{}, Args{3}}) {
    UIMgr::S().OpenTopPanel(EngineUI::TransitionPanel, {}, args);
    Step(2);
    EXPECT_EQ(UIMgr::S().FindPanel(EngineUI::TransitionPanel), nullptr);
  }
}

TEST_F(TransitionsTest, AnActionIsAskedInTurnAndLoadsAlongsideTheCoverWhenItSaysSo) {
  for (const bool sameTime : {false, true}) {
    PlainProbe& left = Open(Define(sameTime ? "LeftA" : "LeftB"));
    const int next = Define(sameTime ? "NextA" : "NextB");
    auto action = std::make_shared<NotingAction>(sameTime);
    From(left)->SetNextPanelUIID(next).SetTransitionAction(action).Open();
    Step(5);
    const std::string out = "out to " + std::string(sameTime ? "NextA" : "NextB");
    // The difference lies in "ready" and "in": loading alongside the cover lets the panel be ready
    // first, otherwise the cover has to be in before loading starts.
    if (sameTime) {
      EXPECT_THAT(action->calls, ElementsAre("prepare", "ready", "in", out, "destroy"));
    } else {
      EXPECT_THAT(action->calls, ElementsAre("prepare", "in", "ready", out, "destroy"));
    }
    EXPECT_TRUE(IsVisible(next));
    // Clears the panels of this round, so the second starts with an empty screen.
    UIMgr::S().DestroyAllPanel();
    Step();
  }
}

TEST_F(TransitionsTest, AColourFadesInForHalfASecondAndOutForOne) {
  PlainProbe& left = Open(Define("Left"));
  const int next = Define("Next");
  // Opened directly with the parameter as its argument, because Open is not told here which
  // transition panel to use.
  UIMgr::S().OpenTopPanel(EngineUI::ColorFadeTransition, {},
                          {Value(From(left)->SetNextPanelUIID(next).shared_from_this())});
  Step();
  const Image& fade =
      Ref(UIMgr::S().FindPanel(EngineUI::ColorFadeTransition))->GetNode().FindBelow("FadeImage")->Require<Image>();
  // Waits add up from call to call: the readings fall at 0.25, 0.5 and 1 s. Alpha climbs to 1 in
  // the first half second, then takes a full second to fall, so it is back at 0.5 by the third.
  const auto alphaAfter = [&](double seconds) {
    Wait(seconds);
    return fade.Alpha();
  };
  EXPECT_NEAR(alphaAfter(0.25), 0.5, 0.05);
  // The next panel must stay out of sight until the colour covers the screen completely.
  EXPECT_FALSE(IsVisible(next));
  EXPECT_NEAR(alphaAfter(0.25), 1, 0.05);
  EXPECT_TRUE(IsVisible(next));
  EXPECT_NEAR(alphaAfter(0.5), 0.5, 0.05);
  // The total is now 1.6 s, past the 1.5 s of both fades. The image went with its panel, so fade
  // must not be read after this.
  Wait(0.6);
  EXPECT_EQ(UIMgr::S().FindPanel(EngineUI::ColorFadeTransition), nullptr);
  EXPECT_THAT(Shown(), ElementsAre("Left", "Next"));
}

TEST_F(TransitionsTest, AFadeInOutActionClosesAHoleOverTheScreenAndOpensItOverTheNextPanel) {
  PlainProbe& left = Open(Define("Left"));
  const int next = Define("Next");
  From(left)
      ->SetNextPanelUIID(next)
      .SetNeedClosePrePanel(true)
      .SetTransitionAction(std::make_shared<FadeInOutAction>())
      .Open();
  // The effect node is looked up after two frames, when the transition panel and its action have
  // had time to set it up.
  Step(2);
  const Node* effect = Ref(UIMgr::S().FindPanel(EngineUI::TransitionPanel))->GetNode().Find("SwitchAnimShaderAnim");
  const SwitchAnimShaderEffect& hole = Ref(effect)->Require<SwitchAnimShaderEffect>();
  Wait(0.5);
  // Half a second in, the hole is already smaller than fully open but not yet closed, so the next
  // panel is still held back.
  EXPECT_LT(hole.Radium(), SwitchAnimShaderEffect::kOpen);
  EXPECT_FALSE(IsVisible(next));
  Wait(0.6);
  EXPECT_TRUE(IsVisible(next));
  // At 1.1 s the next panel is there while the hole is still opening over it; by 2.2 s the
  // transition panel has gone too.
  EXPECT_THAT(Shown(), testing::Contains("TransitionPanel"));
  Wait(1.1);
  EXPECT_THAT(Shown(), ElementsAre("Next"));
}

TEST_F(TransitionsTest, TheClipPanelSpotlightsItsTargetAndRefusesOtherArguments) {
  UIDataTable::SetABMode(true);
  UIDataTable::AddPanelData(900, PanelClass::Of<UIClipPanel>(), "Common/UIClipPanel");
  UIDataTable::SetABMode(false);
  Node& target = Show("Target size=100,100 at=300,200");
  UIMgr::S().OpenTopPanel(900, {}, {Value(&target), 40.0f, Vec3()});
  Step();
  const UIClipImage& clip = *Ref(Ref(UIMgr::S().FindPanel(900))->GetNode().GetInChildren<UIClipImage>());
  // The aim is half the diagonal of the 100 by 100 target, 141.4 / 2 = 70.7, and not the 40 that
  // was passed.
  EXPECT_NEAR(clip.Target(), std::hypot(100, 100) / 2, 0.5);
  Wait(3);
  EXPECT_NEAR(clip.Current(), clip.Target(), 0.5);

  // Closed first, so that the second opening starts afresh with its incomplete arguments.
  UIMgr::S().ClosePanelAsUIID(900);
  Step();
  UIMgr::S().OpenTopPanel(900, {}, {Value(&target)});
  Step();
  EXPECT_TRUE(Logged("UIClipPanel: wants a target, a radius and an offset"));
}

TEST_F(TransitionsTest, APanelRootHidesItsBackdropAndTheRootManagerOutlivesItsScene) {
  const Node& root = Show("Root\n  +PanelRoot objMaskBg=Backdrop\n  Backdrop");
  EXPECT_FALSE(root.Find("Backdrop")->ActiveSelf());
  // The component is what keeps the node when another scene loads, so its presence is checked
  // instead of loading one.
  EXPECT_NE(UIRootMgr::S().GetNode().Get<DontDestroyOnLoad>(), nullptr);
}

}  // namespace
}  // namespace Tovane
