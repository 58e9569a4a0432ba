/*
 * Opens and closes popup menus through their control button or directly, and checks where the
 * sub-buttons stand along the way. MakeMenu builds a menu whose five sub-buttons start hidden; a
 * test claims some with AddSubButton or AddCustomSubButton, toggles the menu and waits out the
 * slide. Waits follow from distance over speed, 200 units a second unless an item sets its own.
 * The last test covers PopupAction, which moves items between two given places instead of stacking
 * them.
 */
#include "platform/widgets/Text.h"
#include "tests/ui/UITest.h"
#include "ui/menus/PopupMenus.h"

namespace Tovane {
namespace {

using testing::ElementsAre;

class MenusTest : public UITest {
 protected:
  // A menu of `kind` at the centre with five sub-buttons 80 by 40, which slide up.
  Node& MakeMenu(const std::string& kind = "PopupMenu") {
    // The arrow image is set for PopupMenu alone; the other kind is built without that setting.
    return Show(Format(R"(
Menu
  +{0} contextRoot=Context controllerButton=Control{1}
  Context
    Sub*5 size=80,40
      +Image
      +Button
      Text
        +Text
  Control size=100,40
    +Image
    +Button
    Text
      +Text
    Arrow size=20,20
      +Image
)",
                       kind, kind == "PopupMenu" ? " dirImage=Control/Arrow" : ""));
  }

  // Gives one entry per child in child order, with a dash for a hidden one, so a single list shows
  // both places and visibility.
  static std::vector<std::string> Places(const Node& menu) {
    std::vector<std::string> places;
    for (const Node* sub : menu.Find("Context")->Children()) {
      places.push_back(sub->ActiveSelf() ? Format("{0},{1}", sub->LocalPosition().x, sub->LocalPosition().y) : "-");
    }
    return places;
  }

  // Numbers start at 1, as Sub*5 names its copies Sub1 to Sub5.
  static Node& Sub(const Node& menu, int number) { return *menu.Find(Format("Context/Sub{0}", number)); }
};

// Buttons are claimed from the last child backwards, so the first label goes to Sub5, nearest the
// control. It stops at 40 + 5 = 45, and the next ones follow 40 further each, at 85 and 125.
TEST_F(MenusTest, SubButtonsSlideOutEachItsOwnSizeFurtherAndOnlyThoseInUseShow) {
  Node& menu = MakeMenu();
  auto& popup = menu.Require<PopupMenu>();
  EXPECT_EQ(popup.currentState(), PopState::kPull);
  for (const char* label : {"Five", "Four", "Three"}) EXPECT_TRUE(popup.AddSubButton(label));
  Tap(*menu.Find("Control"));
  Wait(1);
  EXPECT_THAT(Places(menu), ElementsAre("-", "-", "0,125", "0,85", "0,45"));
  EXPECT_EQ(Sub(menu, 5).FindBelow("Text")->Require<Text>().GetText(), "Five");
  EXPECT_EQ(menu.Find("Control/Arrow")->LocalRotation(), 180);

  Tap(*menu.Find("Control"));
  Wait(1);
  EXPECT_THAT(Places(menu), ElementsAre("-", "-", "-", "-", "-"));
  EXPECT_EQ(menu.Find("Control/Arrow")->LocalRotation(), 0);
}

// The first stop is 40 + 4 = 44 and the fifth 44 + 4 * 40 = 204. At 200 a second that takes just
// over a second, hence the wait of two.
TEST_F(MenusTest, EveryChildOfACustomMenuIsInUseAndTheFirstGapIsSmaller) {
  Node& menu = MakeMenu("CustomPopopMeau");
  Tap(*menu.Find("Control"));
  Wait(2);
  EXPECT_THAT(Places(menu), ElementsAre("0,204", "0,164", "0,124", "0,84", "0,44"));
}

TEST_F(MenusTest, ASlideTakesItsDistanceOverTheSpeed) {
  Node& menu = MakeMenu();
  auto& popup = menu.Require<PopupMenu>();
  popup.AddCustomSubButton();
  popup.Pop();
  Wait(1);
  // A round distance makes the timing easy to follow: 100 at 200 a second takes 0.5 s. After 0.45
  // s, 10 are left, and by 0.55 s the button is back at zero and hidden.
  Sub(menu, 5).SetLocalPosition({0, 100, 0});
  popup.Pull();
  Wait(0.45);
  EXPECT_TRUE(Sub(menu, 5).ActiveSelf());
  EXPECT_NEAR(Sub(menu, 5).LocalPosition().y, 10, 2);
  Wait(0.1);
  EXPECT_FALSE(Sub(menu, 5).ActiveSelf());
  EXPECT_EQ(Sub(menu, 5).LocalPosition(), Vec3());
}

TEST_F(MenusTest, AQuickSecondClickTurnsTheSlideBackFromWhereItIs) {
  Node& menu = MakeMenu();
  menu.Require<PopupMenu>().AddCustomSubButton();
  Tap(*menu.Find("Control"));
  Wait(0.1);
  const float reached = Sub(menu, 5).LocalPosition().y;
  EXPECT_GT(reached, 0);
  EXPECT_LT(reached, 45);
  Tap(*menu.Find("Control"));
  // The way back takes as long as the distance reached, not the full 45. The checks stand 0.05 s
  // before and after that moment.
  Wait(reached / 200 - 0.05);
  EXPECT_TRUE(Sub(menu, 5).ActiveSelf());
  Wait(0.1);
  EXPECT_FALSE(Sub(menu, 5).ActiveSelf());
}

// One label after the reset and four more use up the five children, so a sixth request gets false
// or null. The click must reach the new listener alone, though the old one was added to the same
// button.
TEST_F(MenusTest, RelabellingAfterAResetStartsAgainAtTheLastChildAndDropsItsListeners) {
  Node& menu = MakeMenu();
  auto& popup = menu.Require<PopupMenu>();
  std::vector<std::string> clicked;
  popup.AddSubButton("Old", {kNoOwner, [&] { clicked.push_back("old"); }});
  popup.ResetSubButtons();
  popup.AddSubButton("New", {kNoOwner, [&] { clicked.push_back("new"); }});
  for (const char* label : {"B", "C", "D", "E"}) EXPECT_TRUE(popup.AddSubButton(label));
  EXPECT_FALSE(popup.AddSubButton("F"));
  EXPECT_EQ(popup.AddCustomSubButton(), nullptr);
  popup.SetControllerButtonText("Menu");

  popup.Pop();
  Wait(2);
  Tap(Sub(menu, 5));
  EXPECT_THAT(clicked, ElementsAre("new"));
  EXPECT_EQ(Sub(menu, 5).FindBelow("Text")->Require<Text>().GetText(), "New");
  EXPECT_EQ(menu.Find("Control/Text")->Require<Text>().GetText(), "Menu");
}

TEST_F(MenusTest, AnActionStartsExpandedAndMovesEachItemBetweenItsTwoPlaces) {
  Node& menu = Show(R"(
Menu
  +PopupAction controlButton=Control
    popItemArray=[{startPos=0,100,0 endPos=0,0,0 contextRoot=Up dirImage=Up/Arrow} {startPos=-150,0,0 endPos=-50,0,0 contextRoot=Left animSpeed=100}]
  Up size=40,40
    +Image
    Arrow size=20,20
      +Image
  Left size=40,40
    +Image
  Control size=60,60
    +Image
    +Button
)");
  Wait(2);
  EXPECT_EQ(menu.Find("Up")->LocalPosition(), Vec3(0, 100, 0));
  EXPECT_EQ(menu.Find("Left")->LocalPosition(), Vec3(-150, 0, 0));
  EXPECT_EQ(menu.Find("Up/Arrow")->LocalRotation(), 180);

  auto& action = menu.Require<PopupAction>();
  // The action is already expanded, so this must change nothing. Had it toggled the state, the tap
  // below would expand the items instead of pulling them in.
  action.Pop();
  Tap(*menu.Find("Control"));
  EXPECT_EQ(action.currentState(), PopState::kPull);
  Wait(0.5);
  EXPECT_EQ(menu.Find("Up")->LocalPosition(), Vec3());
  // At its own speed of 100, Left covers half of its 100 units in 0.5 s, while Up has already
  // arrived.
  EXPECT_NEAR(menu.Find("Left")->LocalPosition().x, -100, 2);
  Wait(0.6);
  EXPECT_EQ(menu.Find("Left")->LocalPosition(), Vec3(-50, 0, 0));
  EXPECT_EQ(menu.Find("Up/Arrow")->LocalRotation(), 0);
}

}  // namespace
}  // namespace Tovane
