// The fifteen languages the game offers: each table holds every English text with the same placeholders, and every
// screen shows them whole, in glyphs the fonts have, with no key left bare.
#include <regex>
#include <set>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/services/ads/AdCard.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/text/TextLayout.h"
#include "puzzle/EventID.h"
#include "puzzle/Shorthand.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "res/language/I18Mgr.h"
#include "res/language/TDLanguageTable.h"
#include "res/tables/TxtReader.h"
#include "screens/settings/Lanpanel.h"
#include "social/sharing/SharePicMgr.h"
#include "tests/play/EditorDesigns.h"
#include "tests/play/frog/FrogTest.h"
#include "tools/drive/Shortcuts.h"
#include "ui/dialogs/FloatMessage.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

using testing::IsEmpty;

// Tests the translations first as files and then on the screen. The table tests read each file and
// compare it with the English one by key and placeholder; the screen tests launch the game in each
// pairing of language and screen shape, walk through it with the driver and gather what Look finds
// wrong, to be judged at the end of the walk. Both draw on one list, whose entries join the prefix
// in a table's file name to the language a device reports. A further test holds that list to the
// one the language screen offers.
struct Offered {
  std::string_view prefix;
  SystemLanguage language;
};

// The languages of the language list, in its order.
constexpr Offered kOffered[] = {{"en", SystemLanguage::English},
                                {"id", SystemLanguage::Indonesian},
                                {"pt", SystemLanguage::Portuguese},
                                {"es", SystemLanguage::Spanish},
                                {"tw", SystemLanguage::ChineseTraditional},
                                {"ja", SystemLanguage::Japanese},
                                {"vi", SystemLanguage::Vietnamese},
                                {"th", SystemLanguage::Thai},
                                {"tr", SystemLanguage::Turkish},
                                {"ko", SystemLanguage::Korean},
                                {"fr", SystemLanguage::French},
                                {"ar", SystemLanguage::Arabic},
                                {"it", SystemLanguage::Italian},
                                {"ru", SystemLanguage::Russian},
                                {"de", SystemLanguage::German}};

constexpr int kCoinsToSpend = 5000;
// The first page is open when the guide appears, so the walk turns the page three times.
constexpr int kGuidePages = 4;
// The moves that win the pond's first level. They fit that level only and have to change along
// with it.
constexpr char kFirstFrogSolution[] = "RRXRRURRX";

struct Texts {
  // Kept beside the map because the map holds a key once, and a repeated row would go unnoticed
  // there.
  std::vector<std::string> keys;  // In file order, repeats included.
  std::map<std::string, std::string, std::less<>> byKey;
};

// A shipped language table, read as the game reads it: three lines of heading, then key and text.
Texts ReadTable(std::string_view prefix) {
  // The English table has no suffix: "en" reads language.txt, "fr" reads language_fr.txt.
  const std::string name = prefix == "en" ? "language" : Format("language_{0}", prefix);
  const std::optional<std::string> bytes = Files::Read(Format("data/tables/{0}.txt", name));
  // A missing file stops the test here, rather than passing for a table without rows.
  if (!bytes) throw std::runtime_error("no table " + name);
  TxtReader reader;
  reader.ParseData(*bytes, 3, 2);
  Texts texts;
  for (int row = 0; row < reader.GetRows(); ++row) {
    const TxtReader::LineData& cells = reader.GetARow(row);
    // Rows without a key carry no text and are left out.
    if (cells.empty() || cells[0].empty()) continue;
    texts.keys.push_back(cells[0]);
    // A row with a key but no second cell gets an empty text, which the table test then reports. A
    // written backslash and n become a line break, and of a repeated key the first text stays.
    texts.byKey.emplace(cells[0], cells.size() > 1 ? Replace(cells[1], "\\n", "\n") : "");
  }
  return texts;
}

// "{0} of {1}" and "{1}, {0}" hold the same; a doubled brace is no placeholder.
std::multiset<std::string> PlaceholdersOf(const std::string& text) {
  // The doubled braces stand first so that they are used up as pairs: in "{{0}}" the matches are
  // "{{" and "}}", and the 0 between them is never taken for a placeholder. A width or format
  // belongs to the match, so "{0:N2}" is found whole.
  static const std::regex kPlaceholder(R"(\{\{|\}\}|\{[0-9]+(?:[,:][^}]*)?\})");
  // Repeats count: a text with {0} twice is not equal to one with {0} once.
  std::multiset<std::string> found;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), kPlaceholder); match != std::sregex_iterator();
       ++match) {
    if (match->str() != "{{" && match->str() != "}}") found.insert(match->str());
  }
  return found;
}

class LanguageTableTest : public EngineTest, public testing::WithParamInterface<Offered> {};

// English runs through this as well. Its comparison with itself cannot fail, but repeated keys,
// blanks and missing glyphs are still found.
TEST_P(LanguageTableTest, HoldsEveryEnglishTextWithItsPlaceholders) {
  const Texts english = ReadTable("en");
  const Texts own = ReadTable(GetParam().prefix);
  ASSERT_FALSE(english.keys.empty());

  std::set<std::string> seen;
  for (const std::string& key : own.keys) EXPECT_TRUE(seen.insert(key).second) << "twice: " << key;
  for (const std::string& key : english.keys) {
    const auto found = own.byKey.find(key);
    if (found == own.byKey.end()) {
      ADD_FAILURE() << "missing: " << key;
      // Without a text there is nothing more to check for this key; the others are still looked
      // at, so one run names them all.
      continue;
    }
    const std::string& text = found->second;
    EXPECT_FALSE(Trim(text).empty()) << key;
    EXPECT_EQ(Trim(text), text) << key << ": blanks around it";
    EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(english.byKey.at(key))) << key << ": " << text;
  }
  // The prefix "tw" is right for the file name, but the text layout is given "zh-TW" in its place.
  // The other prefixes serve for both.
  SetTextLanguage(GetParam().language == SystemLanguage::ChineseTraditional ? "zh-TW" : std::string(GetParam().prefix));
  for (const auto& [key, text] : own.byKey) {
    // Laid out without bounds, so that only the glyphs matter here; whether a text fits its place
    // is the screen test's concern.
    EXPECT_EQ(TextLayout::Make(text, {}, {TextLayout::kUnbounded, TextLayout::kUnbounded})->MissingGlyphs(), 0) << key;
  }
  // Set back, so that the language chosen above does not stay on for tests that run later in the
  // same process.
  SetTextLanguage("en");
  // Texts may arrive before the English ones they translate, while those are being written; they do no harm.
  for (const std::string& key : own.keys) {
    if (!english.byKey.contains(key)) std::cerr << "note: " << GetParam().prefix << " has " << key << ", English not\n";
  }
}

// Compares the order too. A language added to the screen's list fails here until it is added
// above, and only then do the other tests cover it.
TEST(LanguageTableListTest, IsTheLanguageScreensList) {
  std::vector<SystemLanguage> listed, checked;
  for (const Lanpanel::Language& language : Lanpanel::Languages()) listed.push_back(language.id);
  for (const Offered& language : kOffered) checked.push_back(language.language);
  EXPECT_EQ(checked, listed);
}

TEST(LanguageTablePlaceholdersTest, AreFoundInTheirForms) {
  EXPECT_EQ(PlaceholdersOf("Level {0}"), std::multiset<std::string>{"{0}"});
  EXPECT_EQ(PlaceholdersOf("{1}% {0}{0}"), (std::multiset<std::string>{"{0}", "{0}", "{1}"}));
  EXPECT_EQ(PlaceholdersOf("{{0}} {0:N2}"), (std::multiset<std::string>{"{0:N2}"}));
  // Only digits make a placeholder, so a letter, an empty pair and a lone closing brace are all
  // passed over.
  EXPECT_THAT(PlaceholdersOf("{x} {} 0}"), IsEmpty());
}

// GoogleTest finds this by the type's namespace and prints "fr" in its messages in place of the
// struct's raw bytes.
void PrintTo(const Offered& offered, std::ostream* out) { *out << offered.prefix; }

std::string NameOf(const testing::TestParamInfo<Offered>& info) { return std::string(info.param.prefix); }

INSTANTIATE_TEST_SUITE_P(Offered, LanguageTableTest, testing::ValuesIn(kOffered), NameOf);

struct Shape {
  int width, height;
};

// The widest screens lay the interface out as 16:9 does; the narrowest squeeze it most.
constexpr Shape kShapes[] = {{1334, 750}, {1024, 768}};  // 16:9 and 4:3.

void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.width << "x" << shape.height; }

// Yields names such as "fr_1334x750". Test names may hold only letters, digits and underscores, so
// the parts are joined without other signs.
std::string NameOfShaped(const testing::TestParamInfo<std::tuple<Offered, Shape>>& info) {
  const auto& [offered, shape] = info.param;
  return Format("{0}_{1}x{2}", offered.prefix, shape.width, shape.height);
}

// Walks the screens that stand and looks at each as `drive` shows it.
class LanguageScreensTest : public FrogTest, public testing::WithParamInterface<std::tuple<Offered, Shape>> {
 protected:
  // The English keys are enough to recognise a bare key in any language, as the table test demands
  // each of them from every table.
  void SetUp() override {
    FrogTest::SetUp();
    for (const auto& [key, text] : ReadTable("en").byKey) m_Keys.insert(key);
  }

  static const Offered& Language() { return std::get<Offered>(GetParam()); }

  // Hides the base's Launch so that each launch by this name, the later one included, gets the
  // language and shape under test. The size has to be set before the game starts, and the language
  // goes into the configuration as its number.
  void Launch() {
    m_Options.width = std::get<Shape>(GetParam()).width;
    m_Options.height = std::get<Shape>(GetParam()).height;
    SnakeTest::Launch(Format(R"({{"device": {{"language": {0}}}}})", static_cast<int>(Language().language)));
  }

  // Notes each shown text that overflows, lacks a glyph, is a key or still holds a placeholder.
  void Look(std::string_view screen) {
    const ValueList shown = Do("texts")["texts"].AsList();
    // A screen that shows no text would otherwise pass unseen, for instance when a step before it
    // did not arrive.
    EXPECT_FALSE(shown.empty()) << screen;
    for (const Value& each : shown) {
      const std::string text = each["text"].ToString();
      const std::string where = Format("{0}: {1} \"{2}\"", screen, each["name"].ToString(), text);
      // Faults are gathered and do not end the test, so that one walk reports them for all its
      // screens.
      if (each["overflows"] == true) m_Faults.push_back(where + " overflows");
      if (each["missingGlyphs"] != 0) m_Faults.push_back(where + " lacks glyphs");
      // Only a text that is a key from end to end counts; a key inside a longer text is not
      // noticed.
      if (m_Keys.contains(text)) m_Faults.push_back(where + " is a key");
      if (!PlaceholdersOf(text).empty()) m_Faults.push_back(where + " is not filled in");
    }
  }

  // Each toast, alone.
  void LookAtToast(std::string_view key) {
    FloatMessage::S().ShowMsg(TDLanguageTable::Get(key));
    Do("wait 0.3");
    Look(Format("toast {0}", key));
    // Lets this toast go before the next one is shown, so that a fault is noted under the right
    // name.
    Do("wait 3");
  }

  std::set<std::string, std::less<>> m_Keys;
  std::vector<std::string> m_Faults;
};

// One long walk in which each step starts from the screen the last one left. A step put in between
// has to close what it opens, and the waits give panels time to appear before they are looked at.
TEST_P(LanguageScreensTest, ShowEveryTextWholeAndInItsOwnLetters) {
  Launch();
  Do("wait 0.5");
  Look("loading");
  Do("wait 6");
  // Makes sure that the language was really taken up. Had the game fallen back to English, the
  // looks that follow would find nothing wrong.
  EXPECT_EQ(I18Mgr::S().langugePrefix(), Language().prefix);
  EXPECT_EQ(TextOf("LevelPanel/BtnLevel/Label"), TDLanguageTable::Get("Level_play"));
  Look("chapter map");
  Do({"tap LevelPanel/BtnMap", "wait 1"});
  Look("chapters");
  Do({"tap LevelPanel/BtnMapRight", "wait 1"});
  Look("last chapters");
  Do({"tap LevelPanel/BtnCloseMini", "wait 0.5", "tap LevelPanel/BtnGrid", "wait 1"});
  Look("level grid");

  Do({"level 1", "wait 0.5"});
  Look("first level");
  for (const char* lesson : {"Tips_apple", "Tips_stone", "Tips_trap", "Tips_gear"}) {
    // The lessons are sent as events, so that all four can be seen in the first level without
    // playing on to where each belongs.
    SendEvent(EventID::OnNoticeObjShow, {TDLanguageTable::Get(lesson), Vec3{}, 1});
    Do("wait 0.5");
    Look(lesson);
  }
  for (const char* toast : {"Recall_tip", "Tips_errorstep", "Shop_equip_skin", "Shop_equip_bg", "share_text_copied",
                            "share_picture_saved", "share_picture_failed", "Shop_nomoney", "Nointernet_tip",
                            "DIY_tips_des_snake3", "diy_trigger_des", "Setting_enter", "Tips_notsaved"}) {
    LookAtToast(toast);
  }
  // Kept out of the list above because its text needs a number; LookAtToast shows texts as they
  // stand and would leave the placeholder open.
  FloatMessage::S().ShowMsg(TDLanguageTable::GetFormat("Shop_skinlock", 150));
  Do("wait 0.3");
  Look("locked level");
  Do("wait 3");

  SnakeTest::Play({"o@.", "###"});
  Do({"tap GameAdventurePanel/BtnReplay", "wait 1"});
  Look("restart");
  Do({"tap RestartPanel/Btnbtn_next", "wait 1"});
  for (int restart = 0; restart < 2; ++restart) SendEvent(EventID::OnGame1BtnReplay);
  Do("wait 2");  // After the interstitial that a restart brings.
  Look("restart notice");

  SnakeTest::Play({"o@^", "###"});
  Strike('R');
  TimeUntil([] { return IsOpen(UIID::LosePanel); });
  Do("wait 1");
  Look("lost");

  for (const int level : {5, 15}) {
    // A level won by a single move to the right. Only its number changes, so that what follows the
    // win is looked at for both.
    SnakeTest::Play({"o@E", "###"}, "", level);
    Move("R");
    TimeUntil([] { return IsOpen(UIID::WinPanel); });
    Do("wait 2");
    Look(Format("won level {0}", level));
    Do({"tap WinPanel/BtnSkip", "wait 2.5"});
    Look(Format("reward after level {0}", level));
    Do("wait 3");
    Look(Format("new look after level {0}", level));
  }
  SnakeTest::Play({"o@E", "###"}, "", 9);
  Move("R");
  TimeUntil([] { return IsOpen(UIID::ChallengeWinPanel); });
  Do("wait 2");
  Look("won again");

  SnakeTest::Play({"o@.", "###"});
  UIMgr::S().OpenPanel(UIID::GetGuidePanel);
  Do("wait 1");
  Look("hint offer");
  for (const bool isRewarded : {true, false}) {
    // The look comes half a second in, while the ad still runs; the wait after it passes the three
    // seconds at which the ad closes, so the next one starts alone.
    AdCard::Show({.isRewarded = isRewarded, .seconds = 3, .closesAfter = 3}, {});
    Do("wait 0.5");
    Look(isRewarded ? "video" : "ad");
    Do("wait 3");
  }

  for (const char* card : {"home", "win", "game", "diy"}) {
    SharePicMgr::S().SharePic(card, {42});
    Do("wait 1.1");
    Look(Format("share card {0}", card));
    Do({"tap SharePanel/BtnClose", "wait 1"});
  }
  UIMgr::S().OpenTopPanel(UIID::ReviewPanel);
  Do("wait 1");
  Look("review");

  SnakeTest::Play({"o@.", "###"});
  Do({"network off", "wait 1"});
  Look("offline");
  Do({"network on", "wait 1"});

  // The shop with coins to spend, the settings and their language list, and the lobby.
  SnakeTest::Play({"o@.", "###"});
  // Given before the shop opens, so that there is something to pay with when the unlock button is
  // tapped below.
  Player().AddCoinNum(kCoinsToSpend, true);
  Do({"tap GameAdventurePanel/BtnShop", "wait 1"});
  Look("shop");
  for (const char* tab : {"TabBg", "TabSpecial", "TabSkin"}) {
    Do({Format("tap ShopPanel/{0}", tab), "wait 0.5"});
    Look(Format("shop {0}", tab));
  }
  Do({"tap ShopPanel/BtnUnlock", "wait 2.2"});
  Look("drawn skin");
  Do({"tap ShopPanel/BtnSkinRewardGet", "wait 0.5", "tap ShopPanel/BtnBack", "wait 1"});
  Do({"tap GameAdventurePanel/BtnSet", "wait 1"});
  Look("settings");
  Do({"tap SettingPanel/BtnLan", "wait 1"});
  Look("languages");
  Do({"tap Lanpanel/BtnClose", "wait 1", "tap SettingPanel/BtnClose", "wait 1"});
  UIMgr::S().OpenPanel(UIID::LobbyPanel);
  Do("wait 1");
  Look("lobby");

  // Stored before the new launch, which is to find the reward waiting. The number in the second
  // key is the level id held by the first.
  KeyValueStore::SetInt("MapRewardLevelId", 50);  // As a win of the chapter's last level leaves it.
  KeyValueStore::SetInt("MapReward50", 1);
  Launch();
  Do("wait 8");
  Look("chapter reward");

  EXPECT_THAT(m_Faults, IsEmpty());
}

TEST_P(LanguageScreensTest, ShowTheFrogPondAndTheWorkshopWholeAndInTheirOwnLetters) {
  Launch();
  // Clears away the start's own screens, so that the pond's texts are the ones looked at.
  Drive::LeaveEverything();
  UIMgr::S().OpenPanel(UIID::FrogLevelPanel);
  Do("wait 1");
  Look("frog levels");
  Do({"tap FrogLevelPanel/BtnRight", "wait 1", "tap FrogLevelPanel/Level13", "wait 0.3"});
  Look("frog level locked");
  // The first wait lets the notice about the locked level pass, so that it does not stand in the
  // looks that follow.
  Do({"wait 3", "tap FrogLevelPanel/BtnLeft", "wait 1", "tap FrogLevelPanel/Level1", "wait 0.3"});
  Look("frog loading");
  TimeUntil([] { return IsOpen(UIID::FrogGameLevelPanel); });
  Do("wait 1");
  Look("frog level");
  // The level must really be won: the next wait is for the winning panel, which this walk does not
  // open itself.
  Follow(kFirstFrogSolution);
  TimeUntil([] { return IsOpen(UIID::FrogWinPanel); });
  Do("wait 1");
  Look("frog won");

  Drive::LeaveEverything();
  UIMgr::S().ClosePanelAsUIID(UIID::LevelPanel);
  UIMgr::S().OpenPanel(UIID::EditorLobbyPanel);
  Do("wait 1");
  Look("workshop");
  for (const char* tab : {"Btntabnew", "BtntabDif", "Btntabown", "Btntabhot"}) {
    Do({Format("tap EditorLobbyPanel/{0}", tab), "wait 1"});
    Look(Format("workshop {0}", tab));
  }
  Do({"tap EditorLobbyPanel/BtnMake", "wait 0.5"});
  Look("workshop intro");
  Do({"tap SelfMadePanel/Btnbtn_next", "wait 0.5"});
  Look("how to build");
  for (int page = 2; page <= kGuidePages; ++page) {
    Do({"tap EditorGuidePanel/BtnRight", "wait 0.5"});
    Look(Format("how to build, page {0}", page));
  }
  Do({"tap EditorGuidePanel/BtnClose", "wait 0.5"});
  Look("design");
  // Tapped once before anything is built, to bring up the notice. Only then do the commands below
  // build a design, and the second tap starts its trial, which four steps to the right solve.
  Do({"tap EditorDesignPanel/BtnTest", "wait 0.5"});
  Look("design not ready");
  Do({"tap EditorTipPanel/BtnNext", "wait 0.5"});
  for (const std::string& command : kSimpleDesign) Do(command);
  Do({"tap EditorDesignPanel/BtnTest", "wait 1"});
  for (int step = 0; step < 4; ++step) Do({"key d", "wait 0.8"});
  Do("wait 1");
  Look("design solved");
  Do({"tap EditorTestSuccessPanel/Inputtxt_name", "type Ann", "tap EditorTestSuccessPanel/BtnUpload", "wait 1"});
  Look("design published");
  for (const UIID panel : {UIID::CoinTipPanel, UIID::CoinRewardPanel}) {
    UIMgr::S().OpenTopPanel(panel);
    Do("wait 1");
    Look(Format("workshop coins {0}", static_cast<int>(panel)));
    // Closed again at once, so that the second panel is not looked at with the first still open.
    UIMgr::S().ClosePanelAsUIID(panel);
  }
  EXPECT_THAT(m_Faults, IsEmpty());
}

// Fifteen languages in two shapes make thirty runs of each walk.
INSTANTIATE_TEST_SUITE_P(Offered, LanguageScreensTest,
                         testing::Combine(testing::ValuesIn(kOffered), testing::ValuesIn(kShapes)), NameOfShaped);

using OtherLanguagesTest = SnakeTest;

// A device set to a language outside the list gets English, and simplified Chinese is among these:
// it does not get the traditional table. The expected words are written out, since asking the
// language table would give whatever language was loaded and prove nothing.
TEST_F(OtherLanguagesTest, GetEnglish) {
  for (const SystemLanguage device :
       {SystemLanguage::Danish, SystemLanguage::Finnish, SystemLanguage::ChineseSimplified, SystemLanguage::Unknown}) {
    SnakeTest::Launch(Format(R"({{"device": {{"language": {0}}}}})", static_cast<int>(device)));
    Do("wait 6");
    EXPECT_EQ(TextOf("LevelPanel/BtnLevel/Label"), "Play") << static_cast<int>(device);
    EXPECT_EQ(TextOf("LevelPanel/Title"), "Apple Orchard") << static_cast<int>(device);
  }
}

}  // namespace
}  // namespace Brindlecote::Game
