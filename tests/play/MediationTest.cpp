// The two mediation adapters, over their SDKs' stand-ins, in a running game whose ad table gives them rows.
#include <fstream>

#include "ads/ADs.h"
#include "ads/AdsConfig.h"
#include "ads/AdsMgr.h"
#include "ads/TDAdConfigTable.h"
#include "ads/max/ApplovinMaxAdsAdapter.h"
#include "ads/max/ApplovinMaxHandlers.h"
#include "ads/tradplus/TradPlusAdsAdapter.h"
#include "ads/tradplus/TradPlusHandlers.h"
#include "core/events/EventSystem.h"
#include "platform/base/Format.h"
#include "platform/services/ads/AppLovinMax.h"
#include "platform/services/ads/PtSourceLoader.h"
#include "platform/services/ads/TradPlus.h"
#include "platform/storage/Journal.h"
#include "platform/time/Clock.h"
#include "sdk/SDKConfig.h"
#include "sdk/SDKEventID.h"
#include "sdk/analytics/EventParameters.h"
#include "tests/support/GameTest.h"

namespace Brindlecote::Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// The two keys differ from each other and from all other text here, so the last test can search
// the journal and the log for them.
constexpr char kMaxKey[] = "secret-max-key-0001";
constexpr char kTradPlusKey[] = "secret-tp-key-0001";

// Slot, format, platform, unit: both platforms' rows, as a downloaded ad table would give them. The game ships none.
constexpr char kAdTable[] =
    "Slot\tFormat\tPlatform\tGroup\tAndroid unit\tiOS unit\n"
    "string\tint\tint\tint\tstring\tstring\n"
    "AdInterface\tAdType\tPlatformType\tGroup\tUnitIDAndroid\tUnitIDIos\n"
    "Reward0\t2\t1\t1\tmax-reward-a\t-\n"
    "Reward1\t2\t1\t1\tmax-reward-b\t-\n"
    "Inter0\t1\t1\t2\tmax-inter\t-\n"
    "Banner0\t0\t1\t3\tmax-banner\t-\n"
    "MRec0\t10\t1\t4\tmax-mrec\t-\n"
    "Native0\t3\t1\t5\tmax-native\t-\n"
    "TpReward\t2\t2\t6\ttp-reward\t-\n"
    "TpInter\t1\t2\t6\ttp-inter\t-\n"
    "TpBanner\t0\t2\t6\ttp-banner\t-\n"
    "TpMRec\t10\t2\t6\ttp-mrec\t-\n"
    "TpNative\t3\t2\t6\ttp-native\t-\n"
    "TpReward\t1\t2\t6\ttp-duplicate\t-\n";

// Shares the steps of the adapter tests. LaunchWithTable starts the game, fills the ad table and
// listens for eCPM events; Start then builds one adapter over those rows; Paid and Failed make
// callbacks that count into an Answers. The static readers turn journal entries into short
// strings, and a mark taken earlier limits them to what came after it.
class MediationTest : public GameTest {
 protected:
  // What one request for an ad called back, and which of the eCPM notices had come by then.
  struct Answers {
    int paid = 0, clicked = 0, failed = 0;
    // Stays at -1 until a paid callback runs, so 0 means paid with no eCPM event before it.
    int ecpmsBeforePaying = -1;
  };

  // The order matters: the rows must be in the table before Start, because an adapter makes its
  // handlers and first loads from them while it starts. The listeners are registered again with
  // each launch; the test that launches four times expects one event a show, so those of an
  // earlier launch must not remain.
  void LaunchWithTable(const std::string& ads = R"({"outcome": "watched", "revenue": 0.0041, "interstitial": true})") {
    Launch(Format(R"({{"ads": {0}}})", ads));
    Wait(1);
    TDAdConfigTable::Parse(std::string(kAdTable));
    EventSystem::S().Register(SDKEventID::OnAdECPM,
                              {&m_Owner, [this](int, const Args& args) {
                                 // Both listeners write to one list with the event's name in
                                 // front, so a test sees which kind came and in what order. The
                                 // argument must be a double.
                                 m_Ecpms.push_back("OnAdECPM " + EventParameters::NumberText(args.at(0).As<double>()));
                               }});
    EventSystem::S().Register(
        SDKEventID::OnInterAdECPM,
        {&m_Owner, [this](int, const Args& args) {
           m_Ecpms.push_back("OnInterAdECPM " + EventParameters::NumberText(args.at(0).As<double>()));
         }});
  }

  // The callback holds a reference to answers, so that object must outlive the show. It notes the
  // full length of m_Ecpms at the moment of paying; a test that shows more than one ad has to
  // clear the list first if it wants to read that number as events of this show.
  OnAdDone Paid(Answers& answers) {
    return {&m_Owner, [this, &answers](bool clicked) {
              ++answers.paid, answers.clicked += clicked;
              answers.ecpmsBeforePaying = static_cast<int>(m_Ecpms.size());
            }};
  }
  Action Failed(Answers& answers) {
    return {&m_Owner, [&answers] { ++answers.failed; }};
  }

  // Takes the adapter and its config as types, since both adapters are started the same way:
  // enabled, with a key, through InitWithConfig. A failed start is reported with EXPECT because
  // ASSERT can't be used in a function that returns a value.
  template <class Adapter, class Config>
  std::unique_ptr<Adapter> Start(const char* key) {
    Config config;
    config.isEnable = true;
    config.sdk_key = key;
    auto adapter = std::make_unique<Adapter>();
    EXPECT_TRUE(adapter->InitWithConfig(SDKConfig::S(), &config));
    Wait(0.5);  // Its start, and the first loads of its slots.
    return adapter;
  }

  // Gives each journal line of a service as its call followed by its arguments, such as
  // "LoadRewarded max-reward-a". The mark is a number of lines to skip, taken from Journal::Read
  // of the same service.
  static std::vector<std::string> CallsOf(std::string_view service, size_t mark = 0) {
    std::vector<std::string> calls;
    const ValueList lines = Journal::Read(service);
    // subspan must not start beyond the end, so a mark larger than the journal is cut to its size
    // and gives an empty list.
    for (const Value& line : std::span(lines).subspan(std::min(mark, lines.size()))) {
      std::string call = line["call"].ToString();
      for (const Value& arg : line["args"].AsList()) call += " " + arg.ToString();
      calls.push_back(call);
    }
    return calls;
  }

  // The hub's ad events since the mark, with their labels.
  static std::vector<std::string> AdEvents(std::string_view prefix, size_t mark) {
    std::vector<std::string> events;
    const std::vector<Args> tracks = Journal::Calls("ThinkingData", "Track");
    // Here the mark counts Track calls, as TrackMark gives it, not lines of the whole journal.
    for (const Args& args : std::span(tracks).subspan(std::min(mark, tracks.size()))) {
      const std::string name = args[0].ToString();
      if (!name.starts_with(prefix)) continue;
      const Value& label = args.at(1)["label"];
      // A label that is null or the word "empty" is left off, so an event reads
      // "s_ads_reward_hidden", while one with a placement reads "s_ads_reward_displayed
      // LevelCoin".
      events.push_back(name + (label.IsNull() || label == "empty" ? "" : " " + label.ToString()));
    }
    return events;
  }
  static size_t TrackMark() { return Journal::Calls("ThinkingData", "Track").size(); }

  // The last Firebase event of that name.
  static Value FirebaseEvent(std::string_view name) {
    Value last;
    for (const Args& args : Journal::Calls("Firebase", "LogEvent")) {
      // Goes through to the end and overwrites, so the latest event wins; if none has that name,
      // the default Value comes back.
      if (args[0] == name) last = args.at(1);
    }
    return last;
  }

  // One owner for the event listeners and the callbacks handed to the adapters.
  Object m_Owner;
  std::vector<std::string> m_Ecpms;
};

// --- AppLovin MAX ---

TEST_F(MediationTest, MaxStartsOnlyWithAKeyAndMakesAHandlerForEachOfItsSlotsOnce) {
  LaunchWithTable();
  ApplovinMaxConfig config;
  config.sdk_key = "";
  ApplovinMaxAdsAdapter refused;
  EXPECT_FALSE(refused.InitWithConfig(SDKConfig::S(), &config));
  config.sdk_key = kMaxKey;
  config.isEnable = false;
  EXPECT_FALSE(refused.InitWithConfig(SDKConfig::S(), &config));
  // Neither refusal may reach the SDK, not even to set a key.
  EXPECT_THAT(CallsOf("AppLovinMAX"), IsEmpty());

  const auto adapter = Start<ApplovinMaxAdsAdapter, ApplovinMaxConfig>(kMaxKey);
  EXPECT_TRUE(adapter->m_IsInitSuccess);
  const std::vector<std::string> calls = CallsOf("AppLovinMAX");
  // The list is exact and ordered: banner, interstitial, MRec, then rewarded, which isn't the
  // order of the table's rows. SetSdkKey stands without its argument, so the key itself doesn't
  // get into the journal.
  EXPECT_THAT(calls, ElementsAre("SetSdkKey", "Initialize", "CreateBanner max-banner bottom_center",
                                 "SetBannerBackgroundColor max-banner 1 1 1 0.2", "LoadInterstitial max-inter",
                                 "CreateMRec max-mrec bottom_center", "StartMRecAutoRefresh max-mrec",
                                 "LoadRewarded max-reward-a", "LoadRewarded max-reward-b"))
      << "no handler for the native slot, nor for TradPlus's";
  EXPECT_THAT(AdEvents("s_ads_", 0), Contains("s_ads_banner_fill"));
  EXPECT_THAT(AdEvents("s_ads_", 0), Contains("s_ads_MRec_fill"));

  // A second round over the same rows must find the handlers already made; the number of SDK calls
  // shows it.
  adapter->InitializeAds();
  Step(2);
  EXPECT_EQ(CallsOf("AppLovinMAX").size(), calls.size()) << "a second round makes no handler twice";
  // The native slot has no handler, yet this query answers true; IsRewardedAdReady answers false
  // for the same slot.
  EXPECT_TRUE(adapter->IsMRECReady("Native0"));
}

TEST_F(MediationTest, MaxRetriesAFailedLoadOfItsOwnUnitAfterTwoToSixtyFourSeconds) {
  // With this outcome every load fails, so the whole chain of retries runs without a show.
  LaunchWithTable(R"({"outcome": "no-fill"})");
  const auto adapter = Start<ApplovinMaxAdsAdapter, ApplovinMaxConfig>(kMaxKey);
  const auto loadTimes = [](const std::string& unit) {
    std::vector<int> times;
    for (const Value& line : Journal::Read("AppLovinMAX")) {
      if (line["call"] == "LoadRewarded" && line["args"].AsList().at(0) == unit) {
        // Times are rounded to whole seconds, so the small delay of a frame doesn't spoil the
        // differences taken below.
        times.push_back(static_cast<int>(std::lround(line["time"].As<double>())));
      }
    }
    return times;
  };
  const int start = loadTimes("max-reward-a").at(0);
  // The wait doubles from 2 and stops growing at 64. The seven waits add up to 190 seconds, and
  // the extra second lets the eighth load fail and be reported too.
  Wait(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
  std::vector<int> waits;
  const std::vector<int> times = loadTimes("max-reward-a");
  for (size_t i = 1; i < times.size(); ++i) waits.push_back(times[i] - times[i - 1]);
  EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 64)) << "first load at " << start;
  EXPECT_EQ(loadTimes("max-reward-b"), times) << "each unit keeps its own count";

  std::vector<Value> failures = Reports("s_ads_reward_load_failed");
  // Both rewarded units fail under the same event name, so the other one's reports are taken out
  // before counting. What remains must match the loads of this unit one to one, eight in all.
  std::erase_if(failures, [](const Value& failure) { return failure["ad_unitId"] != "max-reward-a"; });
  ASSERT_THAT(failures, SizeIs(times.size()));
  EXPECT_EQ(failures[0]["error_code"], "NoFill");
  EXPECT_EQ(failures[0]["network_error_code"], "204");
  EXPECT_EQ(failures[0]["type"], "2");
}

TEST_F(MediationTest, MaxCountsTheFailuresOfEachUnitApart) {
  LaunchWithTable();
  const auto adapter = Start<ApplovinMaxAdsAdapter, ApplovinMaxConfig>(kMaxKey);
  const size_t mark = Journal::Read("AppLovinMAX").size();
  // The notice is raised by hand on a unit that had loaded well, so this is its first failure and
  // the wait is 2 seconds: nothing at 1.9, one load at 2.1. The other rewarded unit must not load
  // along with it.
  AppLovinMax::S().rewarded.loadFailed("max-reward-a", {.code = -1009, .message = "offline"});
  Wait(1.9);
  EXPECT_THAT(CallsOf("AppLovinMAX", mark), IsEmpty());
  Wait(0.2);
  EXPECT_THAT(CallsOf("AppLovinMAX", mark), ElementsAre("LoadRewarded max-reward-a"));
  // The code -1009 is reported by name, as the no-fill case is in the test above.
  EXPECT_EQ(Reports("s_ads_reward_load_failed").back()["error_code"], "NoNetwork");
}

TEST_F(MediationTest, MaxShowsAVideoUnderEachOutcomeAndSendsTheEcpmBeforeTheCallback) {
  struct Case {
    const char* outcome;
    int paid, clicked, failed;
  };
  // A skipped video calls neither callback: it is no success, and it isn't a failure to show
  // either.
  for (const Case& c :
       {Case{"watched", 1, 0, 0}, Case{"clicked", 1, 1, 0}, Case{"skipped", 0, 0, 0}, Case{"show-fails", 0, 0, 1}}) {
    // Paid counts the whole list, so events of the case before would make ecpmsBeforePaying too
    // large.
    m_Ecpms.clear();
    LaunchWithTable(Format(R"({{"outcome": "{0}", "revenue": 0.0041}})", c.outcome));
    const auto adapter = Start<ApplovinMaxAdsAdapter, ApplovinMaxConfig>(kMaxKey);
    ASSERT_TRUE(adapter->IsRewardedAdReady("Reward0")) << c.outcome;
    // Taken after the first load, so the events compared below begin with the show and end with
    // the reload that follows it.
    const size_t mark = TrackMark();
    Answers answers;
    adapter->PlayAd("LevelCoin", Paid(answers), Failed(answers), "Reward0");
    // A failed show is over almost at once; the others need time to play, close and load the next
    // ad.
    Wait(c.failed ? 0.5 : 3.5);
    EXPECT_EQ(answers.paid, c.paid) << c.outcome;
    EXPECT_EQ(answers.clicked, c.clicked) << c.outcome;
    EXPECT_EQ(answers.failed, c.failed) << c.outcome;
    if (c.paid) {
      // The event carries the revenue times a thousand: 0.0041 becomes 4.1.
      EXPECT_THAT(m_Ecpms, ElementsAre("OnAdECPM 4.1")) << c.outcome;
      EXPECT_EQ(answers.ecpmsBeforePaying, 1) << c.outcome;
    }
    std::vector<std::string> expected;
    if (c.failed) {
      // After a failed show the next load is requested before the failure is tracked, and there is
      // no impression and no hidden event.
      expected = {"s_ads_reward_request", "s_ads_reward_displayed_failed", "s_ads_reward_fill"};
    } else {
      expected = {"s_ads_reward_displayed LevelCoin"};
      // The click comes between the display and the impression, and the reward between the
      // impression and the closing. Each show that took place ends with hidden, request and fill,
      // whether it paid or not.
      if (c.clicked) expected.push_back("s_ads_reward_displayed_click");
      expected.push_back("s_ads_reward_imp");
      if (c.paid) expected.push_back("s_ads_reward_received");
      for (const char* more : {"s_ads_reward_hidden", "s_ads_reward_request", "s_ads_reward_fill"}) {
        expected.push_back(more);
      }
    }
    std::vector<std::string> events = AdEvents("s_ads_reward", mark);
    std::erase(events, "w_ad_imp");
    EXPECT_EQ(events, expected) << c.outcome;
    EXPECT_TRUE(adapter->IsRewardedAdReady("Reward0")) << "reloaded after the show, " << c.outcome;
  }
}

TEST_F(MediationTest, MaxInterstitialCallsBackWithTheClickAfterItsEcpm) {
  LaunchWithTable(R"({"outcome": "clicked", "revenue": 0.002, "interstitial": true})");
  const auto adapter = Start<ApplovinMaxAdsAdapter, ApplovinMaxConfig>(kMaxKey);
  Answers answers;
  adapter->PlayInterAd("Win", Paid(answers), Failed(answers), "Inter0");
  Wait(1.5);
  EXPECT_EQ(answers.paid, 1);
  EXPECT_EQ(answers.clicked, 1);
  // An interstitial sends its own event in place of OnAdECPM, with the same factor: 0.002 becomes
  // 2.
  EXPECT_THAT(m_Ecpms, ElementsAre("OnInterAdECPM 2"));
  EXPECT_EQ(answers.ecpmsBeforePaying, 1);

  const Value impression = FirebaseEvent("w_ad_imp");
  // The values go out as text, and the type is the number that the table's Format column gives the
  // Inter0 row.
  EXPECT_EQ(impression["type"], "1");
  EXPECT_EQ(impression["ecpm"], "2");
  EXPECT_EQ(impression["m_ecpm"], "2");
  EXPECT_EQ(impression["sdk_name"], "5");
  EXPECT_EQ(impression["pid"], "max-inter") << "AppLovin's own fill names its unit";
  const std::vector<Value> revenue = Reports("appLovin_sdk_ad_revenue");
  ASSERT_THAT(revenue, SizeIs(1));
  // The revenue report keeps the sum as the SDK gave it, while the impression above carries it
  // times a thousand.
  EXPECT_EQ(revenue[0]["revenue"], "0.002");
  EXPECT_EQ(revenue[0]["adUnitId"], "max-inter");
}

TEST_F(MediationTest, MaxFillAndImpressionMapsNameThePlacementOfTheNetworkThatFilled) {
  LaunchWithTable();
  const auto adapter = Start<ApplovinMaxAdsAdapter, ApplovinMaxConfig>(kMaxKey);
  const Value fill = FirebaseEvent("w_ad_fill");
  EXPECT_EQ(fill["m_ecpm"], "4.1") << "0.0041 dollars read in whole digits";
  EXPECT_EQ(fill["sdk_name"], "5");

  // Ads shown during the start may have reported revenue already, so only the growth is checked.
  const size_t revenues = Reports("appLovin_sdk_ad_revenue").size();
  // An ad filled by another network than the adapter's own: its placement and its unit differ, so
  // the test can tell which of the two ends up as pid.
  const MaxAdInfo other{.adUnitIdentifier = "max-banner",
                        .adFormat = "BANNER",
                        .networkName = "Pangle",
                        .networkPlacement = "pangle-77",
                        .revenue = 0.5};
  // Both notices go to every listener of the banner format. The handler compares the unit, so the
  // first gives one impression and one revenue report, and the one for max-unknown gives neither.
  AppLovinMax::S().banner.revenuePaid("max-banner", other);
  AppLovinMax::S().banner.revenuePaid("max-unknown", other);
  const Value impression = FirebaseEvent("w_ad_imp");
  EXPECT_EQ(impression["type"], "0");
  // 0.5 times a thousand, by the same rule as 4.1 above.
  EXPECT_EQ(impression["ecpm"], "500");
  EXPECT_EQ(impression["pid"], "pangle-77");
  EXPECT_EQ(impression["m_sdk_name"], ADs::TransSdkName("pangle"));
  EXPECT_THAT(Reports("appLovin_sdk_ad_revenue"), SizeIs(revenues + 1)) << "another unit's revenue is not ours";
}

TEST_F(MediationTest, MaxTreatsASlotWithoutAHandlerAsNotReady) {
  LaunchWithTable();
  const auto adapter = Start<ApplovinMaxAdsAdapter, ApplovinMaxConfig>(kMaxKey);
  AppLovinMax::S().LoadRewarded("max-native");  // The SDK has an ad for the native slot's unit, which nobody loaded.
  Step(2);
  ASSERT_TRUE(AppLovinMax::S().IsRewardedReady("max-native"));
  EXPECT_FALSE(adapter->IsRewardedAdReady("Native0"));
  // One Answers serves both calls, so failed must reach 2: once for Native0, which has a row but
  // no handler, and once for Nowhere, which has no row at all. Only a missing row logs that there
  // is no ad unit.
  Answers answers;
  adapter->PlayAd("Tip", Paid(answers), Failed(answers), "Native0");
  adapter->PlayInterAd("Tip", Paid(answers), Failed(answers), "Nowhere");
  Step(2);
  EXPECT_TRUE(Shows("Sorry, the video is not ready yet."));
  // As long as a full show takes in the tests above, so a video started by mistake would have paid
  // by now.
  Wait(3.5);
  EXPECT_EQ(answers.failed, 2);
  EXPECT_EQ(answers.paid, 0);
  EXPECT_TRUE(Logged("[qd]:AppLovin : inter ad not ready."));
  EXPECT_TRUE(Logged("No ad unit for the interface Nowhere"));
}

// --- TradPlus ---

TEST_F(MediationTest, TradPlusLoadsEachOfItsSlotsOnceWithTheSettingsOfItsFormat) {
  LaunchWithTable();
  const auto adapter = Start<TradPlusAdsAdapter, TradPlusConfig>(kTradPlusKey);
  EXPECT_TRUE(adapter->m_IsInitSuccess);
  const std::vector<std::string> calls = CallsOf("TradPlus");
  // The start and four loads. The native row and the second TpReward row add none.
  ASSERT_THAT(calls, SizeIs(5)) << testing::PrintToString(calls);
  EXPECT_EQ(calls[0], "Init");
  EXPECT_THAT(calls, Contains("LoadBanner tp-banner plinth {position: bottom_center, x: 0, y: 0, width: 320, "
                              "height: 50, className: tp_native_banner_ad_unit, closeAutoShow: False, customMap: {}, "
                              "localParams: {}}"));
  // The MRec is loaded through the native call, with a box of 320 by 200 in place of the banner's
  // 320 by 50.
  EXPECT_THAT(calls, Contains("LoadNative tp-mrec {position: bottom_center, x: 0, y: 0, width: 320, height: 200, "
                              "className: , customMap: {}, localParams: {}}"));
  EXPECT_THAT(calls, Contains("LoadRewardVideo tp-reward")) << "of two rows of one slot, the first wins";
  EXPECT_THAT(calls, Contains("LoadInterstitial tp-inter"));
  EXPECT_THAT(AdEvents("s_ads_", 0), Contains("s_ads_mrec_fill_tp"));
  const Value fill = FirebaseEvent("w_ad_fill");
  EXPECT_EQ(fill["sdk_name"], ADs::TransSdkName("tradplus"));
  EXPECT_FALSE(adapter->IsMRECReady("TpNative")) << "a native row makes no handler";
  EXPECT_TRUE(adapter->IsMRECReady("TpMRec"));
}

TEST_F(MediationTest, TradPlusDeliversAShowAtThePollAfterItsNotice) {
  LaunchWithTable();
  // The handler is made directly from a row of its own, with no adapter and no table behind it, so
  // the notices can be called by hand and in any order.
  const TDAdConfig row{
      .adInterface = "Solo", .adType = AdType::RewardedVideo, .platformType = 2, .unitIDAndroid = "tp-solo"};
  const ValueMap info{{"tpAdUnitId", "tp-solo"}, {"ecpmPrecision", "exact"}, {"ecpmExact", "1.5"}};
  TradPlusRewardedAdsHandler handler;
  handler.InitializeRewardedAds(row);
  Step(2);

  Answers first, second;
  handler.SetCb("A", Paid(first), Failed(first));
  handler.SetCb("B", Paid(second), Failed(second));
  // Reward and show error both arrive before the next poll. A notice only leaves a mark; the poll
  // picks up the marks and calls one callback, the paid one, since both marks are set.
  handler.OnRewardVideoReward("tp-solo", info);
  handler.OnRewardVideoShowError("tp-solo", info, {});
  EXPECT_EQ(second.paid + second.failed, 0) << "nothing is delivered inside a notice";
  // Long enough for one poll to pass. Checks that expect a callback must wait at least this long
  // after the notice.
  Wait(0.06);
  EXPECT_EQ(second.paid, 1) << "a success beats a failure seen before the same poll";
  EXPECT_EQ(second.failed, 0);
  EXPECT_EQ(first.paid + first.failed, 0) << "a second SetCb drops the first pair";
  // TradPlus already gives its eCPM per thousand, so 1.5 goes out unchanged, unlike the revenue of
  // MAX. It comes from the text "1.5" in the map.
  EXPECT_THAT(m_Ecpms, ElementsAre("OnAdECPM 1.5"));

  // Closed without a reward: nobody is called, and the poll goes on.
  Answers third;
  handler.SetCb("C", Paid(third), Failed(third));
  handler.OnRewardVideoClosed("tp-solo", info);
  // Many polls pass here without a result, so the handler must neither give up nor call anyone.
  Wait(1);
  EXPECT_EQ(third.paid + third.failed, 0);
  // The unit in the notice differs from the handler's, so it leaves no mark; otherwise the pair of
  // C would be paid here.
  handler.OnRewardVideoReward("tp-other", {{"tpAdUnitId", "tp-other"}});
  Wait(0.1);
  EXPECT_EQ(third.paid, 0) << "another unit's notice";
  // Closing didn't drop the pair of C, so a later error for the right unit still reaches it.
  handler.OnRewardVideoShowError("tp-solo", info, {});
  Wait(0.06);
  EXPECT_EQ(third.failed, 1) << "still polling";
}

TEST_F(MediationTest, TradPlusReadsItsAdInformationWhateverForm) {
  // The fallback is a single-precision 0.2. Widened to double it isn't equal to the double 0.2, so
  // the expected value must be made the same way for an exact comparison.
  const double single = static_cast<double>(0.2f);
  struct Case {
    const char* json;
    double chosen;
  };
  // A number and a number in quotes are both read, with spaces and an exponent allowed: " 3e2 "
  // gives 300. A missing, null or unreadable value falls back to the single-precision 0.2, and so
  // does text that is no JSON object.
  for (const Case& c :
       {Case{R"({"ecpmPrecision": "exact", "ecpmExact": 1.5})", 1.5}, Case{R"({"ecpmPrecision": "exact"})", single},
        Case{R"({"ecpmPrecision": "estimated", "ecpmExact": "2.5"})", 2.5}, Case{R"({"ecpmExact": " 3e2 "})", 300},
        Case{R"({"ecpmExact": "lots"})", single}, Case{R"({"ecpmExact": null})", single}, Case{"[1, 2]", single},
        Case{"not json", single}}) {
    const std::optional<TradPlusAdInfo> info = TradPlusAdsAdapter::GetTradPlusAdInfo(c.json);
    ASSERT_TRUE(info) << c.json;
    EXPECT_EQ(info->ChosenEcpm(), c.chosen) << c.json;
    EXPECT_EQ(info->Ecpm, info->EcpmExact) << c.json;
  }
  // Empty text gives no information at all, unlike broken text, which gives an object with the
  // fallback.
  EXPECT_FALSE(TradPlusAdsAdapter::GetTradPlusAdInfo(""));
  // The form that takes a map returns its result directly, not an optional, and turns numbers into
  // text: 17 becomes "17".
  const TradPlusAdInfo numbers = TradPlusAdsAdapter::GetTradPlusAdInfo(
      ValueMap{{"tpAdUnitId", 17}, {"adSourceId", 4.5}, {"configBean", ValueMap{{"appId", "x"}}}});
  EXPECT_EQ(numbers.TpAdUnitId, "17");
  EXPECT_EQ(numbers.AdSourceId, "4.5");
  EXPECT_TRUE(numbers.ConfigBeanConfig);
  // A null field doesn't stop the others from being read.
  EXPECT_EQ(TradPlusAdsAdapter::GetConfigBean(R"({"unitId": "u", "appKey": null})")->UnitId, "u");
  EXPECT_FALSE(TradPlusAdsAdapter::GetConfigBean(""));
}

TEST_F(MediationTest, TradPlusPlaysThroughItsOwnThreadAndPaysOnce) {
  LaunchWithTable();
  const auto adapter = Start<TradPlusAdsAdapter, TradPlusConfig>(kTradPlusKey);
  ASSERT_TRUE(adapter->IsRewardedAdReady("TpReward"));
  // Leaves out the fill events of the start; the banner check further down uses the same mark.
  const size_t mark = TrackMark();
  Answers answers;
  adapter->PlayAd("LevelCoin", Paid(answers), Failed(answers), "TpReward");
  Wait(3.5);
  EXPECT_EQ(answers.paid, 1);
  EXPECT_EQ(answers.ecpmsBeforePaying, 1);
  EXPECT_THAT(m_Ecpms, ElementsAre("OnAdECPM 4.1"));
  // The impression comes before the display here, the other way round from MAX, and no request or
  // fill follows the closing.
  EXPECT_THAT(AdEvents("s_ads_reward", mark), ElementsAre("s_ads_reward_imp_tp", "s_ads_reward_displayed_tp LevelCoin",
                                                          "s_ads_reward_received_tp", "s_ads_reward_hidden_tp"));
  EXPECT_FALSE(adapter->IsRewardedAdReady("TpReward")) << "TradPlus handlers load once";
  const std::vector<Value> revenue = Reports("tradplus_sdk_ad_revenue");
  ASSERT_THAT(revenue, SizeIs(1));
  EXPECT_EQ(revenue[0]["revenue"], "0.0041");

  // The waits let the notices of showing and hiding pass through the poll before the events are
  // read.
  adapter->ShowBanner("TpBanner");
  Wait(0.1);
  adapter->HideBanner("TpBanner");
  Wait(0.1);
  EXPECT_THAT(AdEvents("s_ads_banner", mark),
              ElementsAre("s_ads_banner_imp_tp", "s_ads_banner_displayed_tp", "s_ads_banner_hidden_tp"));
  // The list isn't cleared after the video, so the banner's event is the second entry.
  EXPECT_THAT(m_Ecpms, ElementsAre("OnAdECPM 4.1", "OnAdECPM 4.1")) << "a closed banner sends its eCPM";

  // A fresh Answers, so these refusals don't mix with the paid show. One slot has no row, the
  // other has a native row without a handler; both must call failed once.
  Answers none;
  adapter->PlayInterAd("Win", Paid(none), Failed(none), "TpNowhere");
  adapter->PlayAd("Tip", Paid(none), Failed(none), "TpNative");
  Step(2);
  EXPECT_EQ(none.failed, 2);
  EXPECT_TRUE(Shows("Sorry, the video is not ready yet."));
}

// --- Both, as the settings switch them on ---

TEST_F(MediationTest, BothAdaptersSwitchedOnRegisterAndTheVideosStillPlayThroughTheBridge) {
  // Both adapters are switched on by settings here, not by Start. Format turns each doubled brace
  // into one, and {0} and {1} take the keys.
  Launch(Format(R"({{"SDKConfig": {{"adsConfig": {{
      "applovinMaxConfig": {{"isEnable": true, "sdk_key": "{0}"}},
      "tradPlusConfig": {{"isEnable": true, "sdk_key": "{1}"}}}}}}}})",
                kMaxKey, kTradPlusKey));
  // The rows are put in before time moves on, so the adapters find them when they load during the
  // two seconds that follow.
  TDAdConfigTable::Parse(std::string(kAdTable));
  Wait(2);
  EXPECT_TRUE(Logged("Success Register PlatformAdsAdapter:Tovane.ApplovinMaxAdsAdapter"));
  EXPECT_TRUE(Logged("Success Register PlatformAdsAdapter:Tovane.TradPlusAdsAdapter"));
  EXPECT_THAT(CallsOf("AppLovinMAX"), Contains("LoadRewarded max-reward-a"));
  EXPECT_THAT(CallsOf("TradPlus"), Contains("LoadRewardVideo tp-reward"));

  Answers answers;
  AdsMgr::S().PlayRewardAd("Test", Paid(answers), Failed(answers));
  Wait(4);
  EXPECT_EQ(answers.paid, 1);
  // Both adapters hold a loaded video by now, yet the manager sends the request to the bridge, and
  // only once.
  EXPECT_THAT(Journal::Calls("com.brindlecote.game.PtSourceLoader", "PlayRewardAd"), SizeIs(1));
  // The game is ended first, so whatever it still writes on its way out is searched as well.
  Quit();

  std::ifstream file(Scratch() / "journal.jsonl");
  const std::string journal{std::istreambuf_iterator<char>(file), {}};
  for (const char* key : {kMaxKey, kTradPlusKey}) {
    // The journal file is searched as raw text, so a key would be found in any field, and the log
    // is searched line by line.
    EXPECT_THAT(journal, Not(HasSubstr(key)));
    for (const std::string& line : LogLines()) EXPECT_THAT(line, Not(HasSubstr(key)));
  }
}

}  // namespace
}  // namespace Brindlecote::Game
