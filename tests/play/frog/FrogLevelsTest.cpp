/*
 * Plays each shipped frog level once by its stored solution, so a change to the rules or to a
 * level that breaks a solution fails under that level's number.
 */
#include "frog/screens/FrogGameLevelPanel.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "tests/play/frog/FrogTest.h"
#include "ui/game/UIID.h"

namespace Brindlecote::Game {
namespace {

// A player who follows the hint's markers one by one wins, and no marker is ever refused.
class ShippedFrogLevelsTest : public FrogTest, public testing::WithParamInterface<int> {};

TEST_P(ShippedFrogLevelsTest, FollowingTheHintWinsTheLevel) {
  const int level = GetParam();
  // From level 4 on the hint costs a video, so ads have to end as watched.
  Launch(R"({"ads": {"outcome": "watched"}})");
  Do(Format("frog {0}", level));
  Do("tap FrogGameLevelPanel/BtnTip");
  TimeUntil([] { return Pond().isShowTishi(); });

  const std::vector<FrogGameTip> tips = Pond().loadedMapdata().levelTipsData.tips;
  ASSERT_FALSE(tips.empty());
  for (size_t step = 0; step < tips.size(); ++step) {
    SCOPED_TRACE(Format("step {0}", step + 1));
    ASSERT_TRUE(Pond().isShowTishi()) << "the hint was refused";
    ASSERT_TRUE(Pond().tipItems().at(step)->ActiveSelf());
    Follow({tips[step].inputKey});
  }
  EXPECT_TRUE(HasWon());
  TimeUntil([] { return IsOpen(UIID::FrogWinPanel); });
  // After the last level the count starts over: its remainder is 0, which gives level 1.
  EXPECT_EQ(Player().GetFrogGameLevelNum(), level % GameData::gameFrogMaxLevelNum + 1);
}

// Range leaves out its end, so the last level needs the + 1.
INSTANTIATE_TEST_SUITE_P(Shipped, ShippedFrogLevelsTest, testing::Range(1, GameData::gameFrogMaxLevelNum + 1));

}  // namespace
}  // namespace Brindlecote::Game
