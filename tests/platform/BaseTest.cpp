/*
 * Exercises the base layer that the rest of the platform builds on: references that notice a dead
 * target, callbacks and signals, checked values, formatting, text encoding, late-bound libraries,
 * JSON and dates. Each test stands alone and builds its own small objects. Counter serves as the
 * owner and target for references and callbacks, and Basket as the structure that is mapped to
 * JSON and back. Bad input is tested as closely as good.
 */
#include <zlib.h>

#include "platform/base/Format.h"
#include "platform/base/LateLibrary.h"
#include "platform/base/Signal.h"
#include "platform/base/Strings.h"
#include "platform/data/Json.h"
#include "tests/support/EngineTest.h"

namespace Tovane {
namespace {

// Plum follows Pear and so has the value 8, which the value test relies on.
NAMED_ENUM(Fruit, Apple, Pear = 7, Plum);

struct Counter : Object {
  int count = 0;
  void Bump() { ++count; }
  void Double() { count *= 2; }
};

TEST(RefTest, ReadsAsNullAndThrowsOnceItsTargetIsGone) {
  auto counter = std::make_unique<Counter>();
  const Ref<Counter> ref = counter.get();
  EXPECT_EQ(ref->count, 0);
  counter.reset();
  EXPECT_EQ(ref, nullptr);
  EXPECT_THROW(ref->Bump(), std::logic_error);
}

TEST(CallbackTest, IsKnownByOwnerAndMethodAndDiesWithItsOwner) {
  Counter a, b;
  Signal<int> signal;
  EXPECT_TRUE(signal.Add({&a, &Counter::Bump}));
  EXPECT_FALSE(signal.Add({&a, &Counter::Bump}));
  EXPECT_TRUE(signal.Add({&a, &Counter::Double}));
  EXPECT_TRUE(signal.Add({&b, &Counter::Bump}));
  EXPECT_TRUE(signal.Add({&b, [&](int amount) { a.count += amount; }}));
  signal(10);
  // The order of adding counts: Bump makes 1, Double makes 2, and b's lambda adds 10. The refused
  // duplicate would have given a higher sum.
  EXPECT_EQ(a.count, 12);

  // Expiring b silences both of its callbacks without any Remove, so the second call runs just a's
  // Bump.
  b.Expire();
  signal.Remove({&a, &Counter::Double});
  signal(10);
  EXPECT_EQ(a.count, 13);
  EXPECT_EQ(b.count, 1);
}

TEST(SignalTest, MayChangeOrDieWhileItIsCalled) {
  auto signal = std::make_unique<Signal<>>();
  std::string calls;
  const Action skipped{kNoOwner, [&] { calls += "skipped "; }};
  const Action late{kNoOwner, [&] {
                      // The signal is destroyed from inside its own call, and the callback still
                      // runs on to its next line. The call must therefore not depend on the signal
                      // object outliving it.
                      signal.reset();
                      calls += "late";
                    }};
  signal->Add({kNoOwner, [&] {
                 // Changes take effect within the running call: the removed callback is not
                 // reached any more, and the added one is.
                 signal->Remove(skipped);
                 signal->Add(late);
                 calls += "first ";
               }});
  signal->Add(skipped);
  (*signal)();
  EXPECT_EQ(calls, "first late");
}

TEST(ValueTest, AccessIsChecked) {
  Counter counter;
  // An int may be read as a double, but 2.5 is refused as an int and a bool does not pass for one.
  // A number too large for int is refused as well, and an index past the end falls back to the
  // value given to Or.
  const Args args = {3, 2.5f, Fruit::Plum, &counter, Action{&counter, &Counter::Bump}, true, Value::Box(Vec3Int{1, 2})};
  EXPECT_EQ(args[0].As<double>(), 3);
  EXPECT_THROW(args[1].As<int>(), DataError);
  EXPECT_EQ(args[2].As<int>(), 8);
  args[4].As<Action>()();
  EXPECT_EQ(args[3].As<Ref<Counter>>()->count, 1);
  EXPECT_FALSE(args[3].Is<Ref<Node>>());
  EXPECT_FALSE(args[5].Is<int>());
  EXPECT_EQ(args[6].As<Vec3Int>().y, 2);
  EXPECT_FALSE(Value(int64_t{1} << 40).Is<int>());
  EXPECT_EQ(ArgAt(args, 9).Or(4), 4);
}

TEST(FormatTest, FillsPlaceholdersAndLeavesBrokenPatternsAlone) {
  // A pattern with a stray brace or an index without an argument comes back unchanged. An enum
  // value without a name prints as its number, and 0.25 with one decimal rounds up to 0.3.
  const std::tuple<const char*, Value, const char*> cases[] = {
      {"level_{0}", 7, "level_7"},  {"{0}", 0.1f, "0.1"},
      {"{0}", Fruit::Pear, "Pear"}, {"{0}", Fruit{3}, "3"},
      {"{{{0}}}", true, "{True}"},  {"{0:D2}", -5, "-05"},
      {"{0:00}", 5, "05"},          {"{0:f1}", 0.25, "0.3"},
      {"{0:0.##}", 2.5, "2.5"},     {"{0:N0}", -1234567, "-1,234,567"},
      {"{0:X8}", -2, "FFFFFFFE"},   {"{1}", 1, "{1}"},
      {"{0} }", 1, "{0} }"},        {R"({"a":{}})", 1, R"({"a":{}})"},
  };
  for (const auto& [pattern, value, expected] : cases) EXPECT_EQ(Format(pattern, value), expected) << pattern;
}

TEST(StringsTest, Utf8SurvivesARoundTripAndGarbageIsReplaced) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aéภ蛇🐍")), "aéภ蛇🐍");
  // An overlong form, a cut-off sequence and an encoded surrogate each become one replacement
  // character, however many bytes they have.
  EXPECT_EQ(DecodeUtf8("\xC0\x80|\xE0\xA0|\xED\xA0\x80"), U"\uFFFD|\uFFFD|\uFFFD");
}

struct Basket {
  Fruit kind = Fruit::Pear;
  float weight = 1;
  std::optional<std::string> owner;
  std::vector<Vec3Int> cells;
  RectOffset rim{1, 2, 3, 4};

  void Describe(Fields& fields) {
    // Length is written but not read: the 9 in the test's input is ignored and the output says 1,
    // the real number of cells.
    fields.AddComputed("Length", cells.size());
    FIELDS(kind, weight, owner, cells, rim);
  }
};

// A library that is missing, or lacks the function, is told when the function is first wanted, not at the start.
TEST(LateLibraryTest, FindsTheFunctionsOfALibraryOnFirstUseAndNamesWhatIsMissing) {
  LateLibrary compression("libz.so.1");
  EXPECT_STREQ(Late<&zlibVersion>(compression, "zlibVersion")(), zlibVersion());
  EXPECT_THAT([&] { compression.Symbol("nothing_of_that_name"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("nothing_of_that_name")));
  LateLibrary missing("libnowhere-to-be-found.so.1");
  EXPECT_THAT([&] { missing.Symbol("zlibVersion"); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("libnowhere-to-be-found.so.1")));
}

TEST(JsonTest, MapsFieldsByNameInTheirOrder) {
  // Absent fields keep their defaults, so kind stays 7 and the cell's x and z stay 0, while
  // unknown keys are skipped. Output follows the order of description and not that of the input.
  const auto basket = FromJson<Basket>(R"({"cells": [{"y": 2}], "Length": 9, "unknown": [{}], "weight": 3})");
  EXPECT_EQ(ToJson(basket), R"({"Length":1,"kind":7,"weight":3.0,"owner":null,"cells":[{"x":0,"y":2,"z":0}],)"
                            R"("rim":{"top":3,"left":1,"bottom":4,"right":2}})");
}

TEST(JsonTest, RefusesWhatDoesNotFit) {
  // 4294967296 is 2 to the 32nd and would turn into 0 if it were cut to 32 bits. The long run of
  // brackets must end in a DataError and not exhaust the stack.
  for (const std::string& text :
       std::initializer_list<std::string>{"", "null", "[]", "{} x", R"({"weight": "1"})", R"({"cells": [{"x": 1.5}]})",
                                          R"({"cells": [{"x": 4294967296}]})", std::string(100000, '[')}) {
    EXPECT_THROW(FromJson<Basket>(text), DataError) << text.substr(0, 40);
  }
}

TEST(DateTimeTest, KnowsTheCalendar) {
  const DateTime leapEve = DateTime::From(2024, 12, 31, 23, 59, 59);
  EXPECT_EQ(leapEve.DayOfYear(), 366);
  // Days count from Sunday as 0, so 2 is a Tuesday.
  EXPECT_EQ(leapEve.DayOfWeek(), 2);
  EXPECT_EQ(leapEve.AddSeconds(1), DateTime::FromUnixMilliseconds(1'735'689'600'000));
  EXPECT_THROW(DateTime::From(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime::FromUnixMilliseconds(INT64_MAX), std::out_of_range);
}

}  // namespace
}  // namespace Tovane
