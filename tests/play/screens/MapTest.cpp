#include "platform/storage/KeyValueStore.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "screens/skins/SkinMgr.h"
#include "tests/support/SnakeTest.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class MapTest : public SnakeTest {
 protected:
  std::vector<Value> Panels() { return State()["panels"].AsList(); }
  static Node& Map() { return UIMgr::S().FindPanel(UIID::LevelPanel)->GetNode(); }

  // Wins the level that is current, takes the plain coins and waits for the map over the next one.
  void WinAndGoOn() {
    GameplayMgr::S().CheatWin();
    TimeUntil([] { return IsOpen(UIID::WinPanel); });
    Do({"wait 1", "tap WinPanel/BtnSkip"});
    TimeUntil([] { return !IsOpen(UIID::WinPanel) && IsOpen(UIID::LevelPanel); });
  }
};

TEST_F(MapTest, WinningTheChaptersLastLevelEarnsItsRewardWhichTheMapShowsOnce) {
  Launch();
  Do("level 50");
  WinAndGoOn();
  EXPECT_EQ(KeyValueStore::GetInt("MapRewardLevelId"), 50);
  EXPECT_EQ(KeyValueStore::GetInt("MapReward50"), 2) << "shown";
  Do("wait 1.2");
  EXPECT_THAT(Buttons(), Contains("LevelPanel/BtnGetMapReward"));
  EXPECT_EQ(TextOf("LevelPanel/TxtRewardCoin"), "+1000");
  EXPECT_EQ(TextOf("LevelPanel/Heading/Title"), "Apple Orchard");

  const int coins = Player().coinNum;
  Do({"tap LevelPanel/BtnGetMapReward", "wait 2"});
  EXPECT_EQ(Player().coinNum, coins + 1000);
  EXPECT_TRUE(Player().IsUnlockSkin(PlayerType::Snake, "000014"));
  EXPECT_EQ(SkinMgr::S().GetSkinInfoByPlayerType(PlayerType::Snake), "000014");
  EXPECT_EQ(Level().skinAtlas().Name(), "000014");
  EXPECT_EQ(State()["record"]["game1LevelNum"], 51);
  // The next chapter's map lies over the new board.
  EXPECT_THAT(Panels(), ElementsAre("GameAdventurePanel", "LevelPanel"));
  EXPECT_EQ(TextOf("LevelPanel/Heading/Title"), "Sunset Shore");
  EXPECT_THAT(Buttons(), Not(Contains("LevelPanel/BtnGetMapReward")));

  Launch();
  Do({"level 51", "tap GameAdventurePanel/BtnLevel", "wait 1.5"});
  EXPECT_THAT(Buttons(), Not(Contains("LevelPanel/BtnGetMapReward")));
  EXPECT_EQ(TextOf("LevelPanel/Heading/Title"), "Sunset Shore");
}

}  // namespace
}  // namespace Brindlecote::Game
