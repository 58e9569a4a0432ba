#include "tests/support/GameTest.h"

namespace Brindlecote::Game {
namespace {

using testing::Contains;
using testing::Not;

// A new player's first minutes, by nothing but the driver's input: what a stranger does with the mouse and the keys.
class JourneyTest : public GameTest {
 protected:
  static constexpr double kLongestWait = 20;

  std::vector<std::string> Panels() {
    const Value state = State();
    std::vector<std::string> names;
    for (const Value& panel : state["panels"].AsList()) names.push_back(panel.As<std::string>());
    return names;
  }

  // Lets time pass until that screen is open and can be tapped, as a player waits for it.
  void AwaitButton(const std::string& name) {
    for (double waited = 0; waited < kLongestWait; waited += 0.1) {
      if (std::ranges::count(Buttons(), name)) return;
      Do("wait 0.1");
    }
    FAIL() << name << " never came; open: " << testing::PrintToString(Panels());
  }

  // Each key goes down once, and the snake is given time to settle after it.
  void Keys(std::string_view keys) {
    for (const char key : keys) Do({std::string("key ") + key, "wait 0.6"});
  }

  Value Record() { return State()["record"]; }
  Value Snake() { return State()["snake"]; }
};

TEST_F(JourneyTest, ANewPlayerWinsDiesUndoesTakesAHintAndFindsTheProgressAgain) {
  Launch();
  AwaitButton("LevelPanel/BtnLevel");
  EXPECT_EQ(Record()["game1LevelNum"], 1);
  Do("tap LevelPanel/BtnLevel");
  AwaitButton("GameAdventurePanel/Imgright");

  // Level 1: along, up the step, and into the exit.
  Keys("dwdddd");
  AwaitButton("WinPanel/BtnCoin");
  Do("tap WinPanel/BtnCoin");
  AwaitButton("LevelPanel/BtnLevel");
  const int coins = Record()["coinNum"].As<int>();
  EXPECT_GT(coins, 0);
  EXPECT_EQ(Record()["game1LevelNum"], 2);

  // Level 2 with the on-screen arrows: straight on, over the pit and down it.
  Do("tap LevelPanel/BtnLevel");
  AwaitButton("GameAdventurePanel/Imgright");
  const Value start = Snake()["body"];
  for (int step = 0; step < 6; ++step) Do({"tap GameAdventurePanel/Imgright", "wait 0.6"});
  AwaitButton("LosePanel/BtnStep");

  // One undo takes the fall back: the snake stands on the ground again and may move.
  Do("tap LosePanel/BtnStep");
  AwaitButton("GameAdventurePanel/Imgright");
  EXPECT_THAT(Panels(), Not(Contains("LosePanel")));
  EXPECT_EQ(Snake()["round"].ToString(), "Free");
  EXPECT_NE(Snake()["body"], start);

  // A restart puts it back at the start, and the hint plays the level by itself to a win.
  Do("tap GameAdventurePanel/BtnReplay");
  AwaitButton("RestartPanel/Btnbtn_next");
  Do("tap RestartPanel/Btnbtn_next");
  AwaitButton("GameAdventurePanel/BtnTip");
  EXPECT_EQ(Snake()["body"], start);
  Do("tap GameAdventurePanel/BtnTip");
  AwaitButton("WinPanel/BtnSkip");
  Do("tap WinPanel/BtnSkip");
  AwaitButton("LevelPanel/BtnLevel");
  const Value progress = Record();
  EXPECT_EQ(progress["game1LevelNum"], 3);
  EXPECT_GE(progress["coinNum"].As<int>(), coins);

  // Closing the game and starting it again finds the same progress.
  Quit();
  Launch();
  AwaitButton("LevelPanel/BtnLevel");
  EXPECT_EQ(Record()["game1LevelNum"], progress["game1LevelNum"]);
  EXPECT_EQ(Record()["coinNum"], progress["coinNum"]);
  EXPECT_EQ(Record()["openGameTimes"], 2);
}

}  // namespace
}  // namespace Brindlecote::Game
