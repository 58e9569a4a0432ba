/*
 * Takes tab-separated text through parsing into keyed rows, and from there to the lookups for
 * constants, applications and translated texts. Most tests parse a string directly; the others
 * write a file into the scratch folder, queue it with Read() and step frames until m_Batches
 * rises. The language tests add the choice of a file by stored or device language, and the cloud
 * tests hold back the answers of a text source to play them in a chosen order. The tables and
 * managers are reached through static calls, so a Parse replaces what an earlier one left.
 */
#include <deque>

#include "core/events/EventSystem.h"
#include "platform/data/Json.h"
#include "platform/data/Settings.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/widgets/Text.h"
#include "res/files/FileMgr.h"
#include "res/language/AutoTranslation.h"
#include "res/language/I18Mgr.h"
#include "res/language/TDLanguageTable.h"
#include "res/tables/TDAppConfigTable.h"
#include "res/tables/TDConstTable.h"
#include "res/tables/TableMgr.h"
#include "tests/support/PackageTest.h"

namespace Tovane {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

struct TDFruit {
  static constexpr char kTableName[] = "Fruit";

  int id = 0;
  std::string name;
  float weight = 0;
  bool ripe = false;

  // The columns point into this very row, so the list is good only for the object it was asked of.
  // The order here is free, because cells are matched by column name.
  Columns GetColumns() { return {{"Id", &id}, {"Name", &name}, {"Weight", &weight}, {"Ripe", &ripe}}; }
  int Key() const { return id; }
};
using TDFruitTable = KeyedTable<TDFruit>;

// A byte order mark, then three head lines, of which the second holds the types and the third the
// names. The columns stand in another order than in TDFruit, and Note has no field there, so its
// cells are passed over.
const std::string kFruitHead =
    "\xEF\xBB\xBF"
    "a\tb\tc\td\te\nstring\tint\tstring\tfloat\tbool\nName\tId\tNote\tWeight\tRipe\n";
const std::string kTextHead = "Key\tText\nstring\tstring\nId\tValue\n";

std::vector<std::string> Fruits() {
  std::vector<std::string> rows;
  for (const TDFruit& row : TDFruitTable::dataList()) {
    rows.push_back(Format("{0} {1} {2} {3}", row.id, row.name, row.weight, row.ripe));
  }
  return rows;
}

class TablesTest : public PackageTest {
 protected:
  void Download(const std::string& table, const std::string& text) {
    WriteScratchFile("Res/config/" + table + ".txt", text);
  }

  // Only queues the batch: the tables change in later frames, and m_Batches rises once for the
  // whole list, not for each table.
  void Read(TableList tables) {
    Scene::Current().Host().StartRoutine(TableMgr::S().ReadAll(std::move(tables), {kNoOwner, [this] { ++m_Batches; }}));
  }

  int m_Batches = 0;
};

// The second row shows the lenient cells: 12abc gives Id 0, an empty weight 0, yes is False and
// the sixth cell is ignored. In the first row 7 counts as True. Pear repeats Id 1, so it is
// dropped with a log line, and fig is read although no line end follows it.
TEST_F(TablesTest, RowsAreReadByColumnNameAndTheFirstOfAKeyStays) {
  TDFruitTable::Parse(kFruitHead +
                      "apple\t1\tx\t0.5\t7\r\n\t12abc\t\t\tyes\textra\npear\t1\t\t\t\nfig\t3\t\t1e1\tTrue");

  EXPECT_THAT(Fruits(), ElementsAre("1 apple 0.5 True", "0  0 False", "3 fig 10 True"));
  EXPECT_EQ(TDFruitTable::GetData(3)->name, "fig");
  EXPECT_EQ(TDFruitTable::GetData(9), nullptr);
  EXPECT_THAT(LogLines(), ElementsAre("Invaild,  TDFruitTable Id already exists 1", "Parse Success TDFruit",
                                      "Can't find key 9 in TDFruit"));
}

TEST_F(TablesTest, ADamagedFileKeepsTheRowsBeforeTheDamage) {
  // In the first case pear has two cells of five, which ends the parse: apple stays and fig is
  // never reached. In the second the names line is shorter than the types line. A head without
  // rows, or one cut off before its names, is an empty table and no error.
  const struct {
    std::optional<std::string> file;
    int rows;
    bool fails;
  } cases[] = {
      {kFruitHead + "apple\t1\t\t\t\npear\t2\nfig\t3\t\t\t\n", 1, true},
      {"a\tb\nint\tstring\nId\n1\tapple\n", 0, true},
      {std::nullopt, 0, true},
      {kFruitHead, 0, false},
      {"a\tb\nint\tstring\n", 0, false},
  };
  for (const auto& [file, rows, fails] : cases) {
    // The old row makes sure that there is something to replace: a count of 0 below then means
    // that even a failed parse threw the former rows away.
    TDFruitTable::Parse(kFruitHead + "old\t7\t\t\t\n");
    ClearLog();
    TDFruitTable::Parse(file);
    EXPECT_EQ(TDFruitTable::count(), rows) << file.value_or("none");
    EXPECT_EQ(Logged("Parse table error TDFruit"), fails) << file.value_or("none");
  }
}

TEST_F(TablesTest, BatchesTakeTurnsAndChangeATableOnlyWhenTheyComplete) {
  Download("first", kFruitHead + "apple\t1\t\t\t\n");
  Download("second", kFruitHead + "pear\t1\t\t\t\n");
  Read({{&TDFruitTable::ParseAside, "missing"}, {&TDFruitTable::ParseAside, "first"}});
  Read({{&TDFruitTable::ParseAside, "second"}});
  Scene::Current().settle();
  EXPECT_EQ(TDFruitTable::count(), 0);
  EXPECT_TRUE(TableMgr::S().isLoading());

  // Both files use Id 1, so the name under that key tells which batch was published last. The
  // missing table is logged, but neither stops the first table of its own batch nor the batch
  // behind it.
  for (const char* name : {"apple", "pear"}) {
    const int before = m_Batches;
    ASSERT_TRUE(StepUntil([&] { return m_Batches > before; }));
    EXPECT_EQ(TDFruitTable::GetData(1)->name, name);
  }
  EXPECT_FALSE(TableMgr::S().isLoading());
  EXPECT_THAT(LoggedErrors(), Contains("Can't Find File config/missing.txt"));
}

// Nothing waits for the thread here, so ThreadSanitizer sees the two run side by side.
TEST_F(TablesTest, TextsStayReadableInEveryFrameOfALanguageSwitch) {
  std::string filler;
  for (int i = 0; i < 2000; ++i) filler += Format("key{0}\ttext\n", i);
  Download("language_de", kTextHead + filler + "Play\tSpielen\n");
  TDLanguageTable::Parse(kTextHead + "Play\tPlay!\n");

  // The switch must come before Read(), since GetLanguageMetaData() names the file of the language
  // chosen at that moment.
  I18Mgr::S().SwitchLanguage(SystemLanguage::German);
  Read({TDLanguageTable::GetLanguageMetaData()});
  // The batch count is tested before the lookup, so the frame that brings in the new table ends
  // the loop and the old text is not asked for again.
  while (m_Batches == 0) {
    ASSERT_EQ(TDLanguageTable::Get("Play"), "Play!");
    ASSERT_TRUE(FileMgr::S().FileExists("config/CONST.txt"));
    Scene::Current().RunFrame(Clock::kFrameSeconds);
  }
  EXPECT_EQ(TDLanguageTable::Get("Play"), "Spielen");
}

NAMED_ENUM(Constant, Cost, Share, Absent = 3);

TEST_F(TablesTest, ConstantsAreAskedForByEnumerationMember) {
  TDConstTable::Parse("a\tb\tc\nint\tstring\tstring\nId\tKey\tValue\n1\tShare\t0.5\n2\tCost\t25\n");
  TDConstTable::InitArrays(NamesOfEnum(Constant()));

  // Cost is 0 and Share is 1 in the enumeration, while their Ids in the table are 2 and 1: the
  // member's name finds the row, not its number. Share exists, so QueryInt turns 0.5 into 0 and
  // does not return the default of -1.
  EXPECT_EQ(TDConstTable::QueryInt(Constant::Cost, -1), 25);
  EXPECT_EQ(TDConstTable::QueryInt(Constant::Share, -1), 0);
  EXPECT_EQ(TDConstTable::QueryFloat(Constant::Share), 0.5f);
  EXPECT_EQ(TDConstTable::QueryString(Constant::Absent, "none"), "none");
  EXPECT_EQ(TDConstTable::GetData(4), nullptr);
  EXPECT_THAT(LoggedErrors(), ElementsAre("Can't find key 4 in TDConst"));
}

TEST_F(TablesTest, OnlyOtherApplicationsOfThisPlatformArePromoted) {
  TDAppConfigTable::Parse(kTextHead + Device::kApplicationId +
                          "\tAndroid\nb\tUniversal\nc\tiOS\nb.name\tBee\nb.name_de\tBiene\n");
  // The two are this application and b; c is for another platform, and the rows with a dot are
  // properties of b. As the application itself is left out, the random choice has only b to take.
  EXPECT_EQ(TDAppConfigTable::GetConfigHandlerList().size(), 2u);
  EXPECT_EQ(TDAppConfigTable::GetConfigHandler("c"), nullptr);

  const auto& other = *TDAppConfigTable::GetRandomExtensionConfig();
  EXPECT_EQ(other.name(), "Bee");
  EXPECT_EQ(other.icon(), "");
  // The name is looked up at each call, so the reference taken before the change of language gives
  // the translated name after it.
  I18Mgr::S().SetLang("de");
  EXPECT_EQ(other.name(), "Biene");
}

using LanguageTest = TablesTest;

// A stored -1 leaves the choice to the device, while a stored 0 is a real choice and wins over it.
// Device language 42 ends as 10, with the prefix en. Where no file is given, the test leaves the
// name unchecked.
TEST_F(LanguageTest, TheStoredChoiceOrTheDeviceNamesTheFile) {
  const struct {
    int stored, device, language;
    const char *prefix, *file;
  } cases[] = {{-1, 13, 13, "fu", "language_fu"}, {41, 13, 41, "tw", nullptr},  {40, 13, 40, "zh", nullptr},
               {-1, 42, 10, "en", "language"},    {0, 13, 0, "af", "language"}, {50, 13, 50, "", "language"}};
  Download("language_fu", kTextHead);
  for (const auto& [stored, device, language, prefix, file] : cases) {
    KeyValueStore::SetInt("lan_key", stored);
    Settings::Parse(WriteJson(ValueMap{{"device", ValueMap{{"language", device}}}}));
    I18Mgr& chooser = I18Mgr::ResetInstance();
    chooser.Init();
    EXPECT_EQ(int(chooser.language()), language);
    EXPECT_EQ(chooser.langugePrefix(), prefix);
    if (file) {
      EXPECT_EQ(TDLanguageTable::GetLanguageMetaData().tableName, file);
    }
  }
}

TEST_F(LanguageTest, ASwitchIsAnnouncedOnceAndRemembered) {
  int changes = 0;
  EventSystem::S().Register(EngineEventID::OnLanguageChange, {kNoOwner, [&] { ++changes; }});
  I18Mgr::S().SwitchLanguage(SystemLanguage::Thai);
  I18Mgr::S().SwitchLanguage(SystemLanguage::Thai);
  EXPECT_EQ(changes, 1);

  RestartEngine();
  I18Mgr::S().Init();
  EXPECT_EQ(I18Mgr::S().langugePrefix(), "th");
}

TEST_F(LanguageTest, LookupsNeverFail) {
  // The backslash and n in the cell become a line break, but the backslash and t stay two
  // characters. Bare has no second cell and reads as an empty text, where a short row of fruit
  // would end the parse. An unknown key is its own text, except Null, which is empty.
  TDLanguageTable::Parse(kTextHead + "Level\tLevel {0}\nTwo\ta\\nb\\t\nBare\n");
  EXPECT_EQ(TDLanguageTable::GetFormat("Level", 3), "Level 3");
  EXPECT_EQ(TDLanguageTable::Get("Two"), "a\nb\\t");
  EXPECT_EQ(TDLanguageTable::Get("Bare"), "");
  EXPECT_EQ(TDLanguageTable::Get("Null"), "");
  EXPECT_EQ(TDLanguageTable::GetFormat("Absent", 3), "Absent");

  TDLanguageTable::Parse(std::nullopt);
  EXPECT_EQ(TDLanguageTable::Get("Level"), "Level");
  EXPECT_THAT(LoggedErrors(), IsEmpty());
}

TEST_F(LanguageTest, TemplatesShowTranslatedTextsEvenWhileHidden) {
  for (const auto& [settings, text, shown] : {std::tuple{"value=[3]", "Level {0}", "Level 3"},
                                              {"type=ToUpper", "élan дом", "ÉLAN ДОМ"},
                                              {"type=ToLower", "ÉLAN", "élan"},
                                              {"type=Capital1st", "élan vital", "Élan vital"},
                                              {"type=Capital1stAny", "élan", "élan"},
                                              {"type=Capital1stAny", "hello", "Hello"}}) {
    Node& label = Build(Format("Label\n  +Text\n  +AutoTranslation key=Word {0}", settings));
    label.SetActive(false);
    // The text arrives after the label was built and hidden, so only ReTranslationAll() can bring
    // it in. ToUpper, ToLower and Capital1st reach beyond ASCII, whereas Capital1stAny leaves an
    // accented first letter as it is.
    TDLanguageTable::Parse(kTextHead + "Word\t" + text + "\n");
    AutoTranslation::ReTranslationAll();
    EXPECT_EQ(label.Require<Text>().GetText(), shown);
  }
}

// Holds the requests, so that a test decides how and in which order they are answered.
class CloudLanguageTest : public TablesTest {
 protected:
  struct Request {
    std::string file;
    CloudTexts::OnText succeed, fail;
  };

  CloudLanguageTest() {
    Settings::Parse(R"({"AppConfig": {"m_IsCloudLanguage": true}})");
    CloudTexts::SetSource([this](auto file, auto succeed, auto fail) { m_Requests.push_back({file, succeed, fail}); });
    EventSystem::S().Register(EngineEventID::OnLanguageTableSwitchFinish, {kNoOwner, [this] { ++m_Replacements; }});
    Download("language_de", kTextHead + "Play\tfrom the file\n");
  }

  void SwitchTo(SystemLanguage language) {
    I18Mgr::S().SwitchLanguage(language);
    Read({TDLanguageTable::GetLanguageMetaData()});
  }

  // A failing request may add the next one while its own callback still runs. A deque leaves its
  // elements in place when one is added at the end; a vector could move the running callback away.
  std::deque<Request> m_Requests;
  int m_Replacements = 0;
};

TEST_F(CloudLanguageTest, ATextThatOvertakesTheBatchStillWins) {
  SwitchTo(SystemLanguage::German);
  EXPECT_EQ(m_Requests.at(0).file, "lan/language_de.txt");
  m_Requests[0].fail("404");
  EXPECT_EQ(m_Requests.at(1).file, "language.txt");
  // This answer comes before any frame has been stepped, so the batch with the file's text is
  // still under way. When that completes it must not cover the cloud's text.
  m_Requests[1].succeed(kTextHead + "Play\tfrom the cloud\n");
  Step(3);
  EXPECT_EQ(TDLanguageTable::Get("Play"), "from the cloud");
  EXPECT_EQ(m_Replacements, 1);
}

TEST_F(CloudLanguageTest, MalformedAndStaleTextsLeaveTheTableAlone) {
  SwitchTo(SystemLanguage::French);
  SwitchTo(SystemLanguage::German);
  Step(4);
  // The first request belongs to French, which is no longer the language: its text is ignored, and
  // its failure asks for no fallback file, so the requests stay at two.
  m_Requests[0].succeed(kTextHead + "Play\tJouer\n");
  m_Requests[0].fail("404");
  // The page has four lines, as many as a head with one row, so counting lines would not be enough
  // to turn it away.
  for (const std::string& text : {std::string(), kTextHead, std::string("<html>\n<body>\n<p>\nSign in\n")}) {
    m_Requests[1].succeed(text);
  }
  EXPECT_EQ(TDLanguageTable::Get("Play"), "from the file");
  EXPECT_EQ(m_Requests.size(), 2u);
  EXPECT_EQ(m_Replacements, 0);
  EXPECT_EQ(LoggedErrors().size(), 3u);
}

}  // namespace
}  // namespace Tovane
