/*
 * Checks timed observers, the formatting of durations, and a clock that asks a daytime server
 * before it trusts the device. The observers write their callbacks into a text, so that one
 * comparison covers both the calls and their order. The network tests set the device clock to a
 * fixed moment and run a local peer, which makes server time and device time easy to tell apart.
 */
#include <optional>

#include "core/time/TimeUpdateMgr.h"
#include "core/time/TimeUtil.h"
#include "platform/data/Settings.h"
#include "tests/support/DaytimePeer.h"
#include "tests/support/EngineTest.h"

namespace Tovane {
namespace {

// Counts what it is told; its tick count is the last count it ticked on.
class Watcher : public ITimeObserver {
 public:
  Watcher(int interval, int total) : m_Interval(interval), m_Total(total) {}
  int GetTickInterval() override { return m_Interval; }
  int GetTickCount() override { return m_LastTick; }
  int GetTotalSeconds() override { return m_Total; }
  void OnStart() override { log += "start "; }
  // Stores the count before logging it, because GetTickCount reports this value to the manager.
  void OnTick(int count) override { log += std::to_string(m_LastTick = count) + " "; }
  void OnFinished() override { log += "finished "; }
  void OnPause() override { log += "pause "; }
  void OnResume() override { log += "resume "; }
  bool ShouldRemoveWhenMapChanged() override { return false; }
  std::string log;

 private:
  int m_Interval, m_Total, m_LastTick = 0;
};

using TimeUpdateMgrTest = EngineTest;

TEST_F(TimeUpdateMgrTest, ObserversTickOnTheirMultiplesAndLeaveOnceTheirTimeIsUp) {
  // An interval of -1 ticks on each second and a total of 0 sets no end.
  auto thrice = std::make_shared<Watcher>(3, 5), every = std::make_shared<Watcher>(-1, 0);
  // With interval 0 it never ticks, so its count stays 0 and its total of 2 is not reached.
  auto never = std::make_shared<Watcher>(0, 2);
  TimeUpdateMgr& manager = TimeUpdateMgr::S();
  manager.AddObserver(thrice);
  manager.AddObserver(thrice);
  EXPECT_TRUE(Logged("This time observer has been added before"));
  manager.AddObserver(every);
  manager.AddObserver(never);
  manager.Start();
  Wait(9.5);
  // At second 5 its own count is still 3, below the total of 5. Only the tick at 6 takes it past
  // the total and ends it.
  EXPECT_EQ(thrice->log, "start 3 6 finished ");
  EXPECT_EQ(every->log, "start 1 2 3 4 5 6 7 8 9 ");
  EXPECT_EQ(never->log, "start ");

  manager.RemoveObserver(thrice);
  EXPECT_TRUE(Logged("This time observer can't be found"));
  manager.Pause();
  manager.Resume();
  manager.End();
  Wait(1);
  // End reports the finish but does not drop the observer, so the next second still brings tick
  // 10. The one that left earlier hears nothing of the pause.
  EXPECT_EQ(every->log, "start 1 2 3 4 5 6 7 8 9 pause resume finished 10 ");
  EXPECT_EQ(thrice->log, "start 3 6 finished ");
}

TEST(TimeUtilTest, FormatsDurations) {
  // Hours appear when asked for or once the duration fills one. Each part carries its own sign:
  // -65 splits into -1 minute and -5 seconds.
  for (auto [seconds, showHour, text] : {std::tuple{59, false, "00:59"},
                                         {3600, false, "01:00:00"},
                                         {59, true, "00:00:59"},
                                         {3725, false, "01:02:05"},
                                         {-65, false, "-01:-05"},
                                         {-3600, false, "-01:00:00"}}) {
    EXPECT_EQ(TimeUtil::FormatTime(seconds, showHour), text) << seconds;
  }
}

class NetworkTimeTest : public EngineTest {
 protected:
  NetworkTimeTest() { Clock::SetDate(DateTime::From(2026, 1, 2, 3, 4, 5)); }
  static void UseServer(const std::string& address) {
    Settings::Parse(R"({"services": {"daytime": ")" + address + R"("}})");
  }
  // Turns the thrown message into a value, with "none" for success, so a missing failure shows up
  // as a plain mismatch.
  static std::string Failure() {
    try {
      TimeUtil::CurNetTimeTick();
    } catch (const std::exception& error) {
      return error.what();
    }
    return "none";
  }
  const int64_t m_Device = DateTime::From(2026, 1, 2, 3, 4, 5).UnixMilliseconds() / 1000;
};

TEST_F(NetworkTimeTest, ReadsTheServersLine) {
  const DaytimePeer peer("nist");
  UseServer(peer.Address());
  EXPECT_EQ(TimeUtil::CurNetTimeTick(), DaytimePeer::kNistSeconds);
  EXPECT_EQ(TimeUtil::CurTimeTick(), DaytimePeer::kNistSeconds);
  EXPECT_EQ(TimeUtil::CurLocalTimeTick(), m_Device);
}

TEST_F(NetworkTimeTest, AnyFailureFallsBackToTheDevice) {
  // Must run before UseServer, while no address is set yet.
  EXPECT_EQ(Failure(), "no daytime server is set");
  EXPECT_EQ(TimeUtil::CurTimeTick(), m_Device);
  // One reply can't be parsed, one is empty and one does not stop. The limit of 1024 bytes is what
  // ends the last. CurNetTimeTick throws in each case, while CurTimeTick swallows the error and
  // returns the device's seconds.
  for (auto [mode, failure] : {std::pair{"garbage", "response:\nthe clock is somewhere else today\n,no '-' where"},
                               {"nothing", "response:,too short for a time"},
                               {"endless", "is over 1024 bytes"}}) {
    const DaytimePeer peer(mode);
    UseServer(peer.Address());
    EXPECT_THAT(Failure(), testing::HasSubstr(failure)) << mode;
    EXPECT_EQ(TimeUtil::CurTimeTick(), m_Device) << mode;
  }
}

}  // namespace
}  // namespace Tovane
