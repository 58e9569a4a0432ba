/*
 * Plays the snake's adventure levels through the game's flow: input, wins and deaths, undos,
 * restarts, editor modes, remote and cloud data, shares and developer keys. The tests act through
 * the driver or by sending events, let the game's clock run with Wait and TimeUntil, and then
 * compare panels, the player record and the reported events. Reports and the player record carry
 * over from one Play to the next within a test, so loops expect running totals. Files and options
 * that the game reads at its start must be in place before Launch.
 */
#include "platform/animation/Tween.h"
#include "platform/data/Json.h"
#include "platform/headless/Headless.h"
#include "platform/storage/KeyValueStore.h"
#include "puzzle/GameMgr.h"
#include "puzzle/Shorthand.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/level/TDLevelPathTable.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "res/language/I18Mgr.h"
#include "tests/support/SnakeTest.h"
#include "tools/drive/NodeNames.h"
#include "tools/drive/Shortcuts.h"

namespace Brindlecote::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;
using testing::SizeIs;

class FlowTest : public SnakeTest {
 protected:
  // The plain Play comes first to bring the game up; its level is then left, and the given one is
  // started in the editor mode. Modes other than EditorTest start as a challenge with the number
  // 4711, which a later test finds in the title.
  void PlayInMode(GamePlayMode mode, const LevelPtr& level) {
    Play({"o@", "##"});
    Drive::LeaveEverything();
    mode == GamePlayMode::EditorTest ? GameplayMgr::S().StartEditorTestModeGame(level)
                                     : GameplayMgr::S().StartEditorChallengeModeGame(4711, level);
    Drive::Uncover(UIID::GameAdventurePanel);
  }

  static int HeadX() { return Level().snake()->Head().CellPos().x; }
  void Undo() { Do("tap GameAdventurePanel/BtnStep"); }
};

TEST_F(FlowTest, AnArrowMovesOnceWhenItIsPressedAndOfTwoKeysTheLeftCounts) {
  Play({"......", "o@....", "######"});
  // The button stays down for a whole second, yet the snake may move by one cell only.
  Do({"press GameAdventurePanel/Imgright", "wait 1", "release GameAdventurePanel/Imgright", "wait 1"});
  EXPECT_EQ(Picture()[1], ".o@...");
  Move("U");
  // Both keys arrive before the same frame. D means right and A left, and the head has to end up
  // one column further left.
  Input::PostKey(Tovane::Key::D, true);
  Input::PostKey(Tovane::Key::A, true);
  Step();
  EXPECT_EQ(Picture()[0], ".@o...");
}

TEST_F(FlowTest, AFirstWinIsCelebratedAndAReplayIsNot) {
  Play({"o@E", "###"}, "", 7);
  // These four seconds are the item_time expected in the report of the win.
  Wait(4);
  Move("R");
  TimeUntil([] { return !Level().snake(); });
  EXPECT_THAT(Reports("c_level_win"), ElementsAre(Rank(7)));
  EXPECT_THAT(Reports("c_level_time"), ElementsAre(ValueMap{{"item_rank", 7}, {"item_time", 4}}));
  // The win screen waits for the celebration of about 2.5 s. The replay below has its own panel
  // open as soon as the snake is gone.
  EXPECT_NEAR(TimeUntil([] { return IsOpen(UIID::WinPanel); }), 2.5, 0.02);

  Play({"o@E", "###"}, "", 7);
  Move("R");
  TimeUntil([] { return !Level().snake(); });
  EXPECT_TRUE(IsOpen(UIID::ChallengeWinPanel));
  EXPECT_THAT(Reports("c_level_repeatPlay"), ElementsAre(Rank(7)));

  Level().EnterNextLevel();
  Wait(0.6);
  EXPECT_EQ(TextOf("GameAdventurePanel/TxtLevel"), "Level 8");
  EXPECT_EQ(Round(), GameRoundState::Free);
}

TEST_F(FlowTest, EachKindOfDeathFailsOnceAfterItsOwnWait) {
  // The seconds are written as sums of the stages a death goes through; the second case comes to
  // 0.1 + 0.1 + 1.2 = 1.4 s.
  const std::tuple<Drawing, double> kCases[] = {
      {{"o@^", "###"}, 1.2},
      {{"o@.", "#^.", "###"}, 0.1 + 0.1 + 1.2},
      {{"o@.", "#.."}, 0.1 + 1.0 + 1.2},
      {{"#^o@P", "#####"}, 1 + 0.1 + 0.35},
      {{"ooo@TB", "#...##"}, 0.35},  // What the blast leaves falls off the board.
  };
  size_t failures = 0;
  for (const auto& [drawing, seconds] : kCases) {
    Play(drawing);
    Strike('R');
    ++failures;
    EXPECT_NEAR(TimeUntil([&] { return Reports("c_level_fail").size() == failures; }), seconds, 0.05) << drawing[0];
    // Long enough for a second failure of the same death to show up, if one were still pending.
    Wait(5);
    EXPECT_THAT(Reports("c_level_fail"), SizeIs(failures));
    EXPECT_TRUE(IsOpen(UIID::LosePanel));
  }
}

TEST_F(FlowTest, ThreeUndosAreFreeAndAVideoMakesThemUnlimited) {
  const Drawing road{"o@......", "########"};
  for (const bool isShared : {false, true}) {
    isShared ? PlayInMode(GamePlayMode::EditorChallenge, LevelOf(road)) : Play(road);
    const int start = HeadX();
    // Nothing has moved yet, so this undo must not use up one of the three free ones.
    Undo();
    EXPECT_EQ(TextOf("GameAdventurePanel/BtnStep"), "3") << "there was nothing to undo";
    Move("RRRRR");
    Wait(3);
    // Five moves right and three free undos leave the head two cells from the start. The fourth
    // undo does not move it but leads to the video.
    for (int i = 0; i < 4; ++i) Undo();
    EXPECT_EQ(HeadX(), start + 2);

    TimeUntil([] { return Level().GetUndoAllowance().isUnlimited; });
    Wait(1);
    // With the video watched, two more undos cover the remaining two cells and leave the count at
    // 3.
    Undo();
    Undo();
    EXPECT_EQ(HeadX(), start);
    EXPECT_EQ(Level().GetUndoAllowance().count, 3);
  }
  // One video for the normal level and one for the shared level.
  EXPECT_THAT(Reports("c_game_recall_ad"), SizeIs(2));
}

TEST_F(FlowTest, RemoteValuesTuneTheGameUnlessTheyAreNoWholeNumbers) {
  // Remote values arrive as text: "50" is taken over, while "many" is no number and leaves the
  // free tips at 1.
  Launch(R"({"remote": {"c_share_coin": "50", "c_free_tip": "many", "c_inter_fail_num": "4"}})");
  Wait(5);
  EXPECT_EQ(GameplayMgr::S().dailyShareRewardCoinNum, 50);
  EXPECT_EQ(GameplayMgr::S().dailyFreeTipNum, 1);
  // At the configured fourth failure the check answers no, yet it still reports the trigger.
  EXPECT_FALSE(GameplayMgr::S().CanPlayFailInter(4));
  EXPECT_THAT(Reports("Inter_failtrigger_events"), ElementsAre(ValueMap{{"item_id", 4}}));
}

TEST_F(FlowTest, TheOfflineScreenFollowsTheNetwork) {
  Play({"o@", "##"});
  Do({"network off", "wait 2.1"});
  EXPECT_TRUE(IsOpen(UIID::OfflinePanel));
  Do({"network on", "wait 2.1"});
  EXPECT_FALSE(IsOpen(UIID::OfflinePanel));
}

TEST_F(FlowTest, WhatWasUnderWayNeverReachesARebuiltBoard) {
  const std::function<void()> kRebuilds[] = {[] { SendEvent(EventID::OnGame1BtnReplay); }, [] { Level().BackStep(); }};
  for (const Drawing& drawing : {Drawing{"o@.", "#.."}, {"o@P", "###"}, {"o@^", "###"}}) {
    for (const auto& rebuild : kRebuilds) {
      // The moments fall into different stages of a death. For "o@^", which fails after 1.2 s,
      // 1.15 is just before the failure would be reported.
      for (const double moment : {0.05, 0.5, 1.15}) {
        Play(drawing);
        Strike('R');
        Wait(moment);
        rebuild();
        // Longer than any wait of these deaths, so a leftover timer would have fired by now.
        Wait(4);
        EXPECT_EQ(Picture(), drawing);
        EXPECT_EQ(Round(), GameRoundState::Free);
      }
    }
  }
  // The same must hold when the board is left altogether while the snake is dying. The empty list
  // of failures then covers all the rounds above as well.
  Strike('R');
  Level().BackToEditorLobby();
  Wait(3);
  EXPECT_THAT(Reports("c_level_fail"), IsEmpty());
  EXPECT_FALSE(Scene::Current().Find("GameRoot"));
}

TEST_F(FlowTest, TheRestartButtonShakesWhileTheSnakeIsStuck) {
  Play({"####", "o@.#", "####"});
  const Node& button = Drive::FindNamed("GameAdventurePanel/BtnReplay");
  Move("R");
  Wait(5);
  EXPECT_TRUE(Tweens::IsTweening(button));
  // Undoing the move frees the snake again, and the shaking has to stop at once.
  Undo();
  EXPECT_FALSE(Tweens::IsTweening(button));
}

TEST_F(FlowTest, RestartsCountAsLossesOnlyAfterTheFirstLevels) {
  // The losses are a running total: the restart on level 3 adds nothing, and the one on level 4
  // brings it to 1.
  for (const auto& [level, losses] : {std::pair{3, 0}, {4, 1}}) {
    Play({"o@", "##"}, "", level);
    SendEvent(EventID::OnGame1BtnReplay);
    EXPECT_EQ(Player().allFailNum, losses);
  }
  EXPECT_EQ(KeyValueStore::GetInt("775Review"), 1);
}

TEST_F(FlowTest, AnEditorTestRestartsAtOnceAndKeepsOnlyTheWinningRun) {
  const LevelPtr design = LevelOf({"..E", "o@^", "###"});
  PlayInMode(GamePlayMode::EditorTest, design);
  EXPECT_FALSE(Try("tap GameAdventurePanel/BtnTip")["ok"].As<bool>());
  Move("R");
  // In a normal level this death fails after 1.2 s. Here the board has been set up again by then,
  // without a losing screen.
  Wait(1.3);
  EXPECT_FALSE(HasDied() || IsOpen(UIID::LosePanel));

  Move("UR");
  TimeUntil([] { return !GameAdventureMgr::Current(); });
  // The move right that ended in a death is not kept. The head starts at (0, 0), and each tip
  // holds the cell its move leads to: (0, 1), then (1, 1).
  EXPECT_THAT(design->levelTipsData.tips,
              ElementsAre(GameTip{CommonDirEnum::Up, {0, 1}}, GameTip{CommonDirEnum::Right, {1, 1}}));
  EXPECT_FALSE(IsOpen(UIID::GameAdventurePanel));
  EXPECT_EQ(Player().game1LevelNum, 4);
}

TEST_F(FlowTest, ALevelThatIsNotValidIsNeverBuilt) {
  const LevelPtr twoHeads = LevelOf({"o@E", "###"});
  // The drawing already has one head, so this second one makes the level invalid.
  twoHeads->AddMapObjectData(TileMapObjectType::SnakeHead, 5, 5);
  PlayInMode(GamePlayMode::EditorChallenge, twoHeads);
  // A key and the hint button are tried on the level that was not built, and neither may bring the
  // game down.
  Do({"key d", "tap GameAdventurePanel/BtnTip", "wait 1"});
  EXPECT_TRUE(Logged("it has 2 heads"));
  EXPECT_THAT(Level().board().Walls(), IsEmpty());
  EXPECT_EQ(TextOf("GameAdventurePanel/TxtLevel"), "Level 4711");
  EXPECT_EQ(Try("level 1 " + WriteScratchFile("bad.json", ToJson(*twoHeads)))["ok"], false);
}

TEST_F(FlowTest, TheCacheHoldsTheNextLevelInTheCurrentLanguagesOrder) {
  Launch();
  Do("level 150");
  auto& cache = GameplayMgr::S().adventureLevelPreloadDataDic;
  I18Mgr::S().SwitchLanguage(SystemLanguage::German);
  // Level 1 follows level 150 here, so the cache holds these two.
  EXPECT_THAT(cache, ElementsAre(Key(1), Key(150)));

  Do("level 5");
  // A copy is needed, since switching the language replaces what the cache holds for level 5.
  const TileMapSaveData standard = *cache.at(5);
  I18Mgr::S().SwitchLanguage(SystemLanguage::Indonesian);
  EXPECT_THAT(cache, ElementsAre(Key(5), Key(6)));
  EXPECT_NE(*cache.at(5), standard);
}

TEST_F(FlowTest, CloudLevelsReplaceTheBuiltInOnesWhereTheyAreSound) {
  const std::string folder = "level-service/cloud/1.0.0/level/";
  const LevelPtr fromCloud = LevelOf({"o@E", "###"});
  // Three heading lines come before the first row, which sends the language en to the folder
  // EarlyHazards.
  WriteScratchFile(folder + "config/LevelPath.txt", "-\t-\nstring\tstring\nLanName\tFolderName\nen\tEarlyHazards\n");
  WriteScratchFile(folder + "EarlyHazards/level_1.json", ToJson(*fromCloud));
  WriteScratchFile(folder + "EarlyHazards/level_2.json", "{}");
  Launch(R"({"AppConfig": {"m_IsCloudLevel": true}})");
  Wait(2);
  EXPECT_EQ(TDLevelPathTable::CurrentFolder(), "EarlyHazards");
  EXPECT_EQ(Level().loadedMapdata(), *fromCloud);
  // The cloud's level 2 is an empty object, so the built-in level with its ten tips stays in use.
  EXPECT_THAT(GameplayMgr::S().adventureLevelPreloadDataDic.at(2)->levelTipsData.tips, SizeIs(10));
}

TEST_F(FlowTest, TheFirstThreeSharesOfADayPay) {
  Play({"o@", "##"});
  // Each paid share adds 300 coins. The fourth adds none, and the coin mark on the button has been
  // gone since the third.
  for (const int coins : {300, 600, 900, 900}) {
    Do({"tap GameAdventurePanel/BtnShare", "wait 4.2"});
    EXPECT_EQ(Player().coinNum, coins);
    EXPECT_EQ(Drive::FindNamed("GameAdventurePanel/BtnShare").Find("ObjShareCoin")->IsActive(), coins < 900);
  }
  EXPECT_FALSE(Scene::Current().Find("FlyCoin"));
}

TEST_F(FlowTest, ADeveloperWinsByTheTitleOrByAKeyAndOnlyOnce) {
  // The option is read at the launch, so it has to be set before it.
  m_Options.developerKeys = true;
  Launch(R"({"GameConfig": {"isCheating": true}})");
  Play({"o@.", "###"});
  Move("R");
  // The key q puts the snake back where it started.
  Do("key q");
  EXPECT_EQ(Picture()[0], "o@.");
  // The tap on the title wins the level. The keys that follow must not win again, so the level
  // number goes from 4 to 5 and no further.
  Do({"tap GameAdventurePanel/TxtLevel", "key e", "key q", "key d"});
  EXPECT_EQ(Player().game1LevelNum, 5);
}

}  // namespace
}  // namespace Brindlecote::Game
