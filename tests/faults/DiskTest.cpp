#include "tests/support/FullDisk.h"
#include "tests/support/GameTest.h"

namespace Brindlecote::Game {
namespace {

using DiskTest = GameTest;

constexpr char kNotSaved[] =
    "Your progress can't be saved right now: the disk is full or locked. Play on; it is saved as soon as the disk "
    "allows.";

bool IsShown(const Value& reply, std::string_view wanted) {
  return std::ranges::any_of(reply["texts"].AsList(),
                             [&](const Value& text) { return text["text"].As<std::string>() == wanted; });
}

// The record is written when the game loses the focus. While the disk is full the player is told so once, and plays on;
// what was won meanwhile reaches the disk at the first save that the disk allows.
TEST_F(DiskTest, OnAFullDiskTheGameSaysSoPlaysOnAndSavesOnceItCan) {
  Launch();
  Do("wait 3");
  {
    const FullDisk full;
    Do({"level 5", "focus off", "focus on", "wait 0.2"});
    EXPECT_TRUE(IsShown(Do("texts"), kNotSaved));
    Do({"wait 4", "key d", "wait 1", "focus off", "focus on", "wait 0.2"});
    EXPECT_FALSE(IsShown(Do("texts"), kNotSaved));
    EXPECT_EQ(State()["record"]["game1LevelNum"], 5);
  }
  Do({"focus off", "focus on"});
  Launch();
  Do("wait 3");
  EXPECT_EQ(State()["record"]["game1LevelNum"], 5);
}

}  // namespace
}  // namespace Brindlecote::Game
