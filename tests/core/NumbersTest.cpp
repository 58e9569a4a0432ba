/*
 * Pins down the number helpers by exact results: integers of any length, a seeded random
 * generator, a counter kept in groups of thousands and a byte buffer. The integer tests start from
 * fixed texts, go on to comparison with int64_t, and end with products no machine word can hold,
 * which division must take apart again. The generator and the counter keep state between calls, so
 * the expectations in their tests build on the lines above them and depend on that order.
 */
#include "core/numbers/BigInteger.h"
#include "core/numbers/ByteBuffer.h"
#include "core/numbers/MeasureUnitHelper.h"
#include "core/numbers/RandomHelper.h"
#include "platform/base/Random.h"
#include "tests/support/EngineTest.h"

namespace Tovane {

// GoogleTest finds this through the namespace of its argument, so it has to stand outside the
// unnamed namespace. Failed comparisons then show the number in decimal.
void PrintTo(const BigInteger& number, std::ostream* out) { *out << number.ToString(); }

namespace {

TEST(BigIntegerTest, ReadsAndPrintsTextsAndBytes) {
  EXPECT_EQ(BigInteger(" -00123 "), -123);
  EXPECT_EQ(BigInteger("fF", 16), 255);
  EXPECT_EQ(BigInteger("-").ToString(), "0");
  EXPECT_THROW(BigInteger("12", 2), std::out_of_range);
  EXPECT_THROW(BigInteger(" "), std::invalid_argument);
  EXPECT_EQ(BigInteger(-255).ToString(16), "ff");
  EXPECT_THROW(BigInteger(1).ToString(37), std::out_of_range);

  for (const auto& [value, hex] : {std::pair<int64_t, const char*>{0, "0"},
                                   {0x1'0000'00AB, "1000000AB"},
                                   {-1, "FFFFFFFFFFFFFFFF"},
                                   {-0x1'0000'0000, "FFFFFFFF00000000"}}) {
    EXPECT_EQ(BigInteger(value).ToHexString(), hex);
  }

  const std::vector<uint8_t> bytes = {0xFF, 0xFF, 0, 0, 0, 1};
  EXPECT_EQ(BigInteger(bytes), 0xFFFF'0000'0001);
  // Offset 1 and length 2 pick the bytes FF 00, high byte first. Offset 5 leaves one byte of the
  // six, so a length of 2 has to throw.
  EXPECT_EQ(BigInteger(bytes, 1, 2), 0xFF00);
  EXPECT_THROW(BigInteger(bytes, 5, 2), std::out_of_range);

  EXPECT_EQ(BigInteger::ToInt64(INT64_MIN), INT64_MIN);
  EXPECT_THROW(BigInteger::ToInt16(32768), std::overflow_error);
  EXPECT_THROW(BigInteger::ToUInt32(-1), std::overflow_error);
}

TEST(BigIntegerTest, AgreesWithTheMachineWhereTheMachineCanFollow) {
  // The largest magnitude stays below a quarter of the int64_t range, so even its double,
  // -0x7FFF'FFFE'0000'0002, fits. Products are not compared here because the machine's own would
  // overflow.
  const int64_t values[] = {
      0, 1, -1, 7, -2, -17, 0xFFFF'FFFF, -0x1'0000'0000, 0x1234'5678'9ABC, -0x3FFF'FFFF'0000'0001};
  for (const int64_t a : values) {
    const BigInteger big = a;
    // Shifting by 33 crosses a whole 32-bit word and one bit more. Negative numbers round down, so
    // -1 stays -1.
    EXPECT_EQ(big >> 33, a >> 33);
    for (const int64_t b : values) {
      SCOPED_TRACE(testing::Message() << a << " and " << b);
      EXPECT_THAT((std::array{big + b, big - b, big & b, big | b, big ^ b}),
                  testing::ElementsAre(a + b, a - b, a & b, a | b, a ^ b));
      EXPECT_EQ(big.CompareTo(b), (a > b) - (a < b));
      if (b == 0) continue;
      // Division truncates toward zero and the remainder takes the dividend's sign: -17 / 7 is -2
      // and -17 % 7 is -3.
      EXPECT_EQ(big / b, a / b);
      EXPECT_EQ(big % b, a % b);
    }
    EXPECT_THROW(big / 0, std::domain_error);
  }
}

TEST(BigIntegerTest, LongDivisionUndoesLongMultiplication) {
  const BigInteger nines(std::string(40, '9'));
  EXPECT_EQ((nines * -nines).ToString(), "-" + std::string(39, '9') + "8" + std::string(39, '0') + "1");

  // Words at the extremes are what make a guessed quotient word too large.
  RandomGenerator generator(1);
  // The top word is drawn from index 1 up, so it is not zero and the number can serve as a
  // divisor. Up to four more words follow below it.
  const auto draw = [&] {
    const uint32_t words[] = {0, 1, 0x7FFF'FFFF, 0x8000'0000, 0xFFFF'FFFF};
    BigInteger number = words[generator.Range(1, 5)];
    for (int i = generator.Range(0, 5); i > 0; --i) number = (number << 32) + words[generator.Range(0, 5)];
    return number;
  };
  for (int i = 0; i < 300; ++i) {
    const BigInteger quotient = draw(), divisor = draw();
    // Adding divisor - 1, the largest remainder possible, means that a quotient off by one cannot
    // pass. In small numbers, 7 * 5 + 4 = 39 must give back 7 and 4.
    const BigInteger dividend = quotient * divisor + (divisor - 1);
    ASSERT_EQ(dividend / divisor, quotient);
    ASSERT_EQ(dividend % divisor, divisor - 1);
  }
}

using NumbersTest = EngineTest;

TEST_F(NumbersTest, TheSharedGeneratorFollowsItsSequence) {
  RandomHelper::SetSeed(0);
  EXPECT_EQ(RandomHelper::Range(0, 10, 0), 8);
  // Same result as the call before: a seed passed as an argument leaves the shared one at 0, and
  // only this call moves it on.
  EXPECT_EQ(RandomHelper::Range(0, 10), 8);
  EXPECT_EQ(RandomHelper::seed(), 2531011);
  // A reversed range gives its first bound, yet still uses up one step of the sequence.
  EXPECT_EQ(RandomHelper::Range(7, 3), 7);
  EXPECT_EQ(RandomHelper::seed(), 505908858);
  EXPECT_FLOAT_EQ(RandomHelper::Range(0.0f, 65535.0f, 2531011), 505908858 >> 16);

  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(RandomHelper::Range(-2, 2));
  EXPECT_THAT(seen, testing::ElementsAre(-2, -1, 0, 1));
}

TEST_F(NumbersTest, TheLargeCounterCarriesBorrowsAndNeverGoesBelowZero) {
  using namespace MeasureUnitHelper;
  EXPECT_TRUE(AddCount(0, 0, 1, 5));
  EXPECT_EQ(GetTotalCount(), "1.005K");
  EXPECT_TRUE(AddCount(0, 0, 0, -10));
  // This would take 999 from 995. The refusal leaves the total as it was.
  EXPECT_FALSE(AddCount(0, 0, -1, 1));
  EXPECT_EQ(GetTotalCount(), "995");

  // 999 thousands and 5 plus the stored 995 make 1000 thousands, which carries through the
  // millions to exactly 2B.
  EXPECT_TRUE(AddCount(1, 999, 999, 5));
  RestartEngine();
  EXPECT_EQ(GetTotalCount(), "2B");
  EXPECT_TRUE(CompareToTotal(1, 5, 3, 0) && CompareToTotal(2, 0, 0, 0));
  EXPECT_FALSE(CompareToTotal(2, 0, 0, 1));
}

TEST(ByteBufferTest, NumbersAreBigEndianAndMarksLeadBack) {
  ByteBuffer buffer;
  buffer.Write<int16_t>(-2);
  buffer.MarkWriterIndex();
  buffer.WriteBytes("draft");
  // The writer goes back to offset 2, so the float's four bytes take the place of the draft.
  buffer.ResetWriterIndex();
  buffer.Write(1.5f);
  EXPECT_EQ(buffer.ToArray(), std::string("\xFF\xFE\x3F\xC0\0\0", 6));

  EXPECT_EQ(buffer.Read<int16_t>(), -2);
  buffer.MarkReaderIndex();
  // Eight bytes are asked for and four are left. The failed read must not move the reader, or the
  // next line would get other bytes.
  EXPECT_THROW(buffer.Read<double>(), std::out_of_range);
  EXPECT_EQ(buffer.Read<uint32_t>(), 0x3FC0'0000u);
  buffer.ResetReaderIndex();
  EXPECT_EQ(buffer.Read<float>(), 1.5f);
}

}  // namespace
}  // namespace Tovane
