/*
 * Drives the lobby with scripted taps and checks which panels are open, which reports went out and
 * what the record and the key-value store hold afterwards. The fixture clears the screen and opens
 * the lobby panel directly, so a test can come back to it several times within one run. The static
 * helpers read the live node tree of the open lobby, while the panel list comes from the state
 * snapshot. Tests set up the record first and tap afterwards, because the taps act on what the
 * record holds by then.
 */
#include "platform/storage/KeyValueStore.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "screens/skins/TDSkinInfoTable.h"
#include "tests/support/SnakeTest.h"
#include "tools/drive/Shortcuts.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class LobbyTest : public SnakeTest {
 protected:
  // As the frog pond and the editor leave it, with nothing else on the screen.
  void OpenLobby(std::string_view settings = "{}") {
    // The settings take effect on the first launch of a test. Once the game runs they are ignored,
    // so a test that needs different ones later has to call Launch itself.
    if (!IsLaunched()) Launch(settings);
    Drive::LeaveEverything();
    UIMgr::S().OpenPanel(UIID::LobbyPanel);
    Do("wait 1");
  }

  std::vector<Value> Panels() { return State()["panels"].AsList(); }
  // The part is a path below the lobby's own node. Both lookups are dereferenced, so the lobby
  // must be open and the path must exist.
  static bool IsShown(std::string_view part) {
    return UIMgr::S().FindPanel(UIID::LobbyPanel)->GetNode().Find(part)->IsActive();
  }
  static bool IsRedDotOn() { return IsShown("OtherCorner/BtnShop/RedDot"); }
  static bool IsHandShown() { return IsShown("Modes/HandAt/GuideHandDiy"); }
};

TEST_F(LobbyTest, StartLeavesForTheCurrentLevel) {
  OpenLobby();
  EXPECT_THAT(Panels(), ElementsAre("LobbyPanel", "TopBasePanel"));
  Do({"tap LobbyPanel/BtnStart", "wait 1.5"});
  EXPECT_THAT(Panels(), Not(Contains("LobbyPanel")));
  EXPECT_THAT(Panels(), Contains("GameAdventurePanel"));
  EXPECT_TRUE(Level().snake());
}

// A level picked in the level select over the lobby used to start behind the lobby, which hid the board.
TEST_F(LobbyTest, ALevelPickedOverTheLobbyLeavesItToo) {
  OpenLobby();
  // A tap on a locked level leaves the current level as it is, so level 4 has to be unlocked
  // before its item is tapped.
  Player().AddGameAdventureUnLockNum(5);
  Do({"tap LobbyPanel/BtnLevel", "wait 1"});
  EXPECT_THAT(Panels(), Contains("LobbyPanel")) << "the level select opens over it";
  Do({"tap LevelPanel/LevelItem4", "wait 2"});
  // ElementsAre demands the exact list, so the level select and the lobby must both be gone and
  // not merely covered.
  EXPECT_THAT(Panels(), ElementsAre("GameAdventurePanel"));
  EXPECT_EQ(State()["record"]["game1LevelNum"], 4);
  EXPECT_TRUE(Level().snake());
}

TEST_F(LobbyTest, TheShopIsMarkedWhileAVisitIsWorthIt) {
  OpenLobby();
  EXPECT_TRUE(IsRedDotOn()) << "never opened";
  Do({"tap LobbyPanel/BtnShop", "wait 1", "tap ShopPanel/BtnBack", "wait 1"});
  EXPECT_FALSE(IsRedDotOn());

  // Unlocks the whole coin list of a type except its last rows. With 5 missing out of n rows, the
  // first n - 5 become owned. The list must hold at least as many rows as are left out, since the
  // size is unsigned.
  const auto ownAllBut = [](PlayerType type, int missing) {
    std::vector<TDSkinInfo> rows = TDSkinInfoTable::GetSkinInfoListByTypeAndUnlockTypeCoin(type);
    rows.resize(rows.size() - missing);
    for (const TDSkinInfo& row : rows) Player().UnlockSkin(type, row.skinId);
  };
  // The columns are snakes missing, backgrounds missing, coins and the expected dot. Five missing
  // snakes light it from 1000 coins and one missing background from 3000, while one missing snake
  // does not light it even at 5000.
  const std::tuple<int, int, int, bool> rows[] = {
      {5, 0, 999, false}, {5, 0, 1000, true}, {1, 0, 5000, false}, {0, 1, 2999, false}, {0, 1, 3000, true}};
  for (const auto& [snakesMissing, backgroundsMissing, coins, isMarked] : rows) {
    // Each row from a fresh record that has seen the shop.
    m_Options.dataFolder = Scratch() / Format("{0}-{1}-{2}", snakesMissing, backgroundsMissing, coins);
    // The launch has to follow the change of folder, and has to be explicit, because OpenLobby
    // does not launch a game that already runs.
    Launch();
    OpenLobby();
    // A shop never opened lights the dot by itself, which would hide the effect of the coins in
    // the rows that expect no mark.
    Player().SetShopTaped();
    ownAllBut(PlayerType::Snake, snakesMissing);
    ownAllBut(PlayerType::Bg, backgroundsMissing);
    Player().AddCoinNum(coins, true);  // Which re-evaluates the dot.
    Do("wait 0.1");
    EXPECT_EQ(IsRedDotOn(), isMarked) << snakesMissing << " " << backgroundsMissing << " " << coins;
  }
}
TEST_F(LobbyTest, TheFrogPondAndTheWorkshopAreEnteredFromHere) {
  OpenLobby();
  // The report below expects rank 7 after this step of 6, so the two numbers have to change
  // together.
  Player().AddGameAdventureLevelNum(6);
  Do({"tap LobbyPanel/BtnForg", "wait 1"});
  EXPECT_THAT(Panels(), Not(Contains("LobbyPanel")));
  EXPECT_THAT(Panels(), Contains("FrogLevelPanel"));
  EXPECT_THAT(Reports("c_frog_icon"), ElementsAre(ValueMap{{"item_rank", 7}}));

  OpenLobby();
  Do({"tap LobbyPanel/BtnEditor", "wait 1"});
  EXPECT_THAT(Panels(), Not(Contains("LobbyPanel")));
  EXPECT_THAT(Panels(), Contains("EditorLobbyPanel"));
  EXPECT_THAT(Reports("c_creative_icon"), testing::SizeIs(1));
}

// The hand shows from the level the remote configuration names on, until the player follows it from there.
TEST_F(LobbyTest, AHandPointsToTheWorkshopUntilItIsFollowed) {
  Launch(R"({"remote": {"c_guide_diy_level": "20"}})");
  Do("level 20");
  // The level goes back to 3 after 20 was reached. The hand still shows, so it does not depend on
  // the current level, but following it from here must store nothing.
  Player().SetGameAdventureLevelNum(3);
  OpenLobby();
  EXPECT_TRUE(IsHandShown());
  Do({"tap LobbyPanel/BtnEditor", "wait 1"});
  EXPECT_FALSE(KeyValueStore::HasKey("GuideDIYHand")) << "a replay of level 3 does not count";

  // Back at the configured level, the same tap now counts: it stores the key and sends the one
  // report of the whole run.
  Player().SetGameAdventureLevelNum(20);
  OpenLobby();
  Do({"tap LobbyPanel/BtnEditor", "wait 1"});
  EXPECT_EQ(KeyValueStore::GetInt("GuideDIYHand"), 1);
  EXPECT_THAT(Reports("c_guide_diy_click"), testing::SizeIs(1));
  OpenLobby();
  EXPECT_FALSE(IsHandShown());
}

TEST_F(LobbyTest, ADeveloperTypesTheLevelToStartWith) {
  OpenLobby(R"({"GameConfig": {"isCheating": true}})");
  // One blank separates the command from its text, so the field receives 12 with a blank on either
  // side. The level is still read as 12, and the unlocked level rises with it.
  Do({"tap LobbyPanel/CheatBtn", "tap LobbyPanel/InputField", "type  12 ", "tap LobbyPanel/BtnStart", "wait 1.5"});
  EXPECT_EQ(State()["record"]["game1LevelNum"], 12);
  EXPECT_EQ(State()["record"]["game1UnlockNum"], 12);

  // This launch goes without the cheating setting, so the same tap on the cheat button must not
  // bring up the input field.
  Launch();
  OpenLobby();
  Do("tap LobbyPanel/CheatBtn");
  EXPECT_THAT(Buttons(), Not(Contains("LobbyPanel/InputField")));
}

TEST_F(LobbyTest, TheShareBadgeGoesWithTheDaysPaidShares) {
  OpenLobby();
  EXPECT_THAT(Buttons(), Contains("LobbyPanel/BtnShare"));
  // Three shares entered straight into the record leave the badge on. The next one, made through
  // the button, takes it off.
  for (int share = 0; share < 3; ++share) Player().AddShareNum();
  EXPECT_TRUE(IsShown("Corner/BtnShare/ObjShareCoin"));
  Do({"tap LobbyPanel/BtnShare", "wait 5"});
  EXPECT_FALSE(IsShown("Corner/BtnShare/ObjShareCoin"));
}

}  // namespace
}  // namespace Brindlecote::Game
