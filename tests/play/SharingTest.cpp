/*
 * Follows a shared picture from the request to the reward, and the rating panel from its stars to
 * the store. The tests start a card through SharePicMgr or a button, step the game by driver
 * commands, and then look at what is left behind: the panels, the coins, the clipboard, the PNG on
 * disk and the journal of calls to the platform. The journal grows during a run, so the order of
 * steps within a test matters. The QR codes are read back by an external scanner, which must be
 * installed.
 */
#include <cstdio>

#include "platform/base/Format.h"
#include "platform/input/Input.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Screen.h"
#include "platform/storage/Files.h"
#include "platform/storage/Journal.h"
#include "platform/storage/KeyValueStore.h"
#include "social/SocialMgr.h"
#include "social/sharing/SharePicMgr.h"
#include "tests/support/GameTest.h"
#include "ui/game/UIID.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;
using testing::SizeIs;

// Gives the first line the scanner prints, or an empty string when it finds no code. fgets would
// keep a line break and callers compare with the bare link, so the scanner's options must make it
// print the code without one.
std::string ScanQrCode(const std::string& picture) {
  const std::string command = "zbarimg --quiet --raw --oneshot --nodbus '" + picture + "'";
  const std::unique_ptr<FILE, decltype(&pclose)> scanner(popen(command.c_str(), "r"), &pclose);
  char text[512] = "";
  return std::fgets(text, sizeof text, scanner.get()) ? text : "";
}

class SharingTest : public GameTest {
 protected:
  void Enter(int level, std::string_view settings = "{}") {
    Launch(settings);
    Do(Format("level {0}", level));
  }

  ValueList Panels() { return State()["panels"].AsList(); }
  int Coins() { return State()["record"]["coinNum"].As<int>(); }
  // Each entry holds the arguments of one call: the text at index 0 and the path of the picture at
  // index 1.
  static std::vector<Args> SharedPictures() { return Journal::Calls("com.lumo.share.AndroidShare", "sharePicture"); }

  // The analytics events so far, each with its label if it has one: "RateStar 3".
  static std::vector<std::string> Reported() {
    std::vector<std::string> events;
    for (const Args& call : Journal::Calls("ThinkingData", "Track")) {
      // The label "empty" stands for an event without one, so such events are listed by name
      // alone.
      const Value& label = ArgAt(call, 1)["label"];
      events.push_back(call[0].ToString() + (label == "empty" ? "" : " " + label.ToString()));
    }
    return events;
  }
};

// The picture is taken between 0.4 and 0.8 s after the request. The card stays up until between
// 5.3 and 5.8 s, and the 300 coins arrive only when it closes, not when the picture is shared.
TEST_F(SharingTest, ACardIsPhotographedSharedAndRewarded) {
  Enter(7, R"({"SDKConfig": {"socialConfig": {"sharePicLink": "https://example.org/snake?from=test"}}})");
  const int coins = Coins();
  SharePicMgr::S().SharePic("game");
  Do("wait 0.4");
  EXPECT_THAT(SharedPictures(), IsEmpty());
  Do("wait 0.4");
  ASSERT_THAT(SharedPictures(), SizeIs(1));
  const std::string picture = SharedPictures()[0][1].ToString();
  // The name is built from the date and time; the seconds are left open because they depend on how
  // many steps ran before.
  EXPECT_THAT(picture, testing::MatchesRegex(Scratch().string() + "/sharePic/03_14_2026_12_00_[0-9]{2}\\.png"));
  EXPECT_EQ(ScanQrCode(picture), "https://example.org/snake?from=test");
  EXPECT_EQ(Input::Clipboard(), picture);
  EXPECT_TRUE(Shows("Picture saved"));

  Do("wait 4.5");
  EXPECT_THAT(Panels(), Contains("SharePanel"));
  EXPECT_EQ(Coins(), coins);
  Do("wait 0.5");
  EXPECT_THAT(Panels(), Not(Contains("SharePanel")));
  EXPECT_EQ(Coins(), coins + 300);
  EXPECT_EQ(State()["record"]["dailyShareNum"], 1);
  EXPECT_THAT(Reported(), IsSupersetOf({"c_share_clickgame", "Share2Social"}));
}

// The same button is tapped under both values of the switch, each in its own launch: "a" copies a
// text that ends in the link and makes no picture, "b" shares a picture.
TEST_F(SharingTest, TheRemoteSwitchChoosesBetweenALinkAndAPicture) {
  Enter(7, R"({"remote": {"Ecpm_bonus": "a"}})");
  Do({"tap GameAdventurePanel/BtnShare", "wait 1"});
  EXPECT_THAT(Input::Clipboard(), testing::EndsWith("\nhttps://brindlecote.example/play"));
  EXPECT_TRUE(Shows("Copied!"));
  EXPECT_THAT(SharedPictures(), IsEmpty());

  Enter(7, R"({"remote": {"Ecpm_bonus": "b"}})");
  Do({"tap GameAdventurePanel/BtnShare", "wait 1"});
  EXPECT_THAT(SharedPictures(), SizeIs(1));
}

TEST_F(SharingTest, EachCardHasItsTitleAndFollowsTheWindowsSize) {
  struct Case {
    const char *type, *title, *text;
    int width, height;
  };
  Enter(7);
  // "WIN" in capitals shows that the kind is matched whatever its case. The sizes differ in shape,
  // and one is odd in both directions, so a rounded or fixed picture size would be noticed.
  for (const Case& each : {Case{"home", "Push, munch", "Come and play", 1334, 750},
                           {"WIN", "level 7,\nahead of ", "level 7", 800, 600},
                           {"game", "stuck on level 7", "knots", 1260, 540},
                           {"diy", "I made level 42.", "I made a level", 1001, 563}}) {
    Screen::Current().width = each.width;
    Screen::Current().height = each.height;
    // The number 42 appears in the title of the "diy" card only; the "WIN" and "game" cards show
    // level 7, which was entered above.
    SharePicMgr::S().SharePic(each.type, {42, "ignored"});
    Do("wait 1.1");
    EXPECT_TRUE(Shows(each.title)) << each.type;
    EXPECT_EQ(Shows("Push, munch"), each.type == std::string("home"));

    const Args shared = SharedPictures().back();
    EXPECT_THAT(shared[0].ToString(), HasSubstr(each.text));
    const Bitmap picture = Bitmap::FromPng(Files::Read(shared[1].ToString()).value());
    EXPECT_EQ(std::pair(picture.Width(), picture.Height()), std::pair(each.width, each.height));
    EXPECT_EQ(ScanQrCode(shared[1].ToString()), "https://brindlecote.example/play?from=picture") << each.type;
    // Closed by hand before it would close by itself, so that the next card does not open over
    // this one.
    Do("tap SharePanel/BtnClose");
  }
}

TEST_F(SharingTest, NothingIsSharedOrRewardedWithoutAPicture) {
  Enter(7);
  const int coins = Coins();
  SharePicMgr::S().SharePic("home");
  // Closing at 0.2 s comes before the picture is taken. The 7 s then outlast the card's normal
  // life, so a late picture or reward would have shown up.
  Do({"wait 0.2", "tap SharePanel/BtnClose", "wait 7"});
  EXPECT_FALSE(std::filesystem::exists(Scratch() / "sharePic"));

  // With a plain file under that name the folder cannot be made, so the saving fails and the card
  // closes early.
  WriteScratchFile("sharePic", "a file in the folder's place");
  SharePicMgr::S().SharePic("home");
  Do("wait 0.8");
  EXPECT_TRUE(Shows("could not be saved"));
  EXPECT_THAT(Panels(), Not(Contains("SharePanel")));
  Do("wait 7");
  EXPECT_THAT(SharedPictures(), IsEmpty());
  EXPECT_EQ(Coins(), coins);
}

TEST_F(SharingTest, ThreeStarsOrMoreLeadToTheStore) {
  Enter(1);
  const auto rate = [this](std::initializer_list<std::string> taps) {
    // Cleared first, so that the 1 read at the end was written by this showing of the panel.
    KeyValueStore::DeleteKey("HasRate");
    UIMgr::S().OpenTopPanel(UIID::ReviewPanel);
    Do("wait 1");
    EXPECT_THAT(Panels(), Contains("MaskPanel"));
    for (const std::string& name : taps) Do("tap ReviewPanel/" + name);
    Do("wait 0.1");
    EXPECT_THAT(Panels(), Not(Contains(testing::AnyOf("ReviewPanel", "MaskPanel"))));
    EXPECT_EQ(KeyValueStore::GetInt("HasRate"), 1);
    // Returns the calls since the launch, not just those of this round, so the one case that does
    // reach the store has to come after those that must not.
    return Journal::Calls("Application", "OpenURL");
  };
  EXPECT_THAT(rate({"Star5", "BtnClose"}), IsEmpty());
  EXPECT_THAT(rate({"BtnSure"}), IsEmpty());
  // Tapping a star that is already lit puts it out with those above it: Star5 lights five, Star3
  // then leaves two, which is too few for the store. Star3 on its own, below, lights three.
  EXPECT_THAT(rate({"Star5", "Star3", "BtnSure"}), IsEmpty());
  EXPECT_FALSE(KeyValueStore::HasKey(SocialMgr::RATE_RECORD_KEY));

  EXPECT_THAT(rate({"Star3", "BtnSure"}), ElementsAre(Args{"market://details?id=com.brindlecote.game"}));
  EXPECT_EQ(KeyValueStore::GetFloat(SocialMgr::RATE_RECORD_KEY), -1);

  std::vector<std::string> ratings = Reported();
  std::erase_if(ratings, [](const std::string& event) { return !event.starts_with("RateStar"); });
  // The first round has no entry: closing the panel reports no rating, although five stars were
  // lit.
  EXPECT_THAT(ratings, ElementsAre("RateStar 0", "RateStarFail 0", "RateStar 2", "RateStarFail 2", "RateStar 3",
                                   "RateStarWin 3"));
  EXPECT_THAT(Reported(), IsSupersetOf({"OpenRatePanel", "OpenMarketRatePage"}));
}

}  // namespace
}  // namespace Brindlecote::Game
