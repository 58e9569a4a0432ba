/*
 * Launches the game and checks what the analytics and attribution services were told, mostly by
 * reading their calls back from the journal. The tests set the scene with remote or SDK settings,
 * with values stored right after the launch or with messages sent through Inbox, and then wait
 * until the delayed reports are out. The journal carries over between launches, so the counts in
 * tests with two launches are totals.
 */
#include <locale>

#include "platform/base/Format.h"
#include "platform/data/Json.h"
#include "platform/device/Device.h"
#include "platform/services/Inbox.h"
#include "platform/storage/Journal.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/time/Clock.h"
#include "sdk/account/AccountMgr.h"
#include "sdk/milestones/MilestoneDays.h"
#include "tests/support/GameTest.h"

namespace Brindlecote::Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// A device whose numbers are written with a decimal comma.
struct DecimalComma : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

class AnalyticsTest : public GameTest {
 protected:
  // Each event that reached ThinkingData, with its label if it has one: "AppStart coldLa".
  static std::vector<std::string> Tracked() {
    std::vector<std::string> events;
    for (const Args& call : Journal::Calls("ThinkingData", "Track")) {
      const Value& label = ArgAt(call, 1)["label"];
      // A missing label, "empty" and an empty text all count as no label, so such an event is
      // listed by its name alone.
      events.push_back(call[0].ToString() +
                       (label.IsNull() || label == "empty" || label == "" ? "" : " " + label.ToString()));
    }
    return events;
  }
};

TEST_F(AnalyticsTest, TheOpenIdCanBeAskedForBeforeThePermissionsAreAnswered) {
  // No time passes between the launch and the question, so the id has to be there at once.
  Launch();
  EXPECT_EQ(AccountMgr::S().GetOpenUdid(), Device::Id());
  EXPECT_THAT(Journal::Calls("com.brindlecote.game.PlinthPlayerActivity", "GetOpenUdid"), Not(IsEmpty()));
}

TEST_F(AnalyticsTest, AStoreLinkFromTheAttributionServiceIsOpenedOnlyWhenItIsPlain) {
  Launch();
  Wait(1);
  // Only the https link and the market link pass. The other schemes are dropped, and so is an
  // https link with a space in it.
  for (const char* link : {"https://example.org/app?id=1", "javascript:alert(1)", "file:///etc/passwd",
                           "https://example.org/a b", "market://details?id=com.example"}) {
    Inbox::Send("AppsFlyerInstance", "onOpenStoreLinkGenerated", link);
  }
  Wait(0.1);
  EXPECT_THAT(Journal::Calls("Application", "OpenURL"),
              ElementsAre(Args{"https://example.org/app?id=1"}, Args{"market://details?id=com.example"}));
}

TEST_F(AnalyticsTest, TheFirstWeeksRevenueIsWrittenWithADecimalPointInEveryLanguage) {
  // The locale owns the facet and deletes it. It is set before the launch so that the whole run
  // formats numbers with a comma, and the former one is put back before the checks so that later
  // tests do not inherit it.
  const std::locale device = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
  Launch();
  MilestoneDays::StoreMoment("gg_first_start_day", Clock::LocalNow().AddDays(-1));
  // The stored 12 is reported divided by 1000, as "0.012"; with the device's comma it would read
  // "0,012".
  KeyValueStore::SetFloat("plinth_ecpm_all", 12);
  Wait(6);
  std::locale::global(device);
  EXPECT_THAT(Journal::Calls("AppsFlyer", "SendEvent"),
              IsSupersetOf({Args{"af_purchase", ValueMap{{"purchase", "0.012"}}},
                            Args{"af_app_opened", ValueMap{{"session", "0.012"}}}}));
}

TEST_F(AnalyticsTest, AnInstallTimeThatDoesNotReadIsReportedAndTheStartsStillCount) {
  Launch();
  KeyValueStore::SetString("key_install1027", "yesterday");
  Wait(16);
  EXPECT_THAT(Tracked(), IsSupersetOf({"s_parse_time_error", "AppStart coldLa", "Retain", "RetainDaily Retain__"}));
  // The unreadable time is left in the store and not replaced, so the next launch reports the
  // error again and the total becomes two.
  EXPECT_EQ(KeyValueStore::GetString("key_install1027"), "yesterday");

  Launch();
  Wait(16);
  EXPECT_THAT(Tracked(), Contains("s_parse_time_error").Times(2));
}

TEST_F(AnalyticsTest, ThePublishersSdkStartsInDebugModeAloneAndHearsNoEvent) {
  Launch(R"({"SDKConfig": {"dataAnalysisConfig": {"larchkitConfig": {"isDebugMode": true}}}})");
  Wait(20);
  std::vector<std::string> calls;
  for (const Value& line : Journal::Read("corvel.embed.Larchkit")) {
    calls.push_back(Format("{0} {1}", line["call"], WriteJson(line["args"])));
  }
  // The list must match exactly: each forwarding to another service is switched off before init,
  // and no call follows it.
  EXPECT_THAT(calls, ElementsAre("getInstance []", "enableDebugMode [true]", "enableAppsFlyer [false]",
                                 "enableUmeng [false]", "enableFacebook [false]", "enableFireBase [false]", "init []"));
}

TEST_F(AnalyticsTest, AFocusIsAHotStart) {
  Launch();
  Wait(1);
  Do({"focus off", "focus on"});
  EXPECT_THAT(Tracked(), Contains("AppStart hotLa").Times(1));
}

// The install referrer finds every install organic, and the remote override is the one way to a segment.
TEST_F(AnalyticsTest, AnInstallMadeNonOrganicRemotelyIsSegmentedOnce) {
  // Each call reads the journal afresh, and the view keeps the list that it filters.
  const auto segments = [] {
    return Journal::Calls("Firebase", "LogEvent") |
           std::views::filter([](const Args& call) { return call[0] == "w_user_segment"; });
  };
  for (const int launch : {1, 2}) {
    Launch(R"({"remote": {"organic_set": 2, "Ecpm_bonus": "b"}})");
    Wait(2);
    EXPECT_EQ(KeyValueStore::GetString("AppsFlyerAttr"), "non-organic");
    // The attribution is reported at each launch, so its total grows with the launch number, while
    // the segment stays at one in total.
    EXPECT_THAT(Tracked(), Contains("AppsFlyerAttribute_firebase non-organic").Times(launch));
    EXPECT_THAT(Tracked(), Contains("w_user_segment").Times(1));
    EXPECT_EQ(std::ranges::distance(segments()), 1);
  }
  EXPECT_THAT(segments().front(),
              ElementsAre("w_user_segment", ValueMap{{"description", "Ecpm_bonus_events"}, {"type", "b"}}));
}

}  // namespace
}  // namespace Brindlecote::Game
