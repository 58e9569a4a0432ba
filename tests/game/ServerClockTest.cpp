/*
 * Tests the game's clock, its switches, its pull counter and its action queue against a date and
 * time that the tests set themselves. HttpTime starts from the device's time, takes a server stamp
 * through ResetTime and then counts on as time passes, so most checks set a stamp, wait and read.
 * The toast tests need the user interface and therefore use another fixture.
 */
#include "core/game/server/HttpTime.h"
#include "core/game/server/NewsHandle.h"
#include "platform/device/Device.h"
#include "platform/widgets/HitTest.h"
#include "platform/widgets/Text.h"
#include "tests/support/EngineTest.h"
#include "tests/ui/UITest.h"

namespace Brindlecote::Game {
namespace {

class ServerClockTest : public Tovane::EngineTest {
 protected:
  // 90 is the local offset in minutes, which the check of LocalDataTime below turns into 90 * 60
  // seconds.
  ServerClockTest() { Clock::SetDate(DateTime::From(2026, 3, 14, 12, 0, 0), 90); }
  HttpTime& clock = HttpTime::S();
};

TEST_F(ServerClockTest, RunsOnTheDeviceUntilTheServerSaysAndThenOnRealTime) {
  const int64_t device = DateTime::From(2026, 3, 14, 12).UnixMilliseconds() / 1000;
  EXPECT_EQ(clock.SUtcTimeStamps(), device);
  clock.ResetTime("");
  // An empty answer is passed over without a throw, unlike "soon", and the device's time stays in
  // use.
  EXPECT_FALSE(clock.m_IsServerTime);
  EXPECT_THROW(clock.ResetTime("soon"), std::invalid_argument);

  clock.ResetTime(" 100 ");
  EXPECT_TRUE(
      Logged(Format("<color=black>m_SUtcTimeStamps  = 100    localutc = {0}</color>", HttpTime::GetUtcSTimeStamp())));
  EXPECT_EQ(clock.SUtcTimeStamps(), 100);
  Wait(2.4);
  EXPECT_EQ(clock.SUtcTimeStamps(), 102);
  EXPECT_EQ(clock.TimeStamp(), "102");
  EXPECT_EQ(HttpTime::FormatDateTime(clock.Utc2DateTime()), "1970-01-01");
  // 102 seconds past midnight plus 5400 for the offset makes 5502, that is 01:31:42 local time.
  EXPECT_EQ(clock.LocalDataTime().SecondOfDay(), 102 + 90 * 60);

  clock.ResetTime("9223372036854775807");  // A stamp no calendar holds.
  Wait(1);
  // This is the largest int64_t, so adding the second that passed would overflow; the stamp is
  // expected to stay where it is.
  EXPECT_EQ(clock.SUtcTimeStamps(), 9223372036854775807);
  EXPECT_THROW(clock.Utc2DateTime(), std::out_of_range);
}

// Halves round to the even neighbour: 102.5 gives 102 and 103.5 gives 104. Rounding halves up
// would give 103 first.
TEST_F(ServerClockTest, HalfSecondsGoToTheEvenSecond) {
  clock.ResetTime("100");
  Wait(2.5);
  EXPECT_EQ(clock.SUtcTimeStamps(), 102);
  Wait(1);
  EXPECT_EQ(clock.SUtcTimeStamps(), 104);
}

TEST(ServerClockTextsTest, DurationsAndDates) {
  // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the hour is left out. 90061 seconds are
  // one day, one hour, one minute and one second, hence four times 01.
  EXPECT_EQ(HttpTime::FormatTime(3725), "02:05");
  EXPECT_EQ(HttpTime::FormatTimeEx(90061), "01 : 01 : 01 : 01");
  EXPECT_EQ(HttpTime::FormatTimeEx2(90061), "01 : 01 : 01 ");
  EXPECT_EQ(HttpTime::FormatDateTime(DateTime::From(2024, 3, 4)), "2024-03-04");
}

class ServerToastTest : public Tovane::UITest {
 protected:
  static int Toasts() {
    return static_cast<int>(std::ranges::count_if(
        HitTest::ShownTexts(), [](const Text* text) { return text->GetText() == "The network is out of order~~~"; }));
  }
};

TEST_F(ServerToastTest, WithoutNetworkOrServerTimeThePlayerIsTold) {
  HttpTime& clock = HttpTime::S();
  Wait(1);
  EXPECT_FALSE(clock.IsServerTime());
  Wait(0.5);
  // The first toast must still be shown a second after it was raised, because the later count of 2
  // includes it.
  EXPECT_EQ(Toasts(), 1);
  Device::SetReachability(Reachability::NotReachable);
  EXPECT_FALSE(clock.IsHasInternet());
  Wait(0.5);
  EXPECT_EQ(Toasts(), 2);
  Device::SetReachability(Reachability::ViaLocalAreaNetwork);
  clock.ResetTime("5");
  EXPECT_TRUE(clock.IsHasInternet());
  EXPECT_TRUE(clock.IsServerTime());
}

TEST_F(ServerClockTest, SwitchesAndThePullCounter) {
  EXPECT_FALSE(HttpOnOff::S().IsClosePacket());
  HttpOnOff::S().SetIsAuditVersion(true);
  EXPECT_TRUE(HttpOnOff::S().IsClosePacket());
  HttpRequest& pulls = HttpRequest::S();
  pulls.DataPullEnd();
  pulls.LoginDataPull();
  pulls.DataPullEnd();
  // The count may fall below zero: -1, 0, -1. One held at zero would end at 0.
  EXPECT_EQ(pulls.PullDataSum, -1);
}

TEST_F(ServerClockTest, TheQueueStartsItsFirstActionOnAFifthFrameAndNoOther) {
  NewsHandle& news = NewsHandle::S();
  std::string ran;
  Object owner;
  const int first = news.GetActionId(), second = news.GetActionId();
  EXPECT_EQ(first, 1);
  news.AddAction({&owner, [&] { ran += "a"; }}, first);
  news.AddAction({&owner, [&] { ran += "b"; }}, second);
  // An id can be used once; adding under a taken one throws and leaves the first action in place.
  EXPECT_THROW(news.AddAction({&owner, [&] { ran += "c"; }}, first), std::invalid_argument);
  for (int frame = 0; frame < 20; ++frame) {
    Step();
    news.Update();
    // Until the queue has started, no frame whose number divides by 5 may pass. Twenty frames hold
    // four such numbers, yet only "a" runs, since nothing ends the first action.
    EXPECT_TRUE(news.started() || Clock::FrameCount() % 5 != 0) << Clock::FrameCount();
  }
  EXPECT_EQ(ran, "a");
}

}  // namespace
}  // namespace Brindlecote::Game
