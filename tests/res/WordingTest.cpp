/*
 * Pins the exact wording of shortened amounts and of times, as tables of a call and the text it
 * must give, and then the lookup of a sprite by path or within an atlas. Both helpers have a
 * FormatTime, so each test opens only its own namespace.
 */
#include "res/language/DateFormatHelper.h"
#include "res/language/StringHelper.h"
#include "res/loading/LoaderExtensions.h"
#include "tests/support/PackageTest.h"

namespace Tovane {
namespace {

using WordingTest = PackageTest;

TEST_F(WordingTest, AmountsAreShortened) {
  using namespace StringHelper;
  // MinifyFormat rounds and carries: 999999 would be 1000K and becomes 1M. The letters start with
  // aa at 1e15 and move on by one for every factor of 1000, so 1e246 is 77 steps further: 2 * 26 +
  // 25 gives cz. GetString cuts instead, from 123.056 to 123.05.
  for (const auto& [got, wanted] : {std::pair{MinifyFormat(999), "999"},
                                    {MinifyFormat(1000), "1K"},
                                    {MinifyFormat(999999), "1M"},
                                    {MinifyFormat(1234567), "1.23M"},
                                    {MinifyFormat(1e15), "1aa"},
                                    {MinifyFormat(1e24), "1ad"},
                                    {MinifyFormat(1e246), "1cz"},
                                    {MinifyFormat(-1234), "-1234"},
                                    {GetString(123056, 1000, "K"), "123.05K"},
                                    {FormatWeight(999), "999.0kg"},
                                    {FormatWeight(1500), "1.5t"},
                                    {FormatTime(6005), "100:05"},
                                    {GetRomaNum(8) + GetRomaNum(9), "VIII9"}}) {
    EXPECT_EQ(got, wanted);
  }
}

TEST_F(WordingTest, TimesShowTheirLargestUnits) {
  using namespace DateFormatHelper;
  // The units shift with the size: 01:00 is one hour and no minutes, and 90060 seconds are a day,
  // an hour and a minute, shown as 1:01 for day and hour.
  for (const auto& [got, wanted] : {std::pair{FormatMaxUnitTimeOutTwo(0), "00:00"},
                                    {FormatMaxUnitTimeOutTwo(3599), "59:59"},
                                    {FormatMaxUnitTimeOutTwo(3600), "01:00"},
                                    {FormatMaxUnitTimeOutTwo(90060), "1:01"},
                                    {FormatTime(3599), "59:59"},
                                    {FormatTime(3600), "01:00:00"},
                                    {FormatTime(59, true), "00:00:59"},
                                    {FormatMaxUnitDayOutOne(86399), "23h"},
                                    {FormatMaxUnitDayOutTwo(5), "0m5s"},
                                    {FormatRemainTime(86401), "1d0h0m1s"},
                                    {FormatColorMaxUnitDayOutTwo(61), "[a1ee3e]1[-]m[a1ee3e]1[-]s"},
                                    {FormatCaseDayNum(15), "tenfive"},
                                    {FormatCaseDayNum(20), "twoten"},
                                    {FormatDateDayNum(3), "In two days"}}) {
    EXPECT_EQ(got, wanted);
  }
}

using FindSpriteTest = PackageTest;

TEST_F(FindSpriteTest, FallsBackOnTheAtlas) {
  ScopedResLoader loader("Test");
  // With an empty atlas the last argument is a whole path; otherwise it can name a picture inside
  // the atlas folder.
  EXPECT_TRUE(CustomExtensions::FindSprite(*loader, "", "Resources/Sprites/UI/Coin"));
  EXPECT_TRUE(CustomExtensions::FindSprite(*loader, "Resources/SkinAtlas/000001", "tail"));
  EXPECT_FALSE(CustomExtensions::FindSprite(*loader, "Resources/SkinAtlas/000001", "wing"));
}

}  // namespace
}  // namespace Tovane
