/*
 * Pins down how numbers become text and text becomes numbers: scale words, commas, sign letters,
 * clock times, level formulas and Chinese numerals. Tables pair an input with its expected result
 * and name the input when a row fails. Only the DigitMgr tests use the engine fixture, whose log
 * they read; the others are plain calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "core/numbers/BigIntHelper.h"
#include "core/numbers/BigIntToShortHelper.h"
#include "core/numbers/CNConvertor.h"
#include "core/numbers/DigitMgr.h"
#include "core/numbers/FormulaCaculator.h"
#include "tests/support/EngineTest.h"

namespace Tovane {
namespace {

using BigIntToShortHelper::BigToShortString;
using BigIntToShortHelper::ShortType;

TEST(NumberTextsTest, BigNumbersGetAScaleWordAndTwoCutDecimals) {
  // A scale is used only above its own size: 1000 stays as it is, and 1000000 is still 1000.00K.
  // Decimals are cut, so 1239999 gives 1.23M, and a negative number is left whole.
  for (auto [number, type, separator, text] : {
           std::tuple{"1000", ShortType::ShortLine, " ", "1000"},
           {"1001", ShortType::ShortLine, " ", "1.00K"},
           {"1001", ShortType::LongLine, " ", "1.00 Thousand"},
           {"1000000", ShortType::ShortLine, " ", "1000.00K"},
           {"1239999", ShortType::ShortLine, " ", "1.23M"},
           {"1234567890123456789", ShortType::ShortLine, "-", "1.23-Quin"},
           {"1050000000000000000000000000000", ShortType::LongLine, "", "1.05Nonillion"},
           {"-5000", ShortType::ShortLine, " ", "-5000"},
       }) {
    EXPECT_EQ(BigToShortString(BigInteger(number), type, separator), text) << number;
  }
}

TEST(NumberTextsTest, CommasCountEveryCharacterThatFollows) {
  // With 3, a comma follows a character that has 3, 6 and so on after it. The sign is counted like
  // a digit, hence "-,123,456".
  for (auto [text, offset, result] : {std::tuple{"1234567", 3, "1,234,567"},
                                      {"123", 1, "1,23"},
                                      {"-123456", 3, "-,123,456"},
                                      {"12345", 0, "12345"},
                                      {"1234", -1, "1,2,34"},
                                      {"", 3, ""}}) {
    EXPECT_EQ(BigIntHelper::Convert2CurrencyFormat(text, offset), result) << text;
  }
}

class DigitMgrTest : public EngineTest {
 protected:
  DigitMgr& digits = DigitMgr::S();
};

TEST_F(DigitMgrTest, ShortensCountsToAFewDigitsAndALetter) {
  // At most five digits stay before the letter, and the rest is cut, not rounded: 12345678 gives
  // 12345K.
  for (auto [number, text] : {std::pair<int64_t, const char*>{99999, "99999"},
                              {123456, "123K"},
                              {1234567, "1234K"},
                              {12345678, "12345K"},
                              {1234567890123, "1234G"},
                              {9223372036854775807, "9223P"}}) {
    EXPECT_EQ(digits.GetShowDigitSumSign(number), text) << number;
  }
  EXPECT_EQ(digits.GetShowFormatDigitSumSign(12345678), "12,345K");
  EXPECT_EQ(digits.GetShowFormatDigitSumSign(-123456), "-123K");  // The sign is one of the characters.
  EXPECT_TRUE(Logged("digit  =-123456"));
}

TEST_F(DigitMgrTest, ReadsSignLettersAndWritesTimes) {
  EXPECT_EQ(digits.GetStrDigitSign(DigitSign::D), "D");
  EXPECT_EQ(digits.GetStrDigitSign(DigitSign::None), "");
  EXPECT_EQ(digits.GetStrDigitSignType("G"), DigitSign::G);
  EXPECT_EQ(digits.GetStrDigitSignType(""), DigitSign::None);
  EXPECT_EQ(digits.GetStrDigitSignType("None"), DigitSign::None);
  EXPECT_TRUE(Logged("strSign = None"));

  // Minutes do not turn into hours: 3725 = 62×60 + 5.
  EXPECT_EQ(digits.GetCountDownBySum(3725), "62:05");
  EXPECT_EQ(digits.GetCountDownBySum(6000), "100:00");
  // 1.25 is exact as a float, and its half goes up to 1.3.
  EXPECT_EQ(digits.GetInComeByFloatValue(1.25f), "x 1.3");
  EXPECT_EQ(digits.GetInComeByFloatValue(3), "x 3.0");
  EXPECT_EQ(digits.GetGameTimeByS(90061), "25:01:01");
  EXPECT_EQ(digits.GetGameTimeByS(int64_t{1} << 32 | 61), "00:01:01");  // Taken as 32 bits.
}

TEST(NumberTextsTest, LevelFormulas) {
  const auto calc = [](int type, int lvl, std::vector<BigInteger> args) {
    return FormulaCaculator::CalcFormulaVal(type, lvl, args).ToString();
  };
  EXPECT_EQ(calc(1, 4, {3, 5}), "23");
  EXPECT_EQ(calc(2, 3, {10, 2, 1}), "19");
  EXPECT_EQ(calc(2, 0, {10, 2, 1}), "10");
  // The base is the level plus one, so level 9 below gives a power of 10.
  EXPECT_EQ(calc(3, 2, {2, 2, 1}), "20");  // (3^2 + 1) × 2.
  EXPECT_EQ(calc(4, 2, {5, 1}), "86");
  EXPECT_EQ(calc(4, -1, {5, 1}), "5");
  EXPECT_EQ(calc(7, 5, {1, 2, 3}), "27");               // 1 + 2×4 + 3×12/2.
  // 49999 × 49998 = 2499850002 does not fit and becomes that less 2^32, -1795117294; times the 2
  // and halved, it stays so.
  EXPECT_EQ(calc(7, 50000, {0, 0, 2}), "-1795117294");  // The product wrapped in 32 bits.
  // The level less one wraps round from the smallest int to the largest.
  EXPECT_EQ(calc(7, -2147483647 - 1, {0, 1, 0}), "2147483647");
  EXPECT_EQ(calc(3, 9, {1, 20, 0}), "100000002004087734272");  // 10^20 as a float holds it, exactly.
  EXPECT_THROW(calc(3, 1, {1, -1, 0}), std::domain_error);     // 2^-1 is no whole number.
  // With too few arguments the answer is 0; type 5 gives 0 even with three.
  for (int type : {1, 2, 3, 4, 5, 6, 7, 8}) EXPECT_EQ(calc(type, 3, {1}), "0") << type;
  EXPECT_EQ(calc(5, 3, {1, 2, 3}), "0");
}

TEST(ChineseNumeralsTest, WritesNumbers) {
  // Numbers are written in groups of four digits: 120034005600 is 1200, 3400 and 5600. 零 fills a
  // gap before a smaller part, as in 105, but does not stand for zeros at the end, as in 3500.
  for (auto [number, text] :
       {std::pair<int64_t, const char*>{0, ""},
        {5, "五"},
        {10, "一十"},
        {105, "一百零五"},
        {3500, "三千五百"},
        {10000, "一万"},
        {10005, "一万零五"},
        {100000000, "一亿"},
        {100000005, "一亿零五"},
        {120034005600, "一千二百亿三千四百万五千六百"},
        {1000000000000, "一万亿"},
        {1000000000005, "一万亿零五"},
        {1000100000000, "一万零一亿"},
        {1234567890123456, "一千二百三十四万五千六百七十八亿九千零一十二万三千四百五十六"},
        {10000000000000000, "一亿亿"},
        {9223372036854775807, "九百二十二亿三千三百七十二万零三百六十八亿五千四百七十七万五千八百零七"}}) {
    EXPECT_EQ(CNConvertor::UnProcess(number), text) << number;
  }
  EXPECT_THROW(CNConvertor::UnProcess(-1), std::invalid_argument);
}

TEST(ChineseNumeralsTest, ReadsNumeralsWithADigitBeforeEachUnit) {
  // Units count as written: 三亿五千 is 300000000 + 5000, not the 350 million of everyday speech. A 零
  // at the end adds nothing.
  for (auto [text, number] : {std::pair<const char*, int64_t>{"五", 5},
                              {"二十", 20},
                              {"三千五百", 3500},
                              {"一万二千", 12000},
                              {"三千五百零", 3500},
                              {"三亿五千", 300005000},
                              {"九亿九千九百九十九万", 999990000}}) {
    const std::unique_ptr<UumNode> tree = CNConvertor::Process(text);
    ASSERT_NE(tree, nullptr) << text;
    EXPECT_EQ(tree->CalcVal(), number) << text;
  }
  for (const char* blank : {"", "  ", "零零"}) EXPECT_EQ(CNConvertor::Process(blank), nullptr) << blank;

  // Process() does not read all that UnProcess() writes: 105 is written 一百零五, but that text is
  // refused here. The message names the piece that could not be read.
  for (auto [text, piece] : {std::pair{"十二万", "input:十"},
                             {"一百零五", "input:零五"},
                             {"十", "input:十"},
                             {"五x", "input:五x"},
                             {"a五十", "input:a"},
                             {"五千亿", "input:五千亿"}}) {  // 亿 is looked for first, and 千 is no digit.
    try {
      CNConvertor::Process(text);
      // Reached only if Process() took the text.
      ADD_FAILURE() << text;
    } catch (const std::invalid_argument& error) {
      EXPECT_STREQ(error.what(), piece) << text;
    }
  }
  std::string beyond;  // A thousand times 9999 9999 亿 is past 64 bits.
  for (int i = 0; i < 1000; ++i) beyond += "九千九百九十九万九千九百九十九亿";
  // 1000 × 99999999 × 10^8 is nearly 10^19, and the largest signed 64-bit value is about 9.22 ×
  // 10^18.
  EXPECT_THROW(CNConvertor::Process(beyond)->CalcVal(), std::overflow_error);
}

}  // namespace
}  // namespace Tovane
