/*
 * Checks how the panel manager opens, orders, masks, caches and closes panels. Define registers a
 * made-up screen, an opening call asks for it, and the pass run by the next Step lets its hooks
 * run. The tests then compare the visible panels from the bottom up, the hooks logged since the
 * last TakeHooks, and the nodes that can be tapped. Tests that care about what happens before the
 * pass call the manager directly, while the others use Open, which steps by itself.
 */
#include "platform/widgets/HitTest.h"
#include "tests/ui/UITest.h"
#include "ui/panels/KeyCodeTracker.h"

namespace Tovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UIMgrTest : public UITest {
 protected:
  static UIMgr& Manager() { return UIMgr::S(); }
  static int OrderOf(const AbstractPanel& panel) { return panel.GetNode().Require<Canvas>().SortingOrder(); }
};

TEST_F(UIMgrTest, HooksWaitForThePassAndReopeningOnlyDeliversArguments) {
  const int shop = Define("Shop");
  Manager().OpenPanel(shop, {kNoOwner, [] { Global<HookLog>().push_back("callback"); }}, {1});
  EXPECT_THAT(TakeHooks(), IsEmpty());
  Step(3);
  // Three steps give one set of hooks, and the callback comes after the arguments have been
  // delivered.
  EXPECT_THAT(TakeHooks(), ElementsAre("Shop.init", "Shop.open", "Shop.args1", "callback"));
  Open(shop, {2});
  EXPECT_THAT(TakeHooks(), ElementsAre("Shop.args2"));
}

TEST_F(UIMgrTest, BandsDecideTheOrderAndOnlyTheTopButtonIsTapped) {
  const int top = Define("Top"), first = Define("First"), bottom = Define("Bottom");
  // The inner canvas is inactive but still takes up a sorting order. Top's 40 fits ten for each
  // canvas below it: one in Bottom, one in First and two in Second.
  const int second = Define("Second", "  +PlainProbe\n  Inner active=false\n    +Canvas");
  Manager().OpenTopPanel(top);
  Manager().OpenPanel(first);
  Manager().OpenPanel(second);
  Manager().OpenBottomPanel(bottom);
  Step();
  EXPECT_THAT(Shown(), ElementsAre("Bottom", "First", "Second", "Top"));
  EXPECT_EQ(OrderOf(*Manager().FindPanel(top)), 40) << "Second has two canvases";

  // Reopening lifts First over Second, but not out of its band, so Top stays above it.
  Open(first);
  EXPECT_THAT(Shown(), ElementsAre("Bottom", "Second", "First", "Top"));
  // Panels in the list are passed over, so the answer is the next one down.
  EXPECT_EQ(Manager().FindTopPanel({top}, false), first);

  for (const int id : {top, first, second, bottom}) {
    auto* panel = Manager().FindPanel<PlainProbe>(id);
    panel->OnTap([panel] { panel->CloseSelfPanel(); });
  }
  TakeHooks();
  // The buttons all lie at the centre, so the same click reaches the next panel down once the one
  // above has closed.
  for (int tap = 0; tap < 3; ++tap) Headless::Click(kScreenCenter);
  EXPECT_THAT(TakeHooks(), ElementsAre("Top.close", "First.close", "Second.close"));
}

TEST_F(UIMgrTest, HideMasksReachDownOnlyFromPanelsThatAreSeen) {
  PlainProbe& below = Open(Define("Below"));
  // Moved out from under the other button, so that the mask and not an overlap decides what can be
  // tapped.
  below.Btn().SetAnchoredPosition({0, 200});
  PlainProbe& above = Open(Define("Above", "  +PlainProbe hideMask=UnInteractive"));
  EXPECT_THAT(Shown(), ElementsAre("Below", "Above"));
  EXPECT_THAT(HitTest::TappableNodes(), ElementsAre(&above.Btn()));

  above.SetHideMask(PanelHideMask::Hide);
  Step();
  EXPECT_THAT(Shown(), ElementsAre("Above"));
  // Below's button was drawn here, 200 above the centre of a 1334 by 750 screen (375 − 200 = 175).
  // Matching the corner's colour shows that it is gone.
  EXPECT_EQ(Headless::Screenshot().At(667, 175), Headless::Screenshot().At(0, 0));

  // Above keeps its Hide mask, but a panel that is not seen masks nothing, so Below can be tapped
  // again.
  above.HideSelfPanel();
  Step();
  EXPECT_THAT(HitTest::TappableNodes(), ElementsAre(&below.Btn()));

  Manager().SetTopPanelHideMask(PanelHideMask::Hide);
  Step();
  EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(UIMgrTest, APanelHiddenBeforeItWasShownNeitherWakesNorOpens) {
  const int controls = Define("Controls");
  Manager().OpenPanel(controls, {7});
  Manager().SetPanelVisible(controls, false);
  Step(3);
  EXPECT_THAT(TakeHooks(), IsEmpty());
  // The arguments given while opening were kept through the three hidden passes and arrive now.
  Manager().SetPanelVisible(controls, true);
  Step();
  EXPECT_THAT(TakeHooks(), ElementsAre("Controls.init", "Controls.open", "Controls.args7"));
}

TEST_F(UIMgrTest, OnlyACachedPanelOutlivesItsClosingAndItsListenersDoNot) {
  constexpr int kEvent = 5;
  const int kept = Define("Kept", "  +PlainProbe", 1), once = Define("Once");
  // A Ref turns false once its object is destroyed, which is how the test tells a cached panel
  // from a lost one.
  const Ref<PlainProbe> cached = &Open(kept), destroyed = &Open(once);
  cached->RegisterEvent(kEvent, {cached.Get(), [&] { cached->Note("event"); }});
  Manager().ClosePanelAsUIID(kept);
  Manager().ClosePanelAsUIID(once);
  Step();
  EXPECT_FALSE(destroyed);
  EXPECT_EQ(Manager().FindPanel(kept), nullptr);
  EXPECT_THAT(HitTest::TappableNodes(), IsEmpty());

  TakeHooks();
  // Sent while the panel is closed. No "Kept.event" appears below, so closing has removed the
  // listener although the object lives on.
  EventSystem::S().Send(kEvent);
  EXPECT_EQ(&Open(kept), cached.Get());
  // No "Kept.init": the cached object is opened again without being set up again.
  EXPECT_THAT(TakeHooks(), ElementsAre("Kept.open", "Kept.args"));
  EXPECT_THAT(HitTest::TappableNodes(), ElementsAre(&cached->Btn()));

  cached->CloseSelfPanel();
  Manager().UnShortCachePanel(kept);
  Step();
  EXPECT_FALSE(cached);
}

TEST_F(UIMgrTest, ADependantFollowsItsHighestMasterAndClosesWithTheLast) {
  const int bar = Define("Bar", "  +PlainProbe", 1);
  PlainProbe &lobby = Open(Define("Lobby")), &shop = Open(Define("Shop"));
  lobby.OpenDependPanel(bar, {1});
  Step();
  EXPECT_THAT(Shown(), ElementsAre("Lobby", "Bar", "Shop"));

  shop.OpenDependPanel(bar, {2});
  // With -1 the dependant goes directly beneath its master instead of above it.
  shop.OpenDependPanel(EngineUI::MaskPanel, -1, {});
  Step();
  EXPECT_THAT(Shown(), ElementsAre("Lobby", "MaskPanel", "Shop", "Bar"));

  TakeHooks();
  shop.CloseSelfPanel();
  Step();
  EXPECT_THAT(Shown(), ElementsAre("Lobby", "Bar"));
  // Back under Lobby, Bar gets Lobby's own arguments again, and the mask panel has closed with its
  // one master.
  EXPECT_THAT(TakeHooks(), ElementsAre("Shop.close", "Bar.args1"));

  lobby.GetNode().Destroy();  // Behind the manager's back.
  Step(2);
  EXPECT_EQ(Manager().GetPanelCount(), 0);
}

TEST_F(UIMgrTest, AnOpeningHookMayCloseItsPanelAndOpenAnotherInTheSamePass) {
  const int relay = Define("Relay"), next = Define("Next");
  Manager().OpenPanel(relay);
  // The panel can be found before the pass has run, which leaves time to set its hook.
  auto* panel = Manager().FindPanel<PlainProbe>(relay);
  panel->whenOpened = {panel, [&] {
                         panel->CloseSelfPanel();
                         Manager().OpenPanel(next);
                       }};
  int passes = 0;
  EventSystem::S().Register(EngineEventID::OnPanelUpdate, {kNoOwner, [&] { ++passes; }});
  Step();
  EXPECT_THAT(Shown(), ElementsAre("Next"));
  EXPECT_EQ(TakeHooks().back(), "Next.args");
  // One pass covers Relay's opening and closing and Next's opening, so a panel opened from a hook
  // does not wait for the next frame.
  EXPECT_EQ(passes, 1);
}

TEST_F(UIMgrTest, AFailedOpeningIsLoggedLeavesNothingAndMayBeTriedAgain) {
  UIDataTable::AddPanelData(50, {}, "Late");
  const int classless = Define("Classless", "");
  // Three ways to fail: 49 has no data, 50 names a template that does not exist yet, and the last
  // has no panel component. The callback must not run for any of them.
  for (const int id : {49, 50, classless}) Manager().OpenPanel(id, {kNoOwner, [] { ADD_FAILURE(); }}, {});
  Step(2);
  EXPECT_TRUE(Logged("Failed to OpenPanel, Not Find UIData for UIID:49"));
  EXPECT_TRUE(Logged("Failed to Load UI Prefab:50 Path:Resources/Test/Late"));
  EXPECT_TRUE(Logged("Not Find Panel Class In Prefab For Panel:1"));
  EXPECT_EQ(Manager().GetPanelCount(), 0);
  EXPECT_EQ(Manager().uiRoot()->panelRoot().ChildCount(), 0);

  // The template exists now, and the failed load does not keep the same id from opening.
  AddResource("Test/Late.tpl", "Late\n  +PlainProbe");
  EXPECT_TRUE(Open(50).hasOpen());
}

TEST_F(UIMgrTest, WithoutARootOpeningsFail) {
  AddResource("UI/UIRoot.tpl", "Nothing");
  Manager().OpenPanel(Define("Shop"));
  Step();
  EXPECT_TRUE(Logged("Error:UIRoot Is Null."));
  EXPECT_TRUE(Logged("Failed to OpenPanel"));
  EXPECT_EQ(Manager().GetPanelCount(), 0);
}

TEST_F(UIMgrTest, AnAttachedPageSharesThePanelsLife) {
  AddResource("Test/Tab.tpl", "Tab\n  +PlainProbe");
  UIDataTable::AddPageData(60, {}, "Tab");
  PlainProbe& host = Open(Define("Host"));
  TakeHooks();
  for (int times = 0; times < 2; ++times) host.AttachPage(60, &host.GetNode());
  // Closing the page closes its host, whose hook comes first. One "Tab.init" for two attachments
  // shows that the second made no new page.
  host.GetPage(60)->CloseSelfPanel();
  EXPECT_THAT(TakeHooks(), ElementsAre("Tab.init", "Tab.open", "Host.close", "Tab.close"));
}

TEST_F(UIMgrTest, TheBackKeyWalksDownUntilItIsBlocked) {
  Open(Define("Low"));
  PlainProbe& middle = Open(Define("Middle"));
  Open(Define("High"));
  KeyCodeTracker tracker;
  tracker.SetDefaultProcessListener({kNoOwner, [] { Global<HookLog>().push_back("default"); }});
  TakeHooks();

  middle.backKeyAnswer = BackKeyCodeResult::PROCESS;
  tracker.ProcessKeyDown();
  EXPECT_THAT(TakeHooks(), ElementsAre("High.back", "Middle.back", "Low.back"));

  middle.backKeyAnswer = BackKeyCodeResult::BLOCK;
  for (int press = 0; press < 2; ++press) tracker.ProcessKeyDown();
  // With the key blocked, Low is not asked. The default listener ran for neither NONE nor PROCESS
  // above, and here it runs between the two walks but not after the second.
  EXPECT_THAT(TakeHooks(), ElementsAre("High.back", "Middle.back", "default", "High.back", "Middle.back"));
}

}  // namespace
}  // namespace Tovane
