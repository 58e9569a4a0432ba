/*
 * Plays the level select's chapter map: the reward at a chapter's end, locked levels, the walking
 * snake and the look at other chapters. Tests put the record at a level, open the map from the
 * board and compare node positions, visible buttons and texts. The reward's progress is followed
 * through two kinds of stored key, one for the reward itself and one for the reward marked last.
 * Most waits give the map time to settle, and the shorter ones catch the snake before a walk could
 * have ended.
 */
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
  // The level select must be open when this is called, since the panel found is dereferenced.
  static Node& Map() { return UIMgr::S().FindPanel(UIID::LevelPanel)->GetNode(); }

  // Where the snake stands over a level of the first chapter.
  static Vec3 Over(int level) {
    // The snake's place is 60 units above its level's item. Both are local positions, so comparing
    // them relies on the item and the snake using the same coordinates.
    constexpr Vec3 kSnakeOffset{0, 60, 0};
    return Map().FindBelow(Format("LevelItem{0}", level))->LocalPosition() + kSnakeOffset;
  }
  static Vec3 SnakeAt() { return Map().FindBelow("TipCurSnake")->LocalPosition(); }

  // Wins the level that is current, takes the plain coins and waits for the map over the next one.
  void WinAndGoOn() {
    // The win panel comes up some time after the win, so the helper polls for it and gives it
    // another second before tapping.
    GameplayMgr::S().CheatWin();
    TimeUntil([] { return IsOpen(UIID::WinPanel); });
    Do({"wait 1", "tap WinPanel/BtnSkip"});
    // Both conditions are needed: the win panel has to be gone and the map open, or the following
    // checks could run in the middle of the change.
    TimeUntil([] { return !IsOpen(UIID::WinPanel) && IsOpen(UIID::LevelPanel); });
  }
};

TEST_F(MapTest, WinningTheChaptersLastLevelEarnsItsRewardWhichTheMapShowsOnce) {
  Launch();
  Do("level 50");
  WinAndGoOn();
  // The first key names the level whose reward was marked last. The second tells how far that
  // reward has come: 1 is earned, 2 is shown as well.
  EXPECT_EQ(KeyValueStore::GetInt("MapRewardLevelId"), 50);
  EXPECT_EQ(KeyValueStore::GetInt("MapReward50"), 2) << "shown";
  Do("wait 1.2");
  EXPECT_THAT(Buttons(), Contains("LevelPanel/BtnGetMapReward"));
  EXPECT_EQ(TextOf("LevelPanel/TxtRewardCoin"), "+1000");
  EXPECT_EQ(TextOf("LevelPanel/Heading/Title"), "Apple Orchard");

  // Read after the win has paid its own coins, so that the difference below is the map's reward of
  // 1000 alone.
  const int coins = Player().coinNum;
  Do({"tap LevelPanel/BtnGetMapReward", "wait 2"});
  EXPECT_EQ(Player().coinNum, coins + 1000);
  EXPECT_TRUE(Player().IsUnlockSkin(PlayerType::Snake, "000014"));
  // Collecting the reward does more than unlock the skin: it is also equipped, and the new board
  // already wears it.
  EXPECT_EQ(SkinMgr::S().GetSkinInfoByPlayerType(PlayerType::Snake), "000014");
  EXPECT_EQ(Level().skinAtlas().Name(), "000014");
  EXPECT_EQ(State()["record"]["game1LevelNum"], 51);
  // The next chapter's map lies over the new board.
  EXPECT_THAT(Panels(), ElementsAre("GameAdventurePanel", "LevelPanel"));
  EXPECT_EQ(TextOf("LevelPanel/Heading/Title"), "Sunset Shore");
  EXPECT_THAT(Buttons(), Not(Contains("LevelPanel/BtnGetMapReward")));

  // A second run checks that the stored mark, and not something held in memory, keeps the reward
  // from being offered again.
  Launch();
  Do({"level 51", "tap GameAdventurePanel/BtnLevel", "wait 1.5"});
  EXPECT_THAT(Buttons(), Not(Contains("LevelPanel/BtnGetMapReward")));
  EXPECT_EQ(TextOf("LevelPanel/Heading/Title"), "Sunset Shore");
}

TEST_F(MapTest, ALockedLevelTellsWhichToBeatFirst) {
  Launch();
  Do({"level 37", "tap GameAdventurePanel/BtnLevel", "wait 1.5"});
  const Node& node = *Map().FindBelow("LevelItem38");
  EXPECT_TRUE(node.Find("ImageLock")->ActiveSelf()) << "the next level looks locked like the rest";
  EXPECT_TRUE(Map().FindBelow("LevelItem37")->Find("ImageCur")->ActiveSelf());
  EXPECT_TRUE(Map().FindBelow("LevelItem36")->Find("ImageClear")->ActiveSelf());
  Do("tap LevelPanel/LevelItem38");
  // The refused tap changes nothing in the record, and the message names the level just before the
  // one tapped.
  EXPECT_EQ(State()["record"]["game1LevelNum"], 37);
  EXPECT_TRUE(Shows("Beat level 37 first!"));
}

// The snake on the map walks from the level it stood on to the one chosen, but onto a chapter's first it jumps.
TEST_F(MapTest, TheMarkerWalksToTheChosenLevel) {
  Launch();
  Do({"level 6", "tap GameAdventurePanel/BtnLevel", "wait 1.5"});
  EXPECT_EQ(SnakeAt(), Over(6));
  EXPECT_EQ(Player().MapItemPos, Over(6));
  // The record changes while the map is open, so the map has to be left and opened again before
  // the snake stands over level 3.
  Player().SetGameAdventureLevelNum(3);
  Do({"tap LevelPanel/BtnLevel", "wait 2", "tap GameAdventurePanel/BtnLevel", "wait 1.5"});
  EXPECT_EQ(SnakeAt(), Over(3));

  // Half a second after the tap on the board's button the snake must be at neither end of its way
  // from 3 to 6. One second more and it has arrived.
  Do({"tap LevelPanel/LevelItem6", "wait 2", "tap GameAdventurePanel/BtnLevel", "wait 0.5"});
  EXPECT_NE(SnakeAt(), Over(6)) << "on its way";
  EXPECT_NE(SnakeAt(), Over(3));
  Do("wait 1");
  EXPECT_EQ(SnakeAt(), Over(6));
  EXPECT_EQ(Player().MapItemPos, Over(6));

  // The walk above was still under way after 0.5 seconds, so standing on level 1 after 0.1 means
  // that the snake did not walk.
  Do({"level 1", "tap GameAdventurePanel/BtnLevel", "wait 0.1"});
  EXPECT_EQ(SnakeAt(), Over(1));
}

// A reward marked earned is shown only while it is the last one marked.
TEST_F(MapTest, OnlyTheRewardMarkedLastIsShown) {
  Launch();
  Do("level 60");
  // The reward of level 50 is left as earned but not yet shown, while the other key points to 100.
  // Opening the map must then neither offer it nor turn its 1 into a 2.
  KeyValueStore::SetInt("MapReward50", 1);
  KeyValueStore::SetInt("MapRewardLevelId", 100);
  Do({"tap GameAdventurePanel/BtnLevel", "wait 1.5"});
  EXPECT_THAT(Buttons(), Not(Contains("LevelPanel/BtnGetMapReward")));
  EXPECT_EQ(KeyValueStore::GetInt("MapReward50"), 1);
  EXPECT_EQ(TextOf("LevelPanel/Heading/Title"), "Sunset Shore");
}

TEST_F(MapTest, ALockedChapterCanBeLookedAt) {
  Launch();
  // The chapter list opens at its first page, hence no button to the left. Two steps to the right
  // reach the last page, where the right button goes away.
  Do({"level 20", "tap GameAdventurePanel/BtnLevel", "wait 1.5", "tap LevelPanel/BtnMap", "wait 1"});
  EXPECT_THAT(Buttons(), Not(Contains("LevelPanel/BtnMapLeft")));
  Do({"tap LevelPanel/BtnMapRight", "wait 0.5", "tap LevelPanel/BtnMapRight", "wait 0.5"});
  EXPECT_THAT(Buttons(), Not(Contains("LevelPanel/BtnMapRight")));
  // Chapters count from 0 here, so 2 is the third one, the page that the two steps led to.
  Do({"tap LevelPanel/BtnMapSelect2", "wait 0.5"});
  EXPECT_EQ(TextOf("LevelPanel/Heading/Title"), "Starlit Peaks");
  // The first chapter has a LevelItem1 as well, so the lookup goes through World2 to reach the
  // right one.
  EXPECT_TRUE(Map().FindBelow("World2")->Find("LevelItem1/ImageLock")->ActiveSelf());
  EXPECT_THAT(Buttons(), Not(Contains("LevelPanel/BtnCloseMini")));
}

}  // namespace
}  // namespace Brindlecote::Game
