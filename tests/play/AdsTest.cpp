/*
 * Plays the game through rewarded videos and interstitials and checks what the caller hears, what
 * the player sees and what the journal records. Each test launches the game with JSON settings
 * that choose how ads end and which remote values apply, lets game time pass with Wait and then
 * reads the results. The journal carries over from one launch to the next, so a test that wants
 * just its latest steps takes Mark() first and reads from there. Callbacks count into an Answers
 * by reference, which therefore has to outlive the requests.
 */
#include <fstream>

#include "ads/AdsMgr.h"
#include "ads/TDAdConfigTable.h"
#include "platform/base/Format.h"
#include "platform/device/Device.h"
#include "platform/services/Inbox.h"
#include "platform/services/ads/PtSourceLoader.h"
#include "platform/storage/Journal.h"
#include "platform/storage/KeyValueStore.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "sdk/SDKConfig.h"
#include "sdk/analytics/EventParameters.h"
#include "tests/support/SnakeTest.h"
#include "tests/support/TestServers.h"

namespace Brindlecote::Game {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSubsetOf;
using testing::Not;
using testing::SizeIs;

constexpr char kJava[] = "com.brindlecote.game.PtSourceLoader";

class AdsTest : public SnakeTest {
 protected:
  // What one request for a video called back.
  struct Answers {
    // clicked rises only together with paid, because a click is told by the flag of the paying
    // callback.
    int paid = 0, clicked = 0, failed = 0, closed = 0;

    bool operator==(const Answers&) const = default;
    // GoogleTest uses this to print the four counts when a comparison fails.
    friend std::ostream& operator<<(std::ostream& out, const Answers& a) {
      return out << "paid " << a.paid << ", clicked " << a.clicked << ", failed " << a.failed << ", closed "
                 << a.closed;
    }
  };

  // Adds to the counts instead of setting them, so one Answers can follow several requests and a
  // callback that comes twice shows up as a 2.
  void AskForVideo(Answers& answers) {
    AdsMgr::S().PlayRewardAd(
        "Test", {&m_Owner, [&answers](bool isClick) { ++answers.paid, answers.clicked += isClick; }},
        {&m_Owner, [&answers] { ++answers.failed; }}, "Reward0", {&m_Owner, [&answers] { ++answers.closed; }});
  }

  // How far the journal has come. It outlasts a restart.
  static size_t Mark() { return Journal::Read().size(); }

  // The ad layer's share of the journal since the mark: the bridge's calls to its Java side ("Java PlayRewardAd"),
  // the ad events with their labels ("s_ads_reward_click GuideTip") and Firebase's with their formats ("w_ad_fill 2").
  static std::vector<std::string> AdSteps(size_t mark) {
    // The steps of the three services stay in the order in which the journal holds them, so a test
    // can check the order across services too.
    std::vector<std::string> steps;
    const ValueList lines = Journal::Read();
    // The mark must not lie past the end of the journal, since subspan does not check it. The
    // lines are kept in a local because the span only refers to them.
    for (const Value& line : std::span(lines).subspan(mark)) {
      const std::string service = line["service"].ToString(), call = line["call"].ToString();
      const Args& args = line["args"].AsList();
      if (service == kJava) {
        steps.push_back("Java " + call);
      } else if (service == "ThinkingData" && call == "Track" && args[0].ToString().starts_with("s_ads_")) {
        // The label "empty" stands for no label and is dropped, so such an event is listed by its
        // bare name, as in "s_ads_reward_received".
        const Value& label = args.at(1)["label"];
        steps.push_back(args[0].ToString() + (label == "empty" ? "" : " " + label.ToString()));
      } else if (service == "Firebase" && call == "LogEvent" && args[0].ToString().starts_with("w_ad_")) {
        steps.push_back(Format("{0} {1}", args[0], args.at(1)["type"]));
      }
    }
    return steps;
  }

  // Gives only the arguments of the matching calls, oldest first, and an empty list if there are
  // none.
  static std::vector<Args> CallsSince(size_t mark, std::string_view service, std::string_view call) {
    std::vector<Args> calls;
    const ValueList lines = Journal::Read();
    for (const Value& line : std::span(lines).subspan(mark)) {
      if (line["service"] == service && line["call"] == call) calls.push_back(line["args"].AsList());
    }
    return calls;
  }

  // When the bridge's Java side was asked to do that.
  static std::vector<double> TimesOf(std::string_view call) {
    // Reads the whole journal without a mark, so calls from earlier launches in the same test are
    // included.
    std::vector<double> times;
    for (const Value& line : Journal::Read(kJava)) {
      if (line["call"] == call) times.push_back(line["time"].As<double>());
    }
    return times;
  }

  // Compares whole steps, so an event that has a label must be given with it, as in
  // "s_ads_reward_success Test".
  static bool Reported(std::string_view event, size_t mark = 0) { return std::ranges::count(AdSteps(mark), event) > 0; }

  Object m_Owner;
};

// A skipped video closes without paying or failing, a missing fill both fails and closes, and a
// video that fails to show reports no close at all.
TEST_F(AdsTest, OnlyAWatchedVideoPays) {
  struct Case {
    const char* outcome;
    Answers answers;
  };
  for (const auto& [outcome, expected] : {
           Case{"watched", {.paid = 1, .closed = 1}},
           Case{"clicked", {.paid = 1, .clicked = 1, .closed = 1}},
           Case{"skipped", {.closed = 1}},
           Case{"no-fill", {.failed = 1, .closed = 1}},
           Case{"show-fails", {.failed = 1}},
       }) {
    // Format takes doubled braces as literal ones, so only {0} is filled in. With c_free_tip at 0
    // the hint button further down leads to the video panel and not to a free hint.
    Launch(Format(R"({{"ads": {{"outcome": "{0}"}}, "remote": {{"c_free_tip": 0}}}})", outcome));
    Wait(1);
    // Taken anew for each outcome, because the success that "watched" left in the journal would
    // otherwise count for "skipped" as well.
    const size_t mark = Mark();
    Answers answers;
    AskForVideo(answers);
    Wait(0.5);
    // outcome is a plain character pointer, and the string_view makes this a comparison of the
    // text and not of addresses.
    EXPECT_EQ(Shows("Sorry, the video is not ready yet."), outcome == std::string_view("no-fill")) << outcome;
    Wait(3.5);
    EXPECT_EQ(answers, expected) << outcome;
    EXPECT_EQ(Reported("s_ads_reward_success Test", mark), expected.paid > 0) << outcome;
    EXPECT_FALSE(PtSourceLoader::IsShowingAd()) << outcome;

    // So does a hint's.
    Play({"o@.", "###"}, "R", 4);
    // This request comes from the hint panel's own button and not from AskForVideo, so the level's
    // hint state shows whether the reward arrived.
    Do({"tap GameAdventurePanel/BtnTip", "wait 3", "tap GetGuidePanel/BtnGetAd", "wait 4"});
    EXPECT_EQ(Level().isShowTishi(), expected.paid > 0) << outcome;
  }
}

TEST_F(AdsTest, TheCardCoversTheGameAndCountsDownUntilItClosesByItself) {
  for (const bool isVideo : {true, false}) {
    // This gate setting lets an interstitial at level 4 through right after the launch.
    Launch(R"({"ads": {"interstitial": true}, "remote": {"intervideo_config": "-1|0|-1|-1"}})");
    Play({"o@...", "#####"});
    Answers answers;
    // Only a video has callbacks to count here. The 4 is the level that the gate looks at.
    isVideo ? AskForVideo(answers) : AdsMgr::S().PlayInterAd("Test", {}, 4);
    std::vector<std::string> countdown;
    for (int frames = 0; PtSourceLoader::IsShowingAd(); ++frames) {
      // At 60 frames a second this samples twice a second, at frames 15, 45, 75 and so on, which
      // keeps clear of the frames where the number changes.
      if (frames % 30 == 15) countdown.push_back(TextOf("AdCard/Countdown"));
      // One try while the card is up: the tap must be refused with an error, and the key press
      // must have no effect on the level.
      if (frames == 15) {
        EXPECT_THAT(Try("tap GameAdventurePanel/BtnTip")["error"].ToString(), HasSubstr("covered by AdCard"));
        Do("key right");
      }
      Step();
    }
    // Six samples make a card of 180 frames or 3 seconds, and two samples make one of 60 frames or
    // 1 second.
    EXPECT_THAT(countdown, isVideo ? ElementsAreArray({"3", "3", "2", "2", "1", "1"}) : ElementsAreArray({"1", "1"}));
    EXPECT_EQ(Picture()[0], "o@...") << isVideo;
    // The same key works once the card is gone, so it was the card that held back the first press
    // and not the level.
    Do("key right");
    Wait(0.5);
    EXPECT_EQ(Picture()[0], ".o@..") << isVideo;
  }
}

TEST_F(AdsTest, ARewardThatComesTwiceOrAfterTheClosePaysOnce) {
  Launch(R"({"ads": {"outcome": "skipped"}})");
  Wait(1);
  Answers answers;
  AskForVideo(answers);
  // A skipped video is closed within these 2 seconds, so the rewards sent below come after the
  // close.
  Wait(2);
  EXPECT_EQ(answers, (Answers{.closed = 1}));

  // The first late reward still pays for the skipped video, and the second finds nothing left to
  // pay.
  for (int i = 0; i < 2; ++i) Inbox::Send("IronSourceMgr", "ReardedVideoOnAdRewardedEvent", R"({"revenue": 0.01})");
  Wait(0.1);
  EXPECT_EQ(answers, (Answers{.paid = 1, .closed = 1}));

  AskForVideo(answers);
  Wait(2);
  // The ad info does not decide about the payment: an empty object and a text that is no JSON
  // together pay exactly once for the second video.
  for (const char* text : {"{}", "not json"}) Inbox::Send("IronSourceMgr", "ReardedVideoOnAdRewardedEvent", text);
  Wait(0.1);
  EXPECT_EQ(answers, (Answers{.paid = 2, .closed = 2}));
}

TEST_F(AdsTest, WhatTheJavaSideOrTheStoreLeavesOutCountsAsEmpty) {
  Launch();
  Wait(1);
  // A stored time that does not read as one must not hold back the report of the click, which is
  // checked below.
  KeyValueStore::SetString("reward_event_time_Test", "soon");
  Answers answers;
  AskForVideo(answers);
  Wait(4);
  EXPECT_EQ(answers, (Answers{.paid = 1, .closed = 1}));
  EXPECT_TRUE(Reported("s_ads_reward_click Test"));

  // No error record came before this failure, and its ad info is no JSON.
  Inbox::Send("IronSourceMgr", "ReardedVideoOnAdShowFailedEvent", "oops");
  Wait(0.1);
  // The video has already paid and closed, yet the failure still reaches the callback of that
  // request.
  EXPECT_EQ(answers.failed, 1);
  // What is missing is reported as an empty text, or as "0" for the two codes, so the event keeps
  // all its fields.
  const ValueMap reported{{"type", "2"},       {"ad_unitId", ""},           {"network_name", ""},
                          {"error_code", "0"}, {"network_error_code", "0"}, {"network_error_msg", ""}};
  EXPECT_THAT(Journal::Calls("ThinkingData", "Track"),
              testing::Contains(Args{"s_ads_reward_displayed_failed",
                                     EventParameters::Merged({{"open_udid", "not_set"}}, reported)}));
}

TEST_F(AdsTest, ThePlayersRequestIsCountedOnceInFiveSecondsForEachPlacement) {
  Launch(R"({"ads": {"outcome": "no-fill"}})");
  Wait(1);
  const size_t mark = Mark();
  Answers answers;
  for (const double pause : {0.0, 2.0, 2.5}) {
    Wait(pause);
    AskForVideo(answers);
  }
  // A second placement keeps its own count, so this click is reported although "Test" has just
  // asked. No callbacks are given.
  AdsMgr::S().PlayRewardAd("Other", {});
  const std::vector<std::string> steps = AdSteps(mark);
  EXPECT_EQ(std::ranges::count(steps, "s_ads_reward_click Test"), 2);
  EXPECT_EQ(std::ranges::count(steps, "s_ads_reward_click Other"), 1);
  // The limit applies to the report alone: each of the three requests is still answered with a
  // failure and a close.
  EXPECT_EQ(answers, (Answers{.failed = 3, .closed = 3}));

  // From the fifteenth miss in a row on, the player is asked to look at the network.
  for (int misses = 5; misses <= 16; ++misses) {
    Wait(3);
    AskForVideo(answers);
    Wait(0.5);
    EXPECT_EQ(Shows("Sorry, the video is not ready yet. Please check your network."), misses >= 15) << misses;
    EXPECT_EQ(Shows("Sorry, the video is not ready yet. Please try again later."), misses < 15) << misses;
  }
}

// With the shipped thresholds every language counts toward "id=32|...": a video of 12.5 is a third of the way, and one
// that reports no revenue counts nothing.
TEST_F(AdsTest, TheDaysThirdVideoReachesTheFirstRevenueMilestone) {
  // The ecpm is the revenue times 1000: 0.0125 gives 12.5. Two videos make 25, which is below 32,
  // and the third makes 37.5, which is past it.
  for (const auto& [revenue, ecpm] : {std::pair{"0.0125", "12.5"}, {"null", "0"}}) {
    // Taken before the launch, so that the fills of the first loads are included and the previous
    // case's events are not.
    const size_t mark = Mark();
    Launch(Format(R"({{"ads": {{"revenue": {0}}}}})", revenue));
    Wait(1);
    const auto milestones = [mark] { return CallsSince(mark, "AppsFlyer", "SendEvent"); };
    Answers answers;
    for (int video = 1; video <= 3; ++video) {
      // Checked before each video, the third included, so the milestone can come from nothing but
      // the third.
      EXPECT_THAT(milestones(), IsEmpty()) << video;
      AskForVideo(answers);
      Wait(4);
    }
    EXPECT_EQ(answers.paid, 3);
    const bool isPaid = ecpm != std::string_view("0");
    EXPECT_THAT(milestones(), SizeIs(isPaid ? 1 : 0)) << revenue;
    if (isPaid) {
      EXPECT_THAT(milestones(), ElementsAre(Args{"AdLTV_OneDay_Top50Percent", ValueMap{}}));
      // The value sent is the threshold of 32 and not the 37.5 that was reached.
      EXPECT_THAT(CallsSince(mark, "Firebase", "LogEvent"),
                  testing::Contains(Args{"AdLTV_OneDay_Top50Percent", ValueMap{{"value", 32.0}, {"currency", "USD"}}}));
    }
    EXPECT_THAT(
        CallsSince(mark, "Firebase", "LogEvent"),
        testing::Contains(Args{
            "w_ad_fill",
            ValueMap{{"type", "2"}, {"m_ecpm", ecpm}, {"sdk_name", "8"}, {"m_sdk_name", "8"}, {"m_pid", "local-4"}}}))
        << revenue;
  }
}

TEST_F(AdsTest, TheJournalFollowsAVideoAndAnInterstitialStepByStep) {
  Launch(R"({"ads": {"outcome": "clicked", "interstitial": true}, "remote": {"c_free_tip": 0}})");
  Play({"o@.", "###"}, "R", 5);
  Do({"tap GameAdventurePanel/BtnTip", "wait 3"});
  // The panel is already open here, so the steps begin with the tap that asks for the video.
  const size_t asked = Mark();
  Do({"tap GetGuidePanel/BtnGetAd", "wait 4"});
  // Readiness is asked for twice, once for the ready event and once right before playing. The next
  // video is loaded only after this one is hidden, and its request is reported before its fill.
  EXPECT_THAT(AdSteps(asked),
              ElementsAre("s_ads_reward_click GuideTip", "Java IsRewardedAdReady", "s_ads_reward_ready GuideTip",
                          "Java IsRewardedAdReady", "Java PlayRewardAd", "s_ads_reward_displayed",
                          "s_ads_reward_displayed_click", "s_ads_reward_success GuideTip", "s_ads_reward_received",
                          "s_ads_reward_hidden", "Java LoadRewardAd", "w_ad_request 2", "s_ads_reward_request",
                          "w_ad_fill 2", "s_ads_reward_fill"));
  EXPECT_TRUE(Level().isShowTishi());

  // A first win plays an interstitial a second later, once the gate's 22 s since the start have passed.
  Wait(22);
  // The level stands one move before its win, so the mark can be set right before the move that
  // triggers the ad.
  Play({"o@E", "###"}, "", 9);
  const size_t won = Mark();
  Move("R");
  Wait(3.5);
  // Unlike a video, an interstitial has its successor loaded before the hidden event is reported,
  // so that event falls between the request and the fill.
  EXPECT_THAT(AdSteps(won), ElementsAre("s_ads_inter_cilck Win", "Java IsInterAdReady", "s_ads_inter_ready Win",
                                        "Java IsInterAdReady", "Java PlayInterAd", "s_ads_inter_displayed",
                                        "s_ads_inter_displayed_click", "s_ads_inter_success Win",
                                        "Java LoadInterstitial", "w_ad_request 1", "s_ads_inter_request",
                                        "s_ads_inter_hidden", "w_ad_fill 1", "s_ads_inter_fill"));
  EXPECT_TRUE(IsOpen(UIID::WinPanel));
}

// As on a phone with no ad network, an interstitial finds no fill unless the settings ask for one: the player sees only
// the videos that they choose, and each of those still shows its card and pays.
TEST_F(AdsTest, ASessionOfTenLevelsShowsOnlyTheVideosThatThePlayerAsksFor) {
  // The session without interstitials has to come first: TimesOf reads the whole journal, and
  // calls left by the other session would break its check for none.
  for (const bool asked : {false, true}) {
    Launch(Format(R"({{"ads": {{"interstitial": {0}}}, "remote": {{"c_free_tip": 0}}}})", asked ? "true" : "false"));
    int cards = 0;
    // The sessions play levels 4 to 13 and 24 to 33, so the second wins no level that the first
    // has already won.
    const int first = asked ? 24 : 4;
    for (int level = first; level < first + 10; ++level) {
      Play({"o@..E", "#####"}, "RRR", level);
      Wait(23);  // Past the gate's wait since the start or the last ad.
      Move("RRR");
      // Steps through 5 seconds frame by frame and counts the frames with a card, not the cards,
      // so only zero or more than zero means anything.
      for (int frame = 0; frame < 5 * 60; ++frame, Step()) cards += PtSourceLoader::IsShowingAd();
      ASSERT_TRUE(IsOpen(UIID::WinPanel)) << level;
      Do({"tap WinPanel/BtnSkip", "wait 3"});
    }
    EXPECT_EQ(cards > 0, asked);
    EXPECT_EQ(TimesOf("PlayInterAd").empty(), !asked);
  }

  // Still runs in the second session, where interstitials are on and no hint is free, and on
  // levels that neither session has played.
  for (int level = 40; level < 43; ++level) {
    Play({"o@..E", "#####"}, "RRR", level);
    Do({"tap GameAdventurePanel/BtnTip", "wait 3", "tap GetGuidePanel/BtnGetAd"});
    EXPECT_TRUE(PtSourceLoader::IsShowingAd()) << level;
    Wait(4);
    EXPECT_TRUE(Level().isShowTishi()) << level;
  }
}

// With "3|30|10|60", levels above 3 pass after 30 seconds and levels above 10 only after 60.
// Levels 1 and 3 are never let through, and -1 passes at any time.
TEST_F(AdsTest, TheGateHoldsBackInterstitialsByLevelAndTime) {
  Launch(R"({"ads": {"interstitial": true}, "remote": {"intervideo_config": "3|30|10|60"}})");
  Wait(1);
  AdsMgr& ads = AdsMgr::S();
  const auto allowed = [&] {
    std::vector<int> levels;
    // The list has values on both sides of each bound: 3 and 4 for the first, 10 and 11 for the
    // second.
    for (const int level : {-1, 1, 3, 4, 10, 11, 150}) {
      if (ads.IsTimeShowAble(level)) levels.push_back(level);
    }
    return levels;
  };
  EXPECT_THAT(allowed(), ElementsAre(-1));
  // Waits until a fixed time since the start, whatever the launch has used up: 29 seconds here,
  // then 30.05 and 60.05, each just beside a bound.
  Wait(29 - Clock::RealTime());
  EXPECT_THAT(allowed(), ElementsAre(-1));
  Wait(1.05);
  EXPECT_THAT(allowed(), ElementsAre(-1, 4, 10));
  Wait(30);
  EXPECT_THAT(allowed(), ElementsAre(-1, 4, 10, 11, 150));

  // A closed interstitial and a paid video each start the wait afresh from their close.
  for (const bool isVideo : {false, true}) {
    Answers answers;
    // The close is worked out beforehand from the length of the card, 3 seconds for a video and 1
    // for an interstitial. The waits below are measured from it.
    const double closed = Clock::RealTime() + (isVideo ? 3 : 1);
    isVideo ? AskForVideo(answers) : ads.PlayInterAd("Test", {}, 4);
    // At 28.5 seconds after the close both waits still run. At 30.5 the first is over, and at 60.5
    // the second is too.
    Wait(closed + 28.5 - Clock::RealTime());
    EXPECT_FALSE(PtSourceLoader::IsShowingAd());
    EXPECT_THAT(allowed(), ElementsAre(-1)) << isVideo;
    Wait(closed + 30.5 - Clock::RealTime());
    EXPECT_THAT(allowed(), ElementsAre(-1, 4, 10)) << isVideo;
    Wait(closed + 60.5 - Clock::RealTime());
    EXPECT_THAT(allowed(), ElementsAre(-1, 4, 10, 11, 150)) << isVideo;
  }
  const size_t mark = Mark();
  ads.PlayInterAd("Test", {}, 2);
  // Level 2 is not above 3, so the request ends at the gate with this one event and the Java side
  // is not asked at all.
  EXPECT_THAT(AdSteps(mark), ElementsAre("s_ads_in_remote_cd Test"));
}

TEST_F(AdsTest, ADownloadedAdTableRebuildsTheGroupsAndEachUnitKeepsItsEcpm) {
  // Guards the table, which the test writes while the server's handler may be reading it.
  std::mutex lock;
  std::string table;  // None while it is empty.
  const ScriptedServer cloud([&](const HttpServer::Request& request) {
    const std::lock_guard held(lock);
    EXPECT_EQ(request.path, "/com.brindlecote.game/config/ad_config.txt");
    // An empty table is answered with 404, which is how the test makes the download fail.
    return table.empty() ? HttpServer::Reply{404, ""} : HttpServer::Reply{200, table};
  });
  const auto serve = [&](std::string_view rows) {
    const std::lock_guard held(lock);
    // Three header rows come before the data: titles, types and the column names.
    constexpr char kHead[] =
        "Slot\tFormat\tPlatform\tGroup\tAndroid unit\tiOS unit\nstring\tint\tint\tint\tstring\tstring\n"
        "AdInterface\tAdType\tPlatformType\tGroup\tUnitIDAndroid\tUnitIDIos\n";
    table = rows.empty() ? "" : kHead + std::string(rows);
  };
  const auto groups = [] {
    std::vector<std::string> entries;
    for (const auto& [group, infos] : AdsMgr::S().dicAdsGroup()) {
      for (const AdsGroupInfo& info : infos)
        entries.push_back(Format("{0} {1} {2} {3}", group, info.inter, info.unitId, info.ecpm));
    }
    return entries;
  };
  const auto download = [&] {
    TDAdConfigTable::GetAdMetaData();
    Wait(1);
  };

  Launch(Format(R"({{"SDKConfig": {{"adsConfig": {{"isRemote": true}}}}, "services": {{"address": "{0}"}}}})",
                cloud.Address().ToString()));
  Wait(1);
  serve("Reward0\t2\t1\t1\tunit-a\t\nInter0\t1\t1\t1\tunit-b\t\nReward1\t2\t2\t2\tunit-a\t\n");
  download();
  EXPECT_THAT(groups(), ElementsAre("1 Reward0 unit-a 0", "1 Inter0 unit-b 0", "2 Reward1 unit-a 0"));
  // The ecpm belongs to the unit, so both entries with unit-a take the 12.5 although they are in
  // different groups.
  AdsMgr::S().UpdateGroupData("unit-a", 12.5);
  EXPECT_THAT(groups(), ElementsAre("1 Reward0 unit-a 12.5", "1 Inter0 unit-b 0", "2 Reward1 unit-a 12.5"));

  // The new table drops group 2 and replaces unit-b. unit-a keeps its 12.5 through the rebuild,
  // while the new unit-c starts at 0.
  serve("Reward0\t2\t1\t1\tunit-a\t\nInter0\t1\t1\t1\tunit-c\t\n");
  download();
  EXPECT_THAT(groups(), ElementsAre("1 Reward0 unit-a 12.5", "1 Inter0 unit-c 0"));

  // A failed download leaves the groups as they were and only writes a line to the log.
  serve("");
  download();
  EXPECT_THAT(groups(), ElementsAre("1 Reward0 unit-a 12.5", "1 Inter0 unit-c 0"));
  EXPECT_TRUE(Logged("No remote adconfig"));
}

TEST_F(AdsTest, AFailedLoadIsRetriedAfterTwiceTheWaitUpTo64Seconds) {
  Launch(R"({"ads": {"outcome": "no-fill"}})");
  // The first load and eight retries fit in here: the waits of 2, 4, 8, 16, 32 and three times 64
  // add up to 254 seconds, and the next retry would come at about 318.
  Wait(260);
  for (const char* load : {"LoadRewardAd", "LoadInterstitial"}) {
    const std::vector<double> times = TimesOf(load);
    ASSERT_THAT(times, SizeIs(9)) << load;
    std::vector<double> waits;
    // Rounded because a retry starts on a frame and not exactly when its wait ends.
    for (size_t i = 1; i < times.size(); ++i) waits.push_back(std::round(times[i] - times[i - 1]));
    EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16, 32, 64, 64, 64)) << load;
  }
  EXPECT_THAT(TimesOf("LoadBanner"), SizeIs(1));

  // A fill cancels the pending retry, and the next failure waits 2 s again.
  const size_t loads = TimesOf("LoadRewardAd").size();
  Inbox::Send("IronSourceMgr", "ReardedVideoOnAdAvailable", "{}");
  Wait(0.1);
  Inbox::Send("IronSourceMgr", "ReardedVideoOnAdUnavailable");
  // No load after 1.8 seconds and one more after 2.1 pin the wait to 2 seconds. Had the fill not
  // reset it, it would still be 64.
  Wait(1.8);
  EXPECT_THAT(TimesOf("LoadRewardAd"), SizeIs(loads));
  Wait(0.3);
  EXPECT_THAT(TimesOf("LoadRewardAd"), SizeIs(loads + 1));
}

TEST_F(AdsTest, ALaunchOfflineStartsTheServicesOnceTheNetworkIsBack) {
  Launch();
  // Comes before any game time has passed, so the services find no network at their start.
  Do("network off");
  Wait(3);
  EXPECT_TRUE(IsOpen(UIID::OfflinePanel));
  EXPECT_THAT(Journal::Calls("Permissions", "Request"), SizeIs(1));
  EXPECT_THAT(Journal::Read("Firebase"), IsEmpty());
  EXPECT_THAT(Journal::Read("ThinkingData"), IsEmpty());
  EXPECT_THAT(Journal::Read(kJava), IsEmpty());
  Answers answers;
  AskForVideo(answers);
  // Checked without a wait: offline, the request fails and closes at once.
  EXPECT_EQ(answers, (Answers{.failed = 1, .closed = 1}));

  // The waits add up to 25 seconds here, then 29.9 and 30.4, so the services must start with the
  // look at 30 seconds and not before.
  Wait(22);
  Do("network on");
  Wait(4.9);
  EXPECT_THAT(Journal::Read("Firebase"), IsEmpty()) << "the network is looked for every 10 s";
  Wait(0.5);
  EXPECT_FALSE(IsOpen(UIID::OfflinePanel));
  EXPECT_THAT(Journal::Calls("Permissions", "Request"), SizeIs(2));
  EXPECT_THAT(Journal::Calls("Firebase", "Fetch"), SizeIs(1));
  EXPECT_THAT(Journal::Calls("ThinkingData", "Start"), SizeIs(1));
  EXPECT_THAT(TimesOf("LoadRewardAd"), SizeIs(1));
  AskForVideo(answers);
  Wait(4);
  // The failure from the offline request is still in the counts; the new video adds one payment
  // and one close.
  EXPECT_EQ(answers, (Answers{.paid = 1, .failed = 1, .closed = 2}));
}

TEST_F(AdsTest, ARemoteFreeTipSetsTheDaysFreeHints) {
  for (const int freeTips : {0, 2}) {
    Launch(Format(R"({{"remote": {{"c_free_tip": {0}}}}})", freeTips));
    Wait(1);
    // With two free hints, levels 4 and 5 show theirs at once and level 6 opens the video panel;
    // with none, level 4 does. The last tap leaves that panel open for the steps below.
    for (int level = 4; level <= 4 + freeTips; ++level) {
      Play({"o@.", "###"}, "R", level);
      Do("tap GameAdventurePanel/BtnTip");
      EXPECT_EQ(Level().isShowTishi(), level < 4 + freeTips) << freeTips << " free, level " << level;
    }
    EXPECT_EQ(Player().curUseFreeTipNum, freeTips);
    EXPECT_TRUE(IsOpen(UIID::GetGuidePanel)) << freeTips;
    Do({"wait 3", "tap GetGuidePanel/BtnGetAd", "wait 4"});
    EXPECT_TRUE(Level().isShowTishi()) << freeTips;
  }
}

TEST_F(AdsTest, NoKeyOrTokenReachesTheJournalOrTheLog) {
  // Each text is distinctive, so a plain search finds it wherever it is written.
  const std::vector<std::string> secrets{"Secret0000000000000001", "secret-ta-app", "secret-adjust-token",
                                         "secret-af-key",          "secret-td-app", "secret-rangers-app",
                                         "secret-max-key",         "secret-tp-key"};
  Launch(Format(R"({{"SDKConfig": {{
      "dataAnalysisConfig": {{
        "larchkitConfig": {{"afAppKey": "{0}"}}, "thinkingDataConfig": {{"appId": "{1}"}},
        "adjustConfig": {{"appToken": "{2}"}}, "appsflyerConfig": {{"appKey": "{3}"}},
        "talkingDataConfig": {{"appId": "{4}"}}, "rangersConfig": {{"appId": "{5}"}}}},
      "adsConfig": {{"applovinMaxConfig": {{"sdk_key": "{6}"}}, "tradPlusConfig": {{"sdk_key": "{7}"}}}}}}}})",
                secrets[0], secrets[1], secrets[2], secrets[3], secrets[4], secrets[5], secrets[6], secrets[7]));
  Wait(1);
  Answers answers;
  AskForVideo(answers);
  Wait(20);
  EXPECT_EQ(answers.paid, 1);
  // Shows that events were really sent with these settings; a silent service would pass the search
  // below without proving anything.
  EXPECT_THAT(Journal::Calls("ThinkingData", "Track"), testing::Contains(testing::Contains(Value("AppStart"))));
  // The journal file is read only after the game has quit.
  Quit();

  std::ifstream file(Scratch() / "journal.jsonl");
  const std::string journal{std::istreambuf_iterator<char>(file), {}};
  // Stops here if the file could not be read or lacks the video, because an empty text would pass
  // each search below.
  ASSERT_THAT(journal, HasSubstr("PlayRewardAd"));
  for (const std::string& secret : secrets) {
    EXPECT_THAT(journal, Not(HasSubstr(secret)));
    for (const std::string& line : LogLines()) EXPECT_THAT(line, Not(HasSubstr(secret)));
  }
}

// Launches with the shipped settings. Ads as a whole are on, so it is the adapters' own switches
// that keep them out of the log and the journal.
TEST_F(AdsTest, TheTwoMediationAdaptersShipSwitchedOff) {
  Launch();
  Wait(1);
  const AdsConfig& ads = SDKConfig::S().adsConfig;
  EXPECT_TRUE(ads.isEnable);
  EXPECT_FALSE(ads.applovinMaxConfig.isEnable);
  EXPECT_FALSE(ads.tradPlusConfig.isEnable);
  EXPECT_FALSE(Logged("PlatformAds"));
  EXPECT_THAT(Journal::Read("AppLovinMAX"), IsEmpty());
  EXPECT_THAT(Journal::Read("TradPlus"), IsEmpty());
}

}  // namespace
}  // namespace Brindlecote::Game
