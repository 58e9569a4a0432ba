/*
 * Checks how a frog pond is written as JSON and read back, how bad pond files are refused, and how
 * the table of hint pictures treats repeated and unknown ids. One pond text serves both as the
 * expected output and as the source of the broken variants. Refusals show in two ways, a null
 * result and a logged message, and the tests look at both.
 */
#include "frog/level/FrogMapSaveData.h"
#include "frog/level/TDFrogLevelTipTable.h"
#include "platform/base/Strings.h"
#include "platform/data/Json.h"
#include "tests/support/EngineTest.h"

namespace Brindlecote::Game {
namespace {

using enum FrogMapObjectType;
using testing::Contains;
using testing::HasSubstr;

using FrogLevelTest = EngineTest;

// This must match the writer's output character for character, including the order of keys and
// objects. The broken variants below are also made by replacing parts of it, so a changed part has
// to be changed there too.
constexpr std::string_view kPond = R"({"frogMapObjectData":{"frogMapObjectDatas":[{"frogMapObjectType":0,"x":0,"y":0},)"
                                   R"({"frogMapObjectType":4,"x":0,"y":0},{"frogMapObjectType":3,"x":1,"y":0},)"
                                   R"({"frogMapObjectType":1,"x":1,"y":0}]},)"
                                   R"("levelTipsData":{"tips":[{"inputKey":8,"pos":{"x":0,"y":0,"z":0}}]}})";

TEST_F(FrogLevelTest, IsWrittenInTheFileFormatAndReadBack) {
  FrogMapSaveData level;
  // Objects are written in the order they are added. The leaf goes onto (1, 0) before the stone,
  // which is why the query for that cell returns the leaf.
  level.AddMapObjectData(Ground, 0, 0);
  level.AddMapObjectData(Player, 0, 0);
  level.AddMapObjectData(Leaf, 1, 0);
  level.AddMapObjectData(Stone, 1, 0);
  level.AddTipData(GameFrogKeyEnum::Attack, {0, 0});
  EXPECT_EQ(ToJson(level), kPond);
  EXPECT_EQ(*ReadFrogLevel(kPond, "test"), level);

  EXPECT_EQ(level.GetMapObjectByPos({1, 0}), (FrogMapObjectDataEntity{Leaf, 1, 0}));  // The first on the cell.
  // An empty cell gives an object of kind None that carries the position asked for, here (5, -2).
  EXPECT_EQ(level.GetMapObjectByPos({5, -2}), (FrogMapObjectDataEntity{None, 5, -2}));
  // The third coordinate counts as well: ground and frog are at (0, 0, 0), so a height of 1 finds
  // nothing.
  EXPECT_EQ(level.GetMapObjectByPos({0, 0, 1}).frogMapObjectType, None);
  EXPECT_EQ(level.frogMapObjectData.frogMapObjectDatas.size(), 4u);  // A query adds nothing.
}

TEST_F(FrogLevelTest, AMalformedPondIsLoggedAndRefused) {
  // Each text breaks the pond in one way: the frog taken out, the unknown kind 5, a y of 4000
  // where 1000 is the limit, and JSON cut off after 40 characters. The last message contains the
  // name passed to the reader.
  const struct {
    std::string text, problem;
  } cases[] = {{Replace(kPond, R"({"frogMapObjectType":4,"x":0,"y":0},)", ""), "it has no frog"},
               {Replace(kPond, R"("frogMapObjectType":3)", R"("frogMapObjectType":5)"), "5 is no kind of pond object"},
               {Replace(kPond, R"("x":1,"y":0}]})", R"("x":1,"y":4000}]})"), "beyond 1000"},
               {std::string(kPond.substr(0, 40)), "the frog level test"}};
  for (const auto& [text, problem] : cases) {
    // Without this, an error logged for an earlier case could satisfy the check for the current
    // one.
    ClearLog();
    EXPECT_EQ(ReadFrogLevel(text, "test"), nullptr) << problem;
    EXPECT_THAT(LoggedErrors(), Contains(HasSubstr(problem)));
  }
}

TEST_F(FrogLevelTest, TheHintPictureTableKeepsTheFirstRowOfAnId) {
  // Three heading lines come before the data. Of the three rows two share id 1, so the count is 2,
  // and the picture stays eat instead of becoming other.
  TDFrogLevelTipTable::Parse("Level\tPicture\nint\tstring\nID\tTipImg\n1\teat\n2\tjump\n1\tother\n");
  EXPECT_EQ(TDFrogLevelTipTable::count(), 2);
  EXPECT_EQ(TDFrogLevelTipTable::GetData(1)->tipImg, "eat");
  EXPECT_TRUE(Logged("Invaild,  TDFrogLevelTipTable Id already exists 1"));
  EXPECT_EQ(TDFrogLevelTipTable::GetData(7), nullptr);
  EXPECT_TRUE(Logged("Can't find key 7 in TDFrogLevelTip"));
}

}  // namespace
}  // namespace Brindlecote::Game
