#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "core/events/EventSystem.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "res/Res.h"
#include "res/config/AppConfig.h"
#include "res/files/PathHelper.h"
#include "res/saving/DataClassHandler.h"
#include "res/saving/DataRecord.h"
#include "res/saving/DataRefreshTimeRecorder.h"
#include "res/saving/EncryptUtil.h"
#include "tests/support/PackageTest.h"

namespace Tovane {
namespace {

namespace fs = std::filesystem;

struct Purse : IDataClass {
  int coins = 0;

  Purse() { m_Recorder = &Global<DataDirtyRecorder>(); }
  void Describe(Fields& fields) { FIELDS(coins); }
  void InitWithEmptyData() override { coins = 3; }
  void OnDataLoadFinish() override {
    if (coins < 0) throw DataError("in debt");
  }
};
using Saved = DataClassHandler<Purse>;

class SavingTest : public PackageTest {
 protected:
  static void SetCoins(int coins) {
    Saved::data()->coins = coins;
    Saved::data()->SetDataDirty();
  }

  static int CoinsOnDisk() {
    const auto purse = SerializeHelper::DeserializeJson<Purse>(Saved::dataFilePath(), true);
    return purse ? purse->coins : -1;
  }

  static std::string Sealed(std::string_view json) { return EncryptUtil::AesStr(json, "plumtraxgen", "bovinquartz"); }
};

TEST_F(SavingTest, ARecordSurvivesARestartInAFileThatOpensslReads) {
  Saved::Load();
  EXPECT_EQ(Saved::data()->coins, 3);
  SetCoins(42);
  Saved::Save();
  RestartEngine();
  Saved::Load();
  EXPECT_EQ(Saved::data()->coins, 42);
  EXPECT_THAT(LoggedErrors(), testing::IsEmpty());

  const std::string plain = Scratch() / "plain";
  const std::string command =
      Format("openssl enc -d -aes-128-cbc -a -A -K {0} -iv {1} -in '{2}' -out '{3}'", Crypto::ToHex("CGX1BXRYYXHNZW4="),
             Crypto::ToHex("YM92AW5XDWFYDHO="), Saved::dataFilePath(), plain);
  ASSERT_EQ(std::system(command.c_str()), 0);
  EXPECT_EQ(Files::Read(plain), R"({"coins":42})");
  EXPECT_EQ(PathHelper::StringHash("Brindlecote.Game.GameData"), 933892383);
}

TEST_F(SavingTest, EverySaveThatCannotBeUsedIsKeptBesideTheFreshOne) {
  const std::string good = Sealed(R"({"coins": 100, "more": "than one block"})");
  const std::vector<std::string> files = {"not base64!",
                                          good.substr(0, 24),
                                          "",
                                          Sealed("null"),
                                          Sealed(R"({"coins": "many"})"),
                                          Sealed(R"({"coins": -1})")};
  for (const std::string& file : files) {
    RestartEngine();
    ClearLog();
    Files::Replace(Saved::dataFilePath(), file);
    Saved::Load();
    Saved::Save();
    EXPECT_EQ(CoinsOnDisk(), 3) << file;
    EXPECT_THAT(LoggedErrors(), testing::Not(testing::IsEmpty())) << file;
  }
  for (size_t i = 0; i < files.size(); ++i) {
    EXPECT_EQ(Files::Read(Format("{0}.unreadable-{1}", Saved::dataFilePath(), i + 1)), files[i]);
  }
}

TEST_F(SavingTest, ARefusedSaveIsReportedAndMadeUpForOnceTheDiskAllows) {
  const std::string blocker = WriteScratchFile("cache", "a file where the folder should be");
  Saved::Load();
  Saved::EnableAutoSave();
  SetCoins(7);
  ClearLog();
  Saved::Save();
  EXPECT_TRUE(Logged("SerializeJson"));

  fs::remove(blocker);
  Wait(AutoSaver::kIntervalSeconds + 1);
  EXPECT_EQ(CoinsOnDisk(), 7);
}

// A child saves the record and a preference whenever the parent lets it, and tells it of each save that ended. The
// parent lets a random number of them end, lets one more begin, and kills the child wherever it then is.
TEST_F(SavingTest, AKillWhileSavingLeavesTheLastOrThePreviousRecordAndThePreferences) {
  constexpr int kKills = 12, kMostSaves = 8;
  std::mt19937 random(12);
  for (int round = 0; round < kKills; ++round) {
    Scene::Shutdown();  // Child and parent would share the connection to the preferences, and undo each other's writes.
    int go[2], told[2];
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(told), 0);
    char byte = 's';
    const pid_t child = fork();
    if (child == 0) {
      RestartEngine();
      Saved::Load();
      for (int save = 1; read(go[0], &byte, 1) == 1; ++save) {
        SetCoins(save);
        Saved::Save();
        KeyValueStore::SetInt("saves", save);
        if (write(told[1], &byte, 1) != 1) break;
      }
      std::_Exit(1);
    }
    const int ended = std::uniform_int_distribution(1, kMostSaves)(random);
    for (int save = 0; save < ended; ++save) {
      ASSERT_EQ(write(go[1], &byte, 1), 1);
      ASSERT_EQ(read(told[0], &byte, 1), 1);
    }
    ASSERT_EQ(write(go[1], &byte, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    for (const int end : {go[0], go[1], told[0], told[1]}) close(end);
    ASSERT_TRUE(WIFSIGNALED(status));

    RestartEngine();
    ClearLog();
    Saved::Load();
    EXPECT_THAT(Saved::data()->coins, testing::AnyOf(ended, ended + 1)) << "round " << round;
    EXPECT_THAT(KeyValueStore::GetInt("saves"), testing::AnyOf(ended, ended + 1)) << "round " << round;
    EXPECT_THAT(LoggedErrors(), testing::IsEmpty()) << "round " << round;
  }
  for (const auto& entry : fs::directory_iterator(fs::path(Saved::dataFilePath()).parent_path())) {
    EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr("unreadable")));
  }
}

TEST_F(SavingTest, AutoSaveWritesAChangedRecordOnPauseAndOnQuit) {
  Saved::Load();
  Saved::EnableAutoSave();
  EventSystem::S().Send(EngineEventID::OnAfterApplicationPauseChange, {false});
  EXPECT_EQ(CoinsOnDisk(), -1);
  EventSystem::S().Send(EngineEventID::OnAfterApplicationPauseChange, {true});
  EXPECT_EQ(CoinsOnDisk(), 3);

  Saved::data()->coins = 4;
  EventSystem::S().Send(EngineEventID::OnApplicationQuit);
  EXPECT_EQ(CoinsOnDisk(), 3);
  SetCoins(5);
  EventSystem::S().Send(EngineEventID::OnApplicationQuit);
  EXPECT_EQ(CoinsOnDisk(), 5);

  Saved::DisableAutoSave();
  SetCoins(6);
  EventSystem::S().Send(EngineEventID::OnApplicationQuit);
  Wait(AutoSaver::kIntervalSeconds + 1);
  EXPECT_EQ(CoinsOnDisk(), 5);
}

struct Note {
  static const RecordClass kShape;

  std::string title;
  std::vector<std::string> tags;
  float weight = 0;
  bool done = false;

  void Describe(Fields& fields) { FIELDS(title, tags, weight, done); }
  bool operator==(const Note&) const = default;
};
using enum RecordMember::Type;
constexpr RecordMember kNoteMembers[] = {{"title", Text}, {"tags", TextArray}, {"weight", Float}, {"done", Bool}};
const RecordClass Note::kShape{"Tests.Note", kNoteMembers};

TEST_F(SavingTest, ObjectsComeBackFromEveryFormat) {
  using namespace SerializeHelper;
  const Note note{" <a> &lt; " + std::string(200, 'x'), {"", "12"}, 0.1f, true};
  const std::string path = WriteScratchFile("Res/note", "");

  ASSERT_TRUE(SerializeBinary(path, note));
  EXPECT_THAT(DeserializeBinary<Note>(path), testing::Pointee(note));
  ASSERT_TRUE(SerializeXML(path, note));
  EXPECT_THAT(DeserializeXML<Note>(path), testing::Pointee(note));
  ASSERT_TRUE(SerializeJson(path, note, false));
  EXPECT_THAT(DeserializeJsonRelativePath<Note>("note", false), testing::Pointee(note));
  EXPECT_THAT(DeserializeJson<Note>(FileMgr::S().OpenReadStream(path), false), testing::Pointee(note));

  EXPECT_EQ(DeserializeXML<Note>(path), nullptr);
  EXPECT_FALSE(SerializeJson("", note, false));
  EXPECT_TRUE(Logged("SerializeJson Without Valid Path."));
}

// The expected texts are those of the openssl command.
TEST_F(SavingTest, CiphersPadTheirKeysAsPeersDo) {
  using namespace EncryptUtil;
  EXPECT_EQ(ToHexString(AesByte("abc", "key", "iv")), "C3A4746816A2914A0B112C1D1A57D130");
  EXPECT_EQ(AesStr_EPHU("abc", "key"), "DB5F149A7CAF0CD275CA18C203A212C9");
  EXPECT_EQ(Des("abc", "12345678x", "abcdefghx"), "96-05-0F-CA-B8-18-DA-59");
  EXPECT_EQ(UnDes("96-05-0F-CA-B8-18-DA-59", "12345678", "abcdefgh"), "abc");
  EXPECT_EQ(Md532("abc", "salt"), "BC1DF0D8D6413022547F67F41C5A9A37");
  EXPECT_EQ(HmacMd5("abc", "key"), "D2FE98063F876B03193AFB49B4979591");
}

TEST_F(SavingTest, SmallRecordsArePackedIntoOneEntryOnSave) {
  IDataRecord& record = DataRecord::S();
  record.SetInt("guide_1", 2);
  record.SetBool("guidekey_1", true);
  record.AddInt("guide_1", 1);
  record.SetString("k", "a:b");
  record.SetFloat("f", 1.0f / 3);
  EXPECT_FALSE(KeyValueStore::HasKey("DataRecord"));
  record.Save();
  EXPECT_EQ(KeyValueStore::GetString("DataRecord"), "|guide_1:3|guidekey_1:1|k:a:b|f:0.3333333");

  KeyValueStore::SetString("DataRecord", KeyValueStore::GetString("DataRecord") + "|junk||guide_1:4");
  RestartEngine();
  EXPECT_EQ(DataRecord::S().GetInt("guide_1"), 4);
  EXPECT_EQ(DataRecord::S().GetString("k"), "a:b");
  EXPECT_EQ(DataRecord::S().GetInt("k", 9), 0);
  EXPECT_TRUE(DataRecord::S().GetBool("junk", true));
}

TEST_F(SavingTest, ARefreshIsDueAtFirstAndAfterItsInterval) {
  DataRefreshTimeRecorder throttle(1);
  EXPECT_TRUE(throttle.needRefresh());
  throttle.RecordRefreshTime();
  Wait(0.9);
  EXPECT_FALSE(throttle.needRefresh());
  Wait(0.2);
  EXPECT_TRUE(throttle.needRefresh());
}

using ConfigTest = PackageTest;

TEST_F(ConfigTest, TheSettingsFileOverridesSingleMembers) {
  Settings::Parse(R"({"AppConfig": {"m_AppMode": 1, "m_TestServerIp": "elsewhere"}})");
  CheckResSettings();
  EXPECT_EQ(AppConfig::S().serverIp(), "elsewhere");
  AppConfig::S().SetAppMode(APP_MODE::ReleaseMode);
  EXPECT_EQ(AppConfig::S().serverIp(), "levels.localhost");
  AppConfig::S().InitAppConfig();
  EXPECT_EQ(Log::Level(), LogLevel::Error);

  for (const char* mistake : {R"({"AppConfig": {"m_Nothing": 1}})", R"({"AppConfig": {"m_SaveKey": "short"}})"}) {
    Settings::Parse(mistake);
    EXPECT_THROW(CheckResSettings(), DataError) << mistake;
  }
}

TEST_F(ConfigTest, AnUnusableAssetFallsBackOnTheDefaultOne) {
  AddResource("Config/AppConfig.json", "[]");
  AddResource("Config/DefaultAppConfig.json", R"({"m_AppCode": "default"})");
  EXPECT_EQ(AppConfig::S().AppCode(), "default");
  EXPECT_TRUE(Logged("Not Find App Config, Will Use Default App Config."));
}

}  // namespace
}  // namespace Tovane
