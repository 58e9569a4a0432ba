#include "core/kits/sign/SignSystem.h"

#include "platform/storage/KeyValueStore.h"
#include "tests/support/EngineTest.h"

namespace Tovane {
namespace {

constexpr int kLocalOffsetMinutes = 120;  // Midnight here is 22:00 UTC, so the calendar day is the local one.

class SignSystemTest : public EngineTest {
 protected:
  // An hour after local midnight of 2026-03-11, plus that many days.
  void GoTo(int day) { Clock::SetDate(DateTime::From(2026, 3, 10, 23).AddDays(day), kLocalOffsetMinutes); }

  // The signable index after reading the store again on that day.
  int On(int day) {
    GoTo(day);
    week().Check();
    return week().signAbleIndex();
  }

  SignSystem::SignState& week() { return SignSystem::S().weekSignState(); }
  static std::string StoredDay() { return KeyValueStore::GetString("sign_key_week_1298", "none"); }
  static int StoredIndex() { return KeyValueStore::GetInt("signindex_key_week_1298", -9); }
};

TEST_F(SignSystemTest, AWeekOfSignedDaysThenAFreshStart) {
  GoTo(0);
  EXPECT_EQ(week().signAbleIndex(), 0);
  EXPECT_EQ(StoredDay(), "2026-03-11");
  EXPECT_EQ(StoredIndex(), 0);
  for (int day = 0; day <= 6; ++day) {
    // Reading again on the first day would offer nothing: that day's first load was a reset.
    if (day > 0) {
      EXPECT_EQ(On(day), day);
    }
    EXPECT_TRUE(week().Sign());
    EXPECT_FALSE(week().Sign());
    EXPECT_EQ(week().lastSignIndex(), day);
    EXPECT_EQ(StoredIndex(), day);
  }
  EXPECT_EQ(StoredDay(), "2026-03-17");
  EXPECT_EQ(On(7), 0);  // The week is over.
  EXPECT_EQ(week().lastSignIndex(), -1);
  EXPECT_EQ(StoredDay(), "2026-03-18");
}

TEST_F(SignSystemTest, ASkippedDayStartsAgainAndAResetDayOffersNothingMore) {
  GoTo(0);
  week().Sign();
  EXPECT_EQ(On(1), 1);
  week().Sign();
  EXPECT_EQ(On(3), 0);  // Day 2 was missed; this reset stored today.
  EXPECT_EQ(On(3), -1);
  EXPECT_FALSE(week().isSignAble());
  EXPECT_EQ(On(4), 1);

  week().Reset2NextSignDay();
  EXPECT_EQ(week().signAbleIndex(), -1);
  EXPECT_EQ(On(5), 1);
}

TEST_F(SignSystemTest, AClockSetBackOffersNothingAndWritesNothing) {
  GoTo(5);
  week().Sign();
  EXPECT_EQ(On(2), -1);
  EXPECT_EQ(StoredDay(), "2026-03-16");
  EXPECT_EQ(StoredIndex(), 0);
}

TEST_F(SignSystemTest, AnUnreadableDayStartsAfreshAndTheDateCheckReadsAgain) {
  KeyValueStore::SetString("sign_key_week_1298", "not a day");
  KeyValueStore::SetInt("signindex_key_week_1298", 4);
  GoTo(0);
  EXPECT_EQ(week().signAbleIndex(), 0);
  EXPECT_EQ(week().lastSignIndex(), -1);

  int changes = 0;
  Object owner;
  EventSystem::S().Register(EngineEventID::OnSignStateChange, {&owner, [&] { ++changes; }});
  SignSystem::S().InitSignSystem();
  week().Sign();
  GoTo(1);
  EventSystem::S().Send(EngineEventID::OnDateUpdate);
  EXPECT_EQ(week().signAbleIndex(), 1);
  EXPECT_EQ(changes, 1);
}

}  // namespace
}  // namespace Tovane
