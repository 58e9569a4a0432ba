/*
 * Checks sharing, the rating prompt, random texts, score reports, review requests and the drawing
 * of QR codes. SocialMgr is a shared instance, and its tests move the clock with Pass or Wait and
 * send focus events to steer it. Tables are parsed from text inside the tests, so the expected
 * values stand next to their rows. Platform calls are read back from the journal, and Count adds
 * up events in m_Events.
 */
#include "core/events/EngineEventID.h"
#include "core/events/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/services/GameCenter.h"
#include "platform/storage/Journal.h"
#include "platform/widgets/Image.h"
#include "res/language/I18Mgr.h"
#include "sdk/SDKConfig.h"
#include "sdk/SDKEventID.h"
#include "social/Social.h"
#include "social/SocialMgr.h"
#include "social/TDSocialAdapterTable.h"
#include "social/adapters/SocialAdapters.h"
#include "social/rating/RateMgr.h"
#include "social/sharing/QRCodeHelper.h"
#include "social/sharing/TDShareProbTable.h"
#include "tests/ui/UITest.h"

namespace Tovane {
namespace {

using testing::ElementsAre;

class SocialTest : public UITest {
 protected:
  static SocialMgr& Social() { return SocialMgr::S(); }
  static void Pass(double seconds) { Clock::Advance(seconds); }
  static void Focus(bool focused) { EventSystem::S().Send(EngineEventID::OnApplicationFocusChange, {focused}); }
  static void UseRows(const std::string& rows) {
    // The three heading lines come first, so the rows begin on the fourth, with tabs between their
    // cells.
    TDSocialAdapterTable::Parse("\t\t\nstring\tstring\tstring\nId\tParam1\tParam2\n" + rows);
  }

  void Count(const IntKey& event) {
    EventSystem::S().Register(event, {kNoOwner, [this] { ++m_Events; }});
  }

  int m_Events = 0;
};

TEST_F(SocialTest, ATextIsSharedAndCountedEvenBeforeInit) {
  Count(EngineEventID::OnShare2Social);
  Social().ShareTextWithURL("Title", "Look", "https://example.org");
  EXPECT_EQ(Input::Clipboard(), "Look\nhttps://example.org");
  Step(2);
  EXPECT_THAT(Shown(), ElementsAre("FloatMessagePanel"));

  Social().Init();
  Social().ShareTextWithURLByPackage("Title", "Again", "", "app");
  // After Init the share goes to Android with the package name. An empty address still leaves the
  // line break after the text.
  EXPECT_THAT(Journal::Calls("com.lumo.share.AndroidShare", "shareText"), ElementsAre(Args{"Title", "Again\n", "app"}));
  EXPECT_EQ(Social().GetShareTime(), 2);
  EXPECT_EQ(m_Events, 2);
}

TEST_F(SocialTest, APictureShareFinishesAfterFiveRealSeconds) {
  Count(SDKEventID::OnShareImageFinish);
  // With game time standing still, only real time can bring the finish event.
  Clock::SetTimeScale(0);
  Social().ShareImage("Title", "picture.png");
  Wait(4.9);
  EXPECT_EQ(m_Events, 0);
  Wait(6);
  EXPECT_EQ(m_Events, 1);
  // A picture share does not add to the share count, unlike the two text shares above.
  EXPECT_EQ(Social().GetShareTime(), 0);
}

TEST_F(SocialTest, TheRatingPromptGoesByPlayTimeWithTheFocus) {
  Social().Init();
  Pass(1201);
  Focus(false);
  // The hour without focus adds nothing, so the total stays at 1201 seconds, and one more second
  // in focus brings the prompt.
  Pass(3600);
  Focus(true);
  EXPECT_EQ(Social().GetGameTotalPlayingTime(), 1201);
  EXPECT_FALSE(Social().NeedShowRatePanel());
  Pass(1);
  EXPECT_TRUE(Social().NeedShowRatePanel());

  // Opening the rating page holds the prompt back even after 5000 seconds. RecordOpenRatePanel
  // then starts a new wait: 1200 seconds are too few and 1201 are enough.
  Social().OpenMarketRatePage();
  Pass(5000);
  EXPECT_FALSE(Social().NeedShowRatePanel());
  Social().RecordOpenRatePanel();
  Pass(1200);
  EXPECT_FALSE(Social().NeedShowRatePanel());
  Pass(1);
  EXPECT_TRUE(Social().NeedShowRatePanel());

  Social().OpenMarketDownloadPage("other.app");
  // The first address comes from OpenMarketRatePage further up, which uses the game's own package.
  EXPECT_THAT(Journal::Calls("Application", "OpenURL"),
              ElementsAre(Args{"market://details?id=com.brindlecote.game"}, Args{"market://details?id=other.app"}));
}

TEST_F(SocialTest, ARandomTextPrefersTheCurrentLanguage) {
  // A key is the prefix, the language, "_" and then an index or "Count". The fallback has an empty
  // language, hence "a__0", and a count of 0 still yields that text. The b rows promise one text
  // but hold none.
  UseRows("a_de_Count\t2\t\na_de_0\teins\t\na_de_1\tzwei\t\na__Count\t0\t\na__0\tplain\t\nb__Count\t1\t\n");
  I18Mgr::S().SetLang("de");
  std::set<std::optional<std::string>> drawn;
  // If both texts are equally likely, forty draws miss one of them about twice in a trillion runs.
  for (int i = 0; i < 40; ++i) drawn.insert(Social().GetRandomLanguageConfig("a_"));
  EXPECT_THAT(drawn, ElementsAre("eins", "zwei"));

  I18Mgr::S().SetLang("fr");
  EXPECT_EQ(Social().GetRandomLanguageConfig("a_"), "plain");
  EXPECT_EQ(Social().GetRandomLanguageConfig("b_"), std::nullopt);
  EXPECT_EQ(Social().GetRandomLanguageConfig("c_"), std::nullopt);
  EXPECT_THAT(LoggedErrors(),
              ElementsAre("Invalid Count Config For RandomLanguageConfig:b_", "Not Find RandomLanguageConfig:c_"));
}

TEST_F(SocialTest, ScoresAreReportedOnceSignedInAndOnlyToKnownBoards) {
  UseRows("levels\tboard.7\t\nblank\t\t\n");
  IOSSocialAdapter adapter;
  GameCenter::SetHasLocalPlayer(false);
  EXPECT_FALSE(adapter.InitWithConfig(SDKConfig::S(), nullptr));
  GameCenter::SetHasLocalPlayer(true);
  EXPECT_TRUE(adapter.InitWithConfig(SDKConfig::S(), nullptr));
  // This score of 1 comes before the sign-in is done and is dropped; the journal below holds only
  // the score of 2.
  adapter.ReportScore("levels", 1);

  Step();
  EXPECT_TRUE(Logged("[GameCenter]OnAuthenticatedEvent:True Auth:True"));
  // The third name has a row but no board in it, so it is skipped like the unknown one.
  for (const char* board : {"", "unknown", "blank", "levels"}) adapter.ReportScore(board, 2);
  Step();
  EXPECT_THAT(Journal::Calls("GameCenter", "ReportScore"), ElementsAre(Args{2, "board.7"}));
  EXPECT_TRUE(Logged("[GameCenter]OnReportScoreEvent:True"));
}

TEST_F(SocialTest, AReviewIsRequestedEverySoOften) {
  std::string asked;
  // The answers fit a count of calls that divides evenly by the frequency. The third call says yes
  // for 3, 0 says no, and -1 says yes. The sixth says yes for 3 again, so the calls with 0 and -1
  // were counted too.
  for (const int frequency : {3, 3, 3, 0, -1, 3}) asked += RateMgr::S().RequestReviewCount(frequency) ? 'y' : 'n';
  EXPECT_EQ(asked, "nnynyy");
}

TEST_F(SocialTest, ThePercentageComesFromTheFirstRangeOfTheLevel) {
  TDShareProbTable::Parse(
      "\t\t\t\nint\tint\tint\tint\nLevelMin\tLevelMax\tProbMin\tProbMax\n1\t5\t90\t90\n5\t9\t10\t11\n");
  // Level 5 lies in both ranges and the first one wins. Level 9 still belongs to the second, as
  // the upper end is included, and level 10 is in neither and gets 99.00.
  EXPECT_EQ(TDShareProbTable::GetProbByLevel(5), "90.00");
  EXPECT_THAT(TDShareProbTable::GetProbByLevel(9), testing::MatchesRegex("10\\.[0-9]{2}|11\\.00"));
  EXPECT_EQ(TDShareProbTable::GetProbByLevel(10), "99.00");
}

TEST_F(SocialTest, ACodeIsNestedInALowerCorner) {
  using namespace QRCodeHelper;
  const Color32 red{255, 0, 0, 255};
  const Bitmap source(400, 300, red);
  // On the right, 400 - 256 - 10 puts the code at x 134. Its top is at 300 - 256 - 20 = 24, since
  // rows count from the top.
  for (const auto& [corner, left] :
       {std::pair{QRCodeNestPosEnum::LeftBottom, 10}, {QRCodeNestPosEnum::RightBottom, 134}}) {
    Bitmap expected = source;
    Paste(expected, Draw("text", 256, 256), left, 24);
    EXPECT_TRUE(GenNestedQRCodeTexture(source, "text", corner, 10, 20, 256, 256)->Pixels() == expected);
    // A side of 255 is below the minimum, so the picture comes back unchanged and the message is
    // logged.
    EXPECT_TRUE(GenNestedQRCodeTexture(source, "text", corner, 0, 0, 255, 256)->Pixels() == source);
  }
  EXPECT_TRUE(Logged("二维码分辨率不可低于256"));

  RegisterSocialClasses();
  Node& demo = Build(R"(Demo
  +QRCodeDrawDemo textTest=Sprites/UI/Coin qrCodeText=text
  QRCode size=400,300
    +RawImage
  DrawButton
    +Button)");
  Step();
  demo.GetInChildren<Button>()->onClick();
  const Bitmap drawn = demo.GetInChildren<RawImage>()->Texture()->Pixels();
  // The code starts at 134,34 here, which is a margin of 10 on both sides. The source has no red
  // left where a dark module covers it.
  EXPECT_EQ(drawn.At(134 + 30, 34 + 15).r, 0) << "the code's top left finder";
}

}  // namespace
}  // namespace Tovane
