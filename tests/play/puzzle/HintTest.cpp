/*
 * Plays small drawn boards through the hint button and checks the arrows, the steps that follow,
 * what a hint costs and the notices around it. Each test gives Play a board with its solution, one
 * letter per step, then taps the button, lets game time pass and reads the picture, the arrows or
 * the player record. Play has to come first, because the helpers look at the current level and its
 * panel.
 */
#include "platform/data/Json.h"
#include "platform/storage/Files.h"
#include "puzzle/Shorthand.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "tests/support/SnakeTest.h"
#include "tools/drive/NodeNames.h"

namespace Brindlecote::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HintTest : public SnakeTest {
 protected:
  void AskForHint() { Do("tap GameAdventurePanel/BtnTip"); }

  // The arrows stand in the order of the solution's steps, so index 0 is the arrow of the first
  // step.
  static std::vector<int> ShownArrows() {
    std::vector<int> shown;
    for (const Node* arrow : Level().board().TipsLayer().Children()) {
      if (arrow->ActiveSelf()) shown.push_back(arrow->SiblingIndex());
    }
    return shown;
  }

  // Paths start at the panel that holds the hint button, so "BtnTip/ad" names a child of the
  // button itself.
  static bool Shows(const std::string& node) {
    return Drive::FindNamed("GameAdventurePanel/BtnTip").Parent()->Find(node)->IsActive();
  }
};

TEST_F(HintTest, ItRestartsTheLevelAndPlaysAStepAfterEachArrow) {
  for (const auto& [level, pause] : {std::pair{1, 0.65}, {28, 2.5}}) {
    Play({"o@...", "#####"}, "RR", level);
    // Moves the snake to "...o@" first, so that finding "o@..." after the tap proves the restart.
    Move("RRR");
    AskForHint();
    EXPECT_EQ(Picture()[0], "o@...");
    EXPECT_THAT(ShownArrows(), ElementsAre(0));
    EXPECT_NEAR(TimeUntil([&] { return Picture()[0] == ".o@.."; }), pause, 0.02);
    EXPECT_THAT(ShownArrows(), ElementsAre(1));

    Wait(0.2);
    Do({"tap GameAdventurePanel/Imgtop", "tap GameAdventurePanel/BtnTip", "wait 6"});  // Neither does anything.
    EXPECT_EQ(Picture()[0], "..o@.");
    EXPECT_THAT(ShownArrows(), IsEmpty());
  }
}

TEST_F(HintTest, AStepWaitsForALongFallOrAFlight) {
  // The first R leaves the ledge and drops the snake eight rows, to the row of the exit, and the
  // second R enters it. On the other board R eats the pepper and the flight ends with the head at
  // column 3, right below the exit, so U wins. A second step played too early would miss either
  // exit.
  Drawing shaft(10, "....");
  shaft[0] = "o@..", shaft[1] = "#...", shaft[8] = "...E", shaft[9] = "####";
  for (const auto& [drawing, solution] :
       {std::pair<Drawing, const char*>{shaft, "RR"}, {{"...E...", "#...o@P", "#######"}, "RU"}}) {
    Play(drawing, solution, 1);
    AskForHint();
    Wait(4);
    EXPECT_EQ(Player().game1LevelNum, 2) << solution;
  }
}

TEST_F(HintTest, ADeadSnakeAndAStrangeDirectionMakeNoStep) {
  Play({"o@^..", "#####"}, "RRR", 1);
  AskForHint();
  Wait(4);
  EXPECT_EQ(Picture()[0], ".o@..");

  // The second R is not played either: had the unknown letter merely been skipped, the snake would
  // stand at "..o@.".
  Play({"o@...", "#####"}, "R?R", 1);
  AskForHint();
  Wait(4);
  EXPECT_EQ(Picture()[0], ".o@..");
  EXPECT_EQ(Round(), GameRoundState::Free);
}

TEST_F(HintTest, AWrongKeyPausesItAndUndoResumesIt) {
  Play({"....", "o@.E", "####"}, "RR", 1);
  AskForHint();
  // U is a legal move here, but the solution's first step is R.
  Move("U");
  EXPECT_FALSE(Level().isShowTishi());
  EXPECT_THAT(ShownArrows(), IsEmpty());
  EXPECT_THAT(WriteJson(Do("texts")), testing::HasSubstr("Undo to follow the hint"));

  Do("tap GameAdventurePanel/BtnStep");
  EXPECT_THAT(ShownArrows(), ElementsAre(0));
  Wait(2);
  EXPECT_EQ(Player().game1LevelNum, 2);
}

TEST_F(HintTest, AfterTheFirstLevelsItCostsTheDaysFreeHintAndThenAVideo) {
  for (const auto& [level, used] : {std::pair{3, 0}, {4, 1}}) {
    Play({"o@.", "###"}, "R", level);
    EXPECT_FALSE(Shows("BtnTip/ad"));
    AskForHint();
    // Asking again after a restart of the same level costs nothing more, so the count on level 4
    // stays at 1.
    SendEvent(EventID::OnGame1BtnReplay);
    AskForHint();
    EXPECT_TRUE(Level().isShowTishi());
    EXPECT_EQ(Player().curUseFreeTipNum, used);
  }

  Play({"o@.", "###"}, "R", 5);
  EXPECT_TRUE(Shows("BtnTip/ad"));
  AskForHint();
  EXPECT_FALSE(Level().isShowTishi());
  Do({"wait 3", "tap GetGuidePanel/BtnGetAd"});
  TimeUntil([] { return !IsOpen(UIID::GetGuidePanel); });
  EXPECT_TRUE(Level().isShowTishi());
  EXPECT_FALSE(Shows("BtnTip/ad"));
}

TEST_F(HintTest, EachRestartNoticeTakesOneRestartMore) {
  Play({"o@.", "###"});
  for (const int restarts : {2, 3, 4}) {
    for (int i = 0; i < restarts; ++i) {
      // Checked before each restart, so the notice may come no sooner than the second restart,
      // then the third and the fourth after it was closed.
      EXPECT_FALSE(Shows("NoticeTip"));
      SendEvent(EventID::OnGame1BtnReplay);
    }
    Do({"wait 0.5", "tap GameAdventurePanel/BtnNoticeTipClose"});
  }
}

TEST_F(HintTest, ALessonsBubbleFollowsTheLanguagesOrderAndGoesByItself) {
  for (const auto& [language, level, shown] :
       {std::tuple{"English", 12, true}, {"English", 10, false}, {"Vietnamese", 10, true}, {"Vietnamese", 12, false}}) {
    Launch(Format(R"({{"device": {{"language": "{0}"}}}})", language));
    Play({"o@S", "###"}, "", level);
    // The bubble still stands at 3.9 seconds and is gone by 4.2.
    Wait(3.9);
    EXPECT_EQ(Shows("ObjNoticeTip"), shown) << language << level;
    Wait(0.3);
    EXPECT_FALSE(Shows("ObjNoticeTip"));
  }
}

TEST_F(HintTest, ADevelopersWinningRunIsWrittenAsTheSolution) {
  Launch(R"({"GameConfig": {"isPlinthEditorTips": true}})");
  // The stored solution is deliberately not the winning one: the file must hold only the R of the
  // winning run, neither this UUU nor the U made before the restart.
  Play({"...", "o@E", "###"}, "UUU");
  Move("U");
  SendEvent(EventID::OnGame1BtnReplay);
  Move("R");
  const auto file = Files::Read(Scratch() / "Resources/PlinthTileMapsData/Snake/Temp/level_4.json");
  EXPECT_THAT(ReadLevel(file.value(), "")->levelTipsData.tips, ElementsAre(GameTip{CommonDirEnum::Right, {1, 0}}));
}

}  // namespace
}  // namespace Brindlecote::Game
