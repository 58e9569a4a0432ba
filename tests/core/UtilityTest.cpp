/*
 * Covers text placeholders, random picks, the ends of calendar periods and logging of arrays.
 * Random results are compared without regard to order or are forced by the size of the range, so
 * no test hangs on a particular draw. Requests that can't be met come back as nullopt, with an
 * error in the log. The calendar cases go in as fixed dates, and only the time stamps need the
 * test clock's offset.
 */
#include "core/helpers/utility/LogHelper.h"
#include "core/helpers/utility/RegexHelper.h"
#include "core/helpers/utility/UtilTools.h"
#include "core/numbers/RandomHelper.h"
#include "platform/time/Clock.h"
#include "tests/support/EngineTest.h"

namespace Tovane {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using UtilityTest = EngineTest;

class Coins : public Object {
 public:
  std::string Text() { return "42"; }
};

TEST_F(UtilityTest, APlaceholderIsReplacedWhereverItStands) {
  RegexHelper helper;
  const std::string raw = "<coins> coins, still <coins>; <gems> gems";
  EXPECT_EQ(helper.ProcessString(raw), raw);

  Coins coins;
  helper.RegisterKeyProcess("<coins>", {&coins, &Coins::Text});
  // The second registration is refused and logged. The first stays in force, which the "42" below
  // confirms.
  helper.RegisterKeyProcess("<coins>", {kNoOwner, [] { return std::string("other"); }});
  EXPECT_TRUE(Logged("Already Register Key Process:<coins>"));
  // Both places are filled, while <gems>, which has no handler, is left standing.
  EXPECT_EQ(helper.ProcessString(raw), "42 coins, still 42; <gems> gems");
  EXPECT_EQ(helper.ProcessString(std::nullopt), std::nullopt);

  helper.UnRegisterKeyProcess("<coins>");
  EXPECT_EQ(helper.ProcessString(raw), raw);
}

TEST_F(UtilityTest, RandomPicksAreDistinctAndRefuseWhatCannotBeDone) {
  RandomHelper::SetSeed(7);
  // Five distinct numbers from 10 up to but not including 15 can only be the whole range, so the
  // content is certain whatever the seed. Asking for six is therefore impossible.
  const std::optional<std::vector<int>> all = UtilTools::GetRandomArray(5, 10, 15);
  ASSERT_TRUE(all);
  EXPECT_THAT(*all, UnorderedElementsAre(10, 11, 12, 13, 14));

  EXPECT_EQ(UtilTools::GetRandomArray(6, 10, 15), std::nullopt);
  EXPECT_EQ(LoggedErrors().size(), 1u);

  // Picks are distinct by position, not by value, so both fours may come out.
  EXPECT_THAT(*UtilTools::GetRandomArray({4, 4, 8}, 3), UnorderedElementsAre(4, 4, 8));
  EXPECT_EQ(UtilTools::GetRandomArray({4, 4, 8}, 4), std::nullopt);
  EXPECT_TRUE(Logged("tempLst.Count = 3  sum = 4"));
  EXPECT_THAT(UtilTools::GetDisturbArray({1, 2, 3, 4}), UnorderedElementsAre(1, 2, 3, 4));
  // 2 occurs three times and goes entirely, without leaving one copy. The values that occur once
  // come out last first.
  EXPECT_THAT(UtilTools::RemoveAllSame({1, 2, 2, 3, 2}), ElementsAre(3, 1));
}

TEST_F(UtilityTest, PeriodsEndAtTheFirstMomentAfterThem) {
  const DateTime wednesday = DateTime::From(2026, 1, 28, 15, 30, 10);  // A Wednesday.
  struct Case {
    TimeType type;
    DateTime now, end;
  };
  // Several rows sit at a rollover: 23:05 on 31 December must carry into the next year, 31 January
  // must not skip February, and 2028 has a leap day. A season is a calendar quarter, so 5 May ends
  // on 1 July. The bare type 9 gets one second after now.
  for (const Case& c : {Case{TimeType::Hours, wednesday, DateTime::From(2026, 1, 28, 16)},
                        {TimeType::Hours, DateTime::From(2026, 12, 31, 23, 5), DateTime::From(2027, 1, 1)},
                        {TimeType::Day, wednesday, DateTime::From(2026, 1, 29)},
                        {TimeType::Week, wednesday, DateTime::From(2026, 2, 2)},
                        {TimeType::Week, DateTime::From(2026, 2, 1, 9), DateTime::From(2026, 2, 9)},  // A Sunday.
                        {TimeType::Month, DateTime::From(2026, 1, 31, 15), DateTime::From(2026, 2, 1)},
                        {TimeType::Month, DateTime::From(2028, 2, 3), DateTime::From(2028, 3, 1)},
                        {TimeType::Season, DateTime::From(2026, 5, 5), DateTime::From(2026, 7, 1)},
                        {TimeType::Season, DateTime::From(2026, 12, 1), DateTime::From(2027, 1, 1)},
                        {TimeType::Year, wednesday, DateTime::From(2027, 1, 1)},
                        {TimeType{9}, wednesday, wednesday.AddSeconds(1)}}) {
    EXPECT_EQ(UtilTools::GetTimeEndByType(c.type, c.now), c.end) << static_cast<int>(c.type) << " " << c.now.ticks;
  }
}

TEST_F(UtilityTest, StampsOfPeriodEndsAreInUniversalTime) {
  // The offset is given in minutes, so local time runs two hours ahead.
  Clock::SetDate(DateTime::From(2026, 1, 31, 13), 120);
  // 1 February 00:00 at +2 h is 31 January 22:00 universal.
  EXPECT_EQ(UtilTools::GetTimeEndTsByType(TimeType::Month, DateTime::From(2026, 1, 31, 15)),
            std::to_string(DateTime::From(2026, 1, 31, 22).UnixMilliseconds() / 1000));
  // The quarter ends on 1 July 00:00 local time, which is 30 June 22:00 universal. Stamps are
  // whole seconds written as text, hence the division.
  EXPECT_EQ(UtilTools::GetTimeEndTsByType(TimeType::Season, DateTime::From(2026, 5, 5)),
            std::to_string(DateTime::From(2026, 6, 30, 22).UnixMilliseconds() / 1000));
}

TEST_F(UtilityTest, ArraysAreLoggedLineByLine) {
  // Drops lines logged during setup, which the exact comparison below would otherwise count. The
  // nullopt adds no line of its own.
  ClearLog();
  LogHelper::LogArray(std::vector<std::string>{"first", "second"});
  LogHelper::LogArray(std::nullopt);
  EXPECT_THAT(LogLines(), ElementsAre("first", "second"));
}

}  // namespace
}  // namespace Tovane
