#include "social/notification/NotificationMgr.h"

#include <cstdlib>

#include "platform/data/Json.h"
#include "platform/storage/Journal.h"
#include "platform/time/Clock.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/PackageTest.h"

namespace Tovane {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// One private session bus with a mock of the desktop's notification service serves the whole suite, since the
// library keeps its connection to the first bus it finds.
class NotificationTest : public PackageTest {
 protected:
  static void SetUpTestSuite() {
    s_Bus = new LoopbackPeer(LoopbackPeer::Script("notification-peer.py"));
    setenv("DBUS_SESSION_BUS_ADDRESS", s_Bus->Address().c_str(), 1);
  }
  static void TearDownTestSuite() {
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    delete std::exchange(s_Bus, nullptr);
  }

  NotificationTest() {
    Clock::SetDate(DateTime::From(2026, 3, 10, 12));
    NotificationMgr::S().Init();
  }

  // At that moment of the calendar: the titles of what was shown, as the journal and the desktop saw them.
  std::vector<std::string> ShownAt(DateTime moment) {
    Clock::SetDate(moment);
    const size_t before = Journal::Calls("NotificationManager", "notify").size();
    Step(2);  // The second frame waits for the thread that spoke to the desktop.
    const std::vector<Args> shown = Journal::Calls("NotificationManager", "notify");
    std::vector<std::string> titles;
    for (size_t i = before; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i][0], NotificationMgr::kChannelId);
      titles.push_back(shown[i][1].ToString());
      const Value onDesktop = ParseJson(s_Bus->LineStartingWith("notify ").substr(7));
      EXPECT_EQ(onDesktop["app"], "Brindlecote");
      EXPECT_EQ(onDesktop["title"], shown[i][1]);
      EXPECT_EQ(onDesktop["text"], shown[i][2]);
      m_Icons.push_back(onDesktop["icon"].ToString());
    }
    return titles;
  }

  static DateTime At(int day, int hour, int minute = 0, int second = 0) {
    return DateTime::From(2026, 3, day, hour, minute, second);
  }

  std::vector<std::string> m_Icons;
  static inline LoopbackPeer* s_Bus = nullptr;
};

TEST_F(NotificationTest, EachNoticeShowsWhenItIsDueWithItsTitleAndText) {
  EXPECT_THAT(Journal::Calls("NotificationManager", "createNotificationChannel"),
              ElementsAre(Args{"001_", "GP", "Generic notifications", 4}));
  NotificationMgr& notices = NotificationMgr::S();
  notices.SendNotification("Morning", "The snake is hungry", 11, false, 0);  // Past: tomorrow.
  notices.SendNotification("Afternoon", "A new level waits", 14, false, 0);
  notices.SendNotification("Often", "Once more", At(10, 13), true, 30);

  const std::pair<DateTime, std::vector<std::string>> timeline[] = {
      {At(10, 12, 59, 59), {}},
      {At(10, 13), {"Often"}},
      {At(10, 13, 29, 59), {}},
      {At(10, 13, 30), {"Often"}},
      {At(10, 14), {"Afternoon", "Often"}},
      {At(11, 10, 59, 59), {"Often"}},  // Once, for all the times that passed.
      {At(11, 11), {"Morning", "Often"}},
      {At(11, 11, 15), {}},
  };
  for (const auto& [moment, titles] : timeline) {
    EXPECT_THAT(ShownAt(moment), ElementsAreArray(titles)) << moment.Hour() << ":" << moment.Minute();
  }
}

TEST_F(NotificationTest, AMomentLongPastMovesOnlyOneDayAndShowsAtOnce) {
  NotificationMgr& notices = NotificationMgr::S();
  notices.SendNotification("Late", "Two days ago", At(8, 9), false, 0);
  EXPECT_THAT(Journal::Calls("NotificationManager", "schedule"),
              ElementsAre(ElementsAre("001_", "Late", "2026-03-09 09:00:00", Value())));
  notices.SendNotification("Iconic", "With an icon", At(10, 11), false, NotificationMgr::TimeSpan(0),
                           "dialog-information");
  EXPECT_THAT(ShownAt(At(10, 12, 0, 1)), ElementsAre("Late", "Iconic"));
  EXPECT_THAT(m_Icons, ElementsAre("", "dialog-information"));
}

}  // namespace
}  // namespace Tovane
