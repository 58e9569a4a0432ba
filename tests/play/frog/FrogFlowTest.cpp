/*
 * Drives the frog mode through its screens as a player would, with taps, keys and waits, and
 * checks what the panels show, what the player record holds and which events are reported. A test
 * starts the game with Launch, whose options fix for example how ads end, or leaves that to Play,
 * which launches only if nothing is running. Launch options therefore have to come before the
 * first Play. Play puts a drawn pond on the screen, Follow, Press, Hold and Step act on it, and
 * Picture reads it back. Reports pile up within a test, so expected counts include its earlier
 * rounds.
 */
#include "frog/screens/FrogWinPanel.h"
#include "platform/data/Json.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "puzzle/Shorthand.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "tests/play/frog/FrogTest.h"
#include "tools/drive/Shortcuts.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kFirstSolution[] = "RRXRRURRX";  // Of the first frog level.

// Leaves whatever is open first, so it also works from the middle of a level, as when level 2 is
// still running further down.
void OpenLevelSelect() {
  Drive::LeaveEverything();
  UIMgr::S().OpenPanel(UIID::FrogLevelPanel);
}

// Looks up the part before the slash below the level select's node, and the rest from there. A
// missing panel or node gives false just like an inactive one, so an EXPECT_FALSE does not prove
// that the node exists. The path needs a slash: without one both substr calls return the whole
// path, and the node is sought inside itself.
bool IsActive(const std::string& path) {
  const AbstractPanel* panel = UIMgr::S().FindPanel(UIID::FrogLevelPanel);
  const size_t slash = path.find('/');
  const Node* cell = panel ? panel->GetNode().FindBelow(path.substr(0, slash)) : nullptr;
  const Node* node = cell ? cell->Find(path.substr(slash + 1)) : nullptr;
  return node && node->ActiveSelf();
}

TEST_F(FrogTest, FromTheLobbyThroughAWinAndItsCoinsToTheNextLevelAndBack) {
  Launch(R"({"ads": {"outcome": "skipped"}})");
  Drive::LeaveEverything();
  UIMgr::S().OpenPanel(UIID::LobbyPanel);
  Wait(1);
  Do("tap LobbyPanel/BtnForg");
  Wait(1);
  // The lobby counts as gone either when it is closed or when it is still there with hasOpen()
  // false.
  EXPECT_FALSE(IsOpen(UIID::LobbyPanel) && UIMgr::S().FindPanel(UIID::LobbyPanel)->hasOpen());
  EXPECT_EQ(TextOf("FrogLevelPanel/TxtNum"), "1/2");
  Do("tap FrogLevelPanel/Level1");
  TimeUntil([] { return IsOpen(UIID::FrogGameLevelPanel); });
  Wait(1);
  EXPECT_FALSE(IsOpen(UIID::FrogLevelPanel));
  EXPECT_EQ(TextOf("FrogGameLevelPanel/TxtLevel"), "Level 1");
  EXPECT_EQ(TextOf("FrogGameLevelPanel/TxtNum"), "+1");

  Follow(kFirstSolution);
  TimeUntil([] { return IsOpen(UIID::FrogWinPanel); });
  EXPECT_EQ(Player().GetFrogGameLevelNum(), 2);
  EXPECT_THAT(Reports("c_level_win"), ElementsAre(Rank(1)));
  EXPECT_THAT(Reports("c_frog_level_win"), ElementsAre(Rank(1)));
  Wait(1);
  Do("tap FrogWinPanel/BtnSkip");
  // This tenth of a second is part of the wait for the next level, and is taken off again where
  // that wait is measured.
  Wait(0.1);
  // The balance can stand for the payout only because the player had no coins before this win.
  const int coins = Player().coinNum;
  EXPECT_GE(coins, 80);
  EXPECT_LE(coins, 120);
  EXPECT_THAT(Reports("c_frog_level_coin"), ElementsAre(ValueMap{{"item_rank", 1}, {"number", coins}}));

  // A win removes the frog, so the first frame with a frog again is the moment the next level is
  // built.
  EXPECT_NEAR(TimeUntil([] { return Pond().frog() != nullptr; }), FrogWinPanel::kNextLevelSeconds - 0.1, 0.05);
  Wait(1.5);
  EXPECT_FALSE(IsOpen(UIID::FrogWinPanel));
  EXPECT_FALSE(IsOpen(UIID::FrogLoadingPanel) && UIMgr::S().FindPanel(UIID::FrogLoadingPanel)->hasOpen());
  EXPECT_EQ(TextOf("FrogGameLevelPanel/TxtLevel"), "Level 2");
  EXPECT_EQ(Pond().loadedMapdata().levelTipsData.tips.size(), 9u);
  EXPECT_EQ(StateOf(), PlayerState::Idle);
  EXPECT_FLOAT_EQ(Pond().newMap().LocalScale().x, 10.0f / 11) << "11 cells wide, into the 10 of the safe area";

  Do("tap FrogGameLevelPanel/BtnBack");
  // Being open is not enough here: the wait ends only when the lobby's own hasOpen() is true as
  // well.
  TimeUntil([] { return IsOpen(UIID::LobbyPanel) && UIMgr::S().FindPanel(UIID::LobbyPanel)->hasOpen(); });
  EXPECT_EQ(GameFrogLevelMgr::Current(), nullptr);
  EXPECT_FALSE(IsOpen(UIID::FrogGameLevelPanel));
}

// The first claim of a multiple is free, and a later one costs a video; an interstitial follows only a screen on which
// no video was watched.
TEST_F(FrogTest, TheWinScreenPaysOnceAndAsksForAnInterstitialOnlyWithoutAVideo) {
  Launch(R"({"ads": {"outcome": "watched"}})");
  // Plays one round up to the win screen: the only fly sits right of the frog, which starts facing
  // up and so has to be turned before the shot. The last wait lets the screen come in before its
  // buttons are tapped.
  const auto win = [this] {
    Play({"@F#"}, "", 5);
    Frog().Face(CommonDirEnum::Right);
    Follow("X");
    TimeUntil([] { return IsOpen(UIID::FrogWinPanel); });
    Wait(1);
  };
  // Asked for, whether or not the ad layer's gate lets one through.
  const auto interstitials = [] {
    const Value asked = ValueMap{{"label", "FrogWin"}};
    // A request ends up under one of two events, so both are counted. Each total covers the whole
    // test, which is why it stays at 1 after the second round.
    return std::ranges::count(Reports("s_ads_inter_cilck"), asked) +
           std::ranges::count(Reports("s_ads_in_remote_cd"), asked);
  };
  win();
  // The second tap comes 0.2 s after the first and must not pay again. No video is involved, so
  // this round asks for the interstitial.
  Do({"tap FrogWinPanel/BtnCoin", "wait 0.2", "tap FrogWinPanel/BtnCoin", "wait 3"});
  // This event is spelled differently from c_frog_level_coin, which the skip button reports, and
  // the two strings must be kept apart. The size is asserted because the next line reads the first
  // entry.
  ASSERT_EQ(Reports("c_forg_level_coin").size(), 1u);
  const int coins = Reports("c_forg_level_coin")[0]["number"].As<int>();
  EXPECT_EQ(Player().coinNum, coins);
  // The multiple is at least two, and a plain win pays at least 80, so 160 is the least that can
  // come.
  EXPECT_GE(coins, 2 * 80);
  EXPECT_EQ(interstitials(), 1);

  win();
  // From the second round on the same button plays a video. The payout report grows to two
  // entries, while the interstitials stay at the one from the first round.
  Do("tap FrogWinPanel/BtnCoin");
  TimeUntil([] { return !IsOpen(UIID::FrogWinPanel); });
  EXPECT_EQ(Reports("c_forg_level_coin").size(), 2u);
  EXPECT_THAT(Reports("s_ads_reward_click"), Contains(ValueMap{{"label", "ForgLevelCoin"}}));
  EXPECT_EQ(interstitials(), 1);
}

TEST_F(FrogTest, TheLoadingScreenShowsProgressAndGoesWhenToldTo) {
  Launch();
  Drive::LeaveEverything();
  UIMgr::S().OpenPanel(UIID::FrogLoadingPanel);
  Wait(0.5);
  // The percentage is cut and not rounded: 0.999 shows as 99%, so 100% appears only when loading
  // is complete.
  for (const auto& [progress, shown] : {std::pair{0.5f, "50%"}, {0.999f, "99%"}, {1.0f, "100%"}}) {
    SendEvent(EventID::OnUpdateLoadProgress, {progress});
    EXPECT_EQ(TextOf("FrogLoadingPanel/TextProgressValue"), shown);
  }
  SendEvent(EventID::OnCloseLoadingPanel);
  Wait(1);
  EXPECT_FALSE(IsOpen(UIID::FrogLoadingPanel));
}

TEST_F(FrogTest, TheSettingsLeaveThePondForTheLobby) {
  Play({"@#F"});
  // The wait gives the settings time to open before their back button is tapped.
  Do({"tap FrogGameLevelPanel/BtnSet", "wait 1", "tap SettingPanel/BtnBack"});
  TimeUntil([] { return IsOpen(UIID::LobbyPanel) && UIMgr::S().FindPanel(UIID::LobbyPanel)->hasOpen(); });
  EXPECT_EQ(GameFrogLevelMgr::Current(), nullptr);
}

TEST_F(FrogTest, TheLevelSelectShowsPassedNextAndLockedLevels) {
  Launch(R"({"ads": {"outcome": "watched"}})");
  OpenLevelSelect();
  Wait(1);
  EXPECT_TRUE(IsActive("Level1/ObjOn"));
  EXPECT_TRUE(IsActive("Level1/TextNum"));
  // The level after the last open one offers a video in place of its number; the levels beyond it
  // are plainly locked.
  EXPECT_TRUE(IsActive("Level2/ObjCanAds"));
  EXPECT_FALSE(IsActive("Level2/TextNum"));
  EXPECT_TRUE(IsActive("Level3/ObjLock"));
  EXPECT_TRUE(IsActive("Level20/ObjLock"));

  Do("tap FrogLevelPanel/BtnRight");
  Wait(1);
  // Level 13 is on the second page. Tapping it must neither start it nor spend a video on it, so
  // the unlock number stays at 1.
  Do("tap FrogLevelPanel/Level13");
  Wait(0.2);
  EXPECT_TRUE(Shows("Beat level 1 first!"));
  EXPECT_EQ(Player().GetFrogGameUnLockNum(), 1);

  // A video unlocks the next level, which starts at once.
  Do("tap FrogLevelPanel/BtnLeft");
  Wait(1);
  Do("tap FrogLevelPanel/Level2");
  TimeUntil([] { return IsOpen(UIID::FrogGameLevelPanel); });
  Wait(1);
  EXPECT_EQ(Player().GetFrogGameUnLockNum(), 2);
  EXPECT_EQ(TextOf("FrogGameLevelPanel/TxtLevel"), "Level 2");
  EXPECT_THAT(Reports("c_frog_unlocklevel_sucess"), ElementsAre(Rank(2)));

  // The video brought the unlock number to 2, and nine more make 11, the level set next. It lies
  // on the second page, so the level select has to open there, with no page to its right.
  Player().AddFrogGameUnLockNum(9);
  Player().SetFrogGameLevelNum(11);
  OpenLevelSelect();
  Wait(1);
  EXPECT_EQ(TextOf("FrogLevelPanel/TxtNum"), "2/2");
  EXPECT_TRUE(IsActive("Pages/BtnLeft"));
  EXPECT_FALSE(IsActive("Pages/BtnRight"));
  EXPECT_TRUE(IsActive("Level11/ObjOn"));

  Do("tap FrogLevelPanel/BtnClose");
  TimeUntil([] { return !IsOpen(UIID::FrogLevelPanel); });
  EXPECT_TRUE(UIMgr::S().FindPanel(UIID::LobbyPanel)->hasOpen());
}

// Whatever is under way, a restart puts everything back on the cells of the level file.
TEST_F(FrogTest, ARestartInTheMiddleOfAnyAnimationRebuildsThePond) {
  // Each case names a pond, the tongue's reach, the input that starts an animation and the number
  // of frames after which the restart cuts in. With "LXr" the frog turns to the stone, catches it
  // and steps away with the tongue held, and the restart comes 3 or 12 frames into that step.
  const struct {
    Drawing pond;
    int reach;
    std::string before;  // Arrows, then the attack button held for the frames.
    int frames;
  } cases[] = {
      {{"@#."}, 1, "R", 3},   {{"@.#"}, 1, "R", 6},      {{"@F#F"}, 1, "X", 12},
      {{"@F#F"}, 1, "X", 26}, {{"@..s"}, 3, "X", 20},    {{"&...S#F"}, 4, "X", 20},
      {{"@..."}, 2, "X", 16}, {{"S@###F"}, 1, "LXr", 3}, {{"S@###F"}, 1, "LXr", 12},
  };
  for (const auto& [pond, reach, before, frames] : cases) {
    Play(pond);
    Pond().SetCurLength(reach);
    // A shot runs along the facing, and the frog of a fresh pond faces up.
    Frog().Face(CommonDirEnum::Right);
    for (const char step : before) {
      if (step == 'X') {
        // Unlike Follow, this does not wait for the shot to end, since the restart has to hit it
        // halfway.
        Hold(true);
      } else if (step == 'r') {
        // The tongue must have caught the stone before the step away from it counts as a held one.
        Settle();
        Press('R');
      } else {
        Press(step);
      }
    }
    Step(frames);
    // The restart is sent while the button is still down, and the release reaches the pond that
    // was just rebuilt. Neither may start a new shot or leave the frog in a state other than Idle.
    SendEvent(EventID::OnFrogGameLevelBtnReplay);
    Hold(false);
    Wait(1.5);
    SCOPED_TRACE(pond[0] + " " + before + " " + std::to_string(frames));
    EXPECT_EQ(Picture(), pond);
    EXPECT_EQ(StateOf(), PlayerState::Idle);
    EXPECT_EQ(Frog().faceDir(), CommonDirEnum::Up);
    // The reach set above belongs to the interrupted round; a restart takes it back to 1, whatever
    // the case had set.
    EXPECT_EQ(Pond().curLength(), 1);
    EXPECT_EQ(Pond().tempLength, 1);
    EXPECT_EQ(Pond().curLevelKillNum(), 0);
    EXPECT_FALSE(IsOpen(UIID::FrogWinPanel));
  }
  // One report for each case also shows that Play, which loads a pond through the driver, is not
  // counted as a restart.
  EXPECT_EQ(Reports("c_frog_level_restart").size(), std::size(cases));
}

TEST_F(FrogTest, AHintShowsEachStepAndAWrongOnePausesIt) {
  // Level 2 is used since hints are free there, so the tap shows the first marker without a video.
  Play({"@##F"}, "RRX", 2);
  Do("tap FrogGameLevelPanel/BtnTip");
  ASSERT_TRUE(Pond().isShowTishi());
  EXPECT_TRUE(Pond().tipItems()[0]->ActiveSelf());
  EXPECT_EQ(Pond().tipItems()[0]->LocalRotation(), 90);  // Pointing right.
  Press('U');                                            // Blocked, and the way the frog faces already: no step at all.
  Settle();
  EXPECT_TRUE(Pond().isShowTishi());

  Follow("R");
  EXPECT_TRUE(Pond().tipItems()[1]->ActiveSelf());
  // The frog stands on the second cell with land ahead, and the fly is two cells away, beyond its
  // reach of 1.
  Hold(true);  // A shot that hits nothing is no step.
  Hold(false);
  Settle();
  EXPECT_TRUE(Pond().isShowTishi());
  // The index runs one ahead of the marker on show: it is 2 while tipItems()[1] is active.
  EXPECT_EQ(Pond().curTipStepIndex(), 2);

  // The frog faced right, so this changes its facing. The solution wants another step to the
  // right, and the hint pauses.
  Follow("U");  // A turn is.
  EXPECT_FALSE(Pond().isShowTishi());
  EXPECT_FALSE(Pond().tipItems()[1]->ActiveSelf());
  EXPECT_TRUE(Shows("not the way"));

  Do("tap FrogGameLevelPanel/BtnTip");  // From the start again.
  EXPECT_EQ(Picture(), Drawing{"@##F"});
  Follow("RRX");
  EXPECT_TRUE(HasWon());
}

TEST_F(FrogTest, AHeldStepShowsItsHoldMarkerAndAStepBeyondTheSolutionPauses) {
  Play({"S@###"}, "Lr", 3);
  Do("tap FrogGameLevelPanel/BtnTip");
  // The layer holds one child for each step's marker, so whatever exceeds their number is a hold
  // marker.
  const auto holdMarkers = [] { return Pond().TipsLayer().ChildCount() - std::ssize(Pond().tipItems()); };
  EXPECT_EQ(holdMarkers(), 0);
  // The stone lies at the edge and cannot be jumped, so this only turns the frog to it. The next
  // step is a held one, and its extra marker appears.
  Follow("L");
  EXPECT_EQ(holdMarkers(), 1);
  EXPECT_TRUE(Pond().tipItems()[1]->ActiveSelf());
  // Follow presses the attack button itself before a held step, so no X is written here.
  Follow("r");
  // The hold marker is counted as gone only after one more frame.
  Step();
  EXPECT_EQ(holdMarkers(), 0);
  EXPECT_TRUE(Pond().isShowTishi());
  EXPECT_EQ(Pond().curTipStepIndex(), 2);
  Follow("l");  // There is no third step.
  EXPECT_FALSE(Pond().isShowTishi());
}

// A step of an unknown kind has no marker; the playback comes to it and shows nothing, and goes on no further.
TEST_F(FrogTest, AStepOfAnUnknownKindIsLoggedAndShowsNothing) {
  Launch();
  const auto pond = PondOf({"@##F"}, "RRX");
  // The step is changed after the solution was replayed, since the notation has no letter for an
  // unknown kind.
  pond->levelTipsData.tips[1].inputKey = static_cast<GameFrogKeyEnum>(9);
  // Play would build the pond afresh from a drawing, so the altered one goes straight to the
  // driver. Picture has no drawing to work from in this test.
  Do(Format("frog 2 {0}", WriteScratchFile("odd.json", ToJson(*pond))));
  EXPECT_TRUE(Logged("类型错误!"));
  // The unknown step keeps an empty place in the list, so the index of a marker still matches that
  // of its step.
  ASSERT_EQ(Pond().tipItems().size(), 3u);
  EXPECT_FALSE(Pond().tipItems()[1]);
  Do("tap FrogGameLevelPanel/BtnTip");
  Follow("R");
  EXPECT_EQ(Pond().curTipStepIndex(), 2);
  EXPECT_FALSE(Pond().tipItems()[0]->ActiveSelf());
  // The solution had a step to the right here before its kind was changed. Now that same step no
  // longer matches, and the hint pauses.
  Follow("R");  // Not the unknown step.
  EXPECT_FALSE(Pond().isShowTishi());
}

TEST_F(FrogTest, TheHintIsFreeUpToLevelThreeAndAVideoUnlocksItAfterThat) {
  Launch(R"({"ads": {"outcome": "watched"}})");
  Play({"@F#"}, "RX", 3);
  EXPECT_FALSE(Pond().tipItems().empty());
  EXPECT_THAT(Buttons(), testing::Not(testing::Contains("FrogGameLevelPanel/ad")));
  Play({"@F#"}, "RX", 4);
  EXPECT_THAT(Buttons(), testing::Contains(HasSubstr("BtnTip")));
  EXPECT_TRUE(UIMgr::S().FindPanel(UIID::FrogGameLevelPanel)->GetNode().Find("BtnTip/ad")->ActiveSelf());
  Do("tap FrogGameLevelPanel/BtnTip");
  // The hint comes only after the video has ended, so this is a wait and not an immediate check.
  TimeUntil([] { return Pond().isShowTishi(); });
  EXPECT_TRUE(Pond().isCurLevelTipAdGot);
  EXPECT_FALSE(UIMgr::S().FindPanel(UIID::FrogGameLevelPanel)->GetNode().Find("BtnTip/ad")->ActiveSelf());
  EXPECT_THAT(Reports("c_frog_tips_get"), ElementsAre(ValueMap{{"item_rank", 4}, {"result", 1}}));
}

TEST_F(FrogTest, TheAttackButtonIsHeldAndTheReplayRestartsAtOnce) {
  // No ad can be shown at all, and still the replay must go through.
  Launch(R"({"ads": {"outcome": "no-fill"}})");
  Play({"@#F"});
  Do("press FrogGameLevelPanel/BtnAtk");
  EXPECT_TRUE(Pond().isHold());
  Do("release FrogGameLevelPanel/BtnAtk");
  EXPECT_FALSE(Pond().isHold());
  // The step changes the pond to "#@F". Without it the check after the replay would hold even if
  // nothing had been restarted.
  Follow("R");
  Do("tap FrogGameLevelPanel/BtnReplay");
  EXPECT_EQ(Picture(), Drawing{"@#F"});
  EXPECT_EQ(Reports("c_frog_level_restart").size(), 1u);
}

TEST_F(FrogTest, WithTheRecorderOnAWinWritesTheStepsAsTheLevelsSolution) {
  Launch(R"({"GameConfig": {"isPlinthEditorTips": true}})");
  // The pond is played without a solution, so the steps in the file can only come from this run.
  Play({"@#F"}, "", 7);
  Follow("RX");
  TimeUntil([] { return IsOpen(UIID::FrogWinPanel); });
  const std::optional<std::string> file =
      Files::Read(Folders::Persistent() + "/Resources/PlinthTileMapsData/Frog/Temp/level_7.json");
  ASSERT_TRUE(file);
  const FrogLevelPtr written = ReadFrogLevel(*file, "level_7.json");
  ASSERT_TRUE(written);
  // The three cells lie at x = -1, 0 and 1. The step right is stored with the cell it leads to, 0,
  // and the shot with the cell it is fired from, which is 0 too.
  EXPECT_EQ(written->levelTipsData.tips,
            (std::vector<FrogGameTip>{{GameFrogKeyEnum::Right, {0, 0}}, {GameFrogKeyEnum::Attack, {0, 0}}}));
  EXPECT_EQ(Player().GetFrogGameLevelNum(), 8);
}

TEST_F(FrogTest, ALevelWithoutAFrogIsLoggedAndLeadsBackToTheLobby) {
  Launch();
  Drive::LeaveEverything();
  // The driver refuses a level without a frog, so the empty one is put in place of level 1 and
  // started through the game's own entry.
  GameFrogLevelMgr::PlayInPlaceOf(1, std::make_shared<FrogMapSaveData>());
  Player().SetFrogGameLevelNum(1);
  GameplayMgr::S().StartFrogLevelModeGame();
  Wait(1);
  EXPECT_TRUE(Logged("The frog level 1 has no frog"));
  EXPECT_EQ(GameFrogLevelMgr::Current(), nullptr);
  EXPECT_FALSE(IsOpen(UIID::FrogGameLevelPanel));
}

TEST_F(FrogTest, TheDriverEntersALevelAndTellsWhereEverythingIs) {
  Launch();
  // 0 and 21 lie just outside the range of levels, and the third names a file that does not exist.
  for (const std::string refused : {"frog 0", "frog 21", "frog 1 missing.json"}) {
    EXPECT_FALSE(Try(refused)["ok"].As<bool>()) << refused;
  }
  const std::string frogless =
      WriteScratchFile("frogless.json", R"({"frogMapObjectData": {"frogMapObjectDatas": []}})");
  EXPECT_THAT(Try("frog 1 " + frogless)["error"].As<std::string>(), HasSubstr("no valid frog level"));

  // Centred on (0, 0), the drawing has its lower left cell at (-1, -1): the frog is at (-1, 0),
  // the stone at (0, 0), the pad at (-1, -1) and the fly at (0, -1).
  Play({"@S", "oF"}, "D");
  const Value frog = State()["frog"];
  EXPECT_EQ(frog["state"], "Idle");
  EXPECT_EQ(frog["cell"], (ValueList{-1, 0}));
  EXPECT_EQ(frog["facing"], 0);
  EXPECT_EQ(frog["reach"], 1);
  // Each entry is a kind and a cell: 0 for land, 1 for a stone, 2 for a fly, 3 for a pad. Frog,
  // stone and fly each have land below them, hence three entries of kind 0; the frog itself is not
  // listed.
  EXPECT_THAT(frog["objects"].AsList(),
              testing::UnorderedElementsAre(ValueList{0, -1, 0}, ValueList{0, 0, 0}, ValueList{0, 0, -1},
                                            ValueList{1, 0, 0}, ValueList{2, 0, -1}, ValueList{3, -1, -1}));
  // A hint is given as the place of its step among U, D, L and R, so D is 1.
  EXPECT_EQ(frog["hints"], ValueList{1});
}

}  // namespace
}  // namespace Brindlecote::Game
