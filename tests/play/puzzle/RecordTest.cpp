/*
 * Checks the player record: its stored form, how it survives restarts and damaged values, and how
 * levels, coins, daily counts and skins change it. Most tests launch the game, change the record
 * through its own methods and read it back, and some put their own text in the save file and
 * launch again. The skin tests instead draw a board and compare the pictures shown with the stored
 * choice. Player() gives the record of the running game, so it is fetched anew after a launch.
 */
#include "platform/data/Json.h"
#include "platform/storage/KeyValueStore.h"
#include "puzzle/GameMgr.h"
#include "puzzle/Shorthand.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "screens/skins/SkinMgr.h"
#include "screens/skins/TDLevelSkinTable.h"
#include "screens/skins/TDSkinInfoTable.h"
#include "tests/support/SnakeTest.h"

namespace Brindlecote::Game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class RecordTest : public SnakeTest {
 protected:
  // Launching alone is not enough: the tests use the managers and the record right away, so this
  // waits until both the game and a level manager exist.
  void Start() {
    Launch();
    TimeUntil([] { return GameMgr::Existing() && GameAdventureMgr::Current(); });
  }

  // Starts the game on a save file with that text in it.
  void StartWith(std::string_view json) {
    // The text goes in after Save, which would otherwise overwrite it, and the second start then
    // reads it.
    Start();
    PlayerInfoMgr::Save();
    ASSERT_TRUE(SerializeHelper::SerializeJson(PlayerInfoMgr::dataFilePath(), ParseJson(json), true));
    Start();
  }
};

TEST_F(RecordTest, ANewRecordIsStoredInItsForm) {
  Start();
  const std::string json = ToJson(Player());
  // Compares the exact text, so renaming a field or changing the order of these fields fails here,
  // as does a list without its "Length".
  EXPECT_THAT(json, StartsWith(R"({"coinNum":0,"game1LevelNum":1,"game1UnlockNum":1,"skinData":{"Length":2,)"
                               R"("SkinDataList":[{"Length":1,"skinIdList":["000001"]},)"
                               R"({"Length":1,"skinIdList":["010002"]}]},"UnlockSkinIds":["000001","010002"],)"));
  EXPECT_THAT(json, HasSubstr(R"("stepNumAdventure":3,"userName":null,)"));
  EXPECT_EQ(Player().curRandomRankSkinId, TDLevelSkinTable::GetLevelSkinByOrder(0)->skinId);
}

TEST_F(RecordTest, ProgressAndPlayTimeSurviveARestart) {
  Start();
  Player().SetGameAdventureLevelNum(12);
  Player().AddCoinNum(70, true);
  Wait(55);
  // The stored time lags behind the played time, at 50 after 55 seconds, and losing the focus
  // brings it up to date. The stalled frame must not count in full, or the total would reach about
  // 60.
  EXPECT_EQ(Player().totalPlayTime, 50);
  Scene::Current().RunFrame(5);  // A stall.
  Do("focus off");
  EXPECT_EQ(Player().totalPlayTime, 55);

  Start();
  EXPECT_EQ(Player().game1LevelNum, 12);
  EXPECT_EQ(Player().coinNum, 70);
  EXPECT_EQ(Player().openGameTimes, 2);
  EXPECT_NEAR(GameplayMgr::S().totalPlayTime(), 55.6, 0.2);
}

TEST_F(RecordTest, AfterTheLastLevelComesTheFirst) {
  Start();
  GameData& player = Player();
  const auto progress = [&] {
    return std::array{player.game1LevelNum, player.game1UnlockNum, player.stepNumAdventure};
  };
  // Steps fall from 3 to 2, and reaching the new highest level 9 refills them. Going back to level
  // 2 and on to 3 leaves 9 unlocked and the steps at 2. Level 200 lies past the last one, so play
  // returns to 1 while 150 stays unlocked.
  player.CostStepNum();
  player.SetGameAdventureLevelNum(9);
  EXPECT_THAT(progress(), ElementsAre(9, 9, 3));
  player.CostStepNum();
  player.SetGameAdventureLevelNum(2);
  player.AddGameAdventureLevelNum(1);
  EXPECT_THAT(progress(), ElementsAre(3, 9, 2));
  player.SetGameAdventureLevelNum(200);
  EXPECT_THAT(progress(), ElementsAre(1, 150, 3));

  // The pond game wraps in the same way: one past level 20 is level 1, and the unlocked level
  // stays at 20.
  player.SetFrogGameLevelNum(20);
  EXPECT_EQ(player.AddForgGameLevelNum(1), 1);
  EXPECT_EQ(player.AddFrogGameUnLockNum(1), 20);
  EXPECT_EQ(player.game1LevelPlayedNum, 1);
}

TEST_F(RecordTest, CoinsAreNeverOverspent) {
  Start();
  Player().AddCoinNum(100, false);
  // A refused payment takes nothing, which the full 100 still being there proves.
  EXPECT_FALSE(Player().ReduceCoinNum(101));
  EXPECT_TRUE(Player().ReduceCoinNum(100));
  EXPECT_EQ(Player().coinNum, 0);
}

TEST_F(RecordTest, TheDailyCountsStartAgainOnAnotherDayOnly) {
  Start();
  const int today = Player().curLoginDay;
  // Moving the saved day instead of the clock is enough, since a saved day other than today's
  // resets both counts. The sum is 2 + 1 = 3 when they are kept.
  for (const int day : {today, today + 1}) {
    StartWith(Format(R"({{"dailyShareNum":2,"curUseFreeTipNum":1,"curLoginDay":{0}}})", day));
    EXPECT_EQ(Player().dailyShareNum + Player().curUseFreeTipNum, day == today ? 3 : 0);
  }
}

TEST_F(RecordTest, UnusableValuesStillStartAPlayableGameAndKeepTheRest) {
  for (const char* flaw :
       {R"("game1LevelNum":0,"game1UnlockNum":-3,"gameFrogLevelNum":-1)", R"("game1LevelNum":151)",
        R"("skinData":{"SkinDataList":[]})", R"("skinData":{"SkinDataList":[{"skinIdList":[]},null]})",
        R"("skinData":{"SkinDataList":[{"skinIdList":["010001"]},{"skinIdList":[null]}]})",
        R"("skinData":{"SkinDataList":[{"skinIdList":["009999"]}]})",
        R"("curRandomRankSkinId":"000003","curRandSkinType":7,"LevelSkinIndex":-4)"}) {
    SCOPED_TRACE(flaw);
    // Sound values surround the flaw, so the coins and the owned skin show that one bad field does
    // not discard the whole record.
    StartWith(Format(R"({{"coinNum":77,"UnlockSkinIds":["000005","","x"],{0}}})", flaw));
    EXPECT_EQ(Player().coinNum, 77);
    EXPECT_EQ(Player().GetFrogGameLevelNum(), 1);
    EXPECT_TRUE(Player().IsUnlockSkin(PlayerType::Snake, "000005"));
    EXPECT_TRUE(GameplayMgr::S().curBgSkinSpriteBig);
    Wait(1);
    // The same six moves must win whichever flaw was loaded.
    Move("RURRRR");
    EXPECT_TRUE(HasWon());
  }
}

TEST_F(RecordTest, LevelRewardsSkipWhatIsOwnedAndRunOut) {
  Start();
  // A new record already stands at the first row. The next reward passes over the row with skin 0
  // and the owned 000001 and lands on 010003, whose index is 2 when the row with skin 0 is not
  // counted. Only the owned 010002 is left after that, so the following reward is empty.
  TDLevelSkinTable::Parse(
      "-\t-\t-\t-\nint\tstring\tint\tint\nLevelId\tSkinId\tSkinType\tUnlockType\n"
      "5\t000003\t0\t2\n6\t0\t0\t2\n7\t000001\t0\t2\n8\t010003\t1\t2\n9\t010002\t1\t2\n");
  Player().NextUnlockRandomRankSkinId();
  EXPECT_EQ(Player().curRandomRankSkinId, "010003");
  EXPECT_EQ(Player().curRandSkinType, PlayerType::Bg);
  EXPECT_EQ(Player().LevelSkinIndex, 2);
  Player().NextUnlockRandomRankSkinId();
  EXPECT_EQ(Player().curRandomRankSkinId, "");
}

TEST_F(RecordTest, ASkinChangesTheLookAndNothingElse) {
  Play({"oo@T..B", "#######"});
  Move("R");
  // Taken after the bomb has gone off, so that a skin change which rebuilt the board would show.
  const Drawing blasted = Picture();
  const auto tailPicture = [] { return Level().snake()->Tail().Img()->GetSprite()->Path(); };

  SkinMgr::S().EquipSkin(PlayerType::Snake, SkinType::All, "000005");
  // Equipping only stores the choice; the snake keeps its old pictures until UpdateSkinShow.
  EXPECT_EQ(tailPicture(), "SkinAtlas/000001/tail");
  EXPECT_FALSE(KeyValueStore::HasKey("skinBgId"));
  SkinMgr::S().UpdateSkinShow(PlayerType::Snake);
  EXPECT_EQ(tailPicture(), "SkinAtlas/000005/tail");
  EXPECT_EQ(Level().snake()->Head().Img()->GetSprite()->Path(), "SkinAtlas/000005/head_idle");

  SkinMgr::S().EquipSkinWithUpdateShow(PlayerType::Bg, SkinType::All, "010004");
  SendEvent(EventID::OnUpdateSkinBgSprite);
  EXPECT_EQ(Level().board().TM().GetTile({0, -1})->Name(), "soil_010004");
  EXPECT_EQ(KeyValueStore::GetString("skinBgId"), "010004");
  EXPECT_EQ(Picture(), blasted);
}

TEST_F(RecordTest, EverySkinOfTheCatalogueCanBeWorn) {
  Play({"oo@", "###"});
  for (const TDSkinInfo& skin : TDSkinInfoTable::dataList()) {
    const auto type = static_cast<PlayerType>(skin.playerType);
    SkinMgr::S().EquipSkinPreview(type, SkinType::All, skin.skinId);
    // A background shows in the manager's large sprite, any other skin on the snake's head.
    const SpritePtr shown =
        type == PlayerType::Bg ? GameplayMgr::S().curBgSkinSpriteBig : Level().snake()->Head().Img()->GetSprite();
    ASSERT_TRUE(shown) << skin.skinId;
    EXPECT_THAT(shown->Path(), HasSubstr(skin.skinId));
  }
  // Previews leave the record alone, so the starting skin is still the stored one.
  EXPECT_EQ((*Player().skinData)[PlayerType::Snake][SkinType::All], "000001");
}

}  // namespace
}  // namespace Brindlecote::Game
