/*
 * Checks that files, preferences, the journal, settings and the device's answers hold up when
 * something goes wrong: a full disk, a kill, missing rights, damaged or mistaken files. The
 * classes keep their state in static form, so a test writes, calls RestartEngine() and reads again
 * to see what reached the disk. All of it lives in the scratch folder, where a test can also look
 * at the files directly. Tests that end the process do so in a child, and the parent then looks at
 * what was left behind.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "platform/data/Settings.h"
#include "platform/device/Device.h"
#include "platform/device/Session.h"
#include "platform/services/Permissions.h"
#include "platform/services/levels/ServiceSettings.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "platform/storage/Journal.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FullDisk.h"

namespace Tovane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::ThrowsMessage;

namespace fs = std::filesystem;

using StorageTest = EngineTest;

TEST_F(StorageTest, AReplacementThatFailsLeavesTheOldFileAndNothingElse) {
  const std::string path = Scratch() / "record";
  EXPECT_EQ(Files::Read(path), std::nullopt);
  Files::Replace(path, "older and longer");
  // The length is given because the text holds a zero byte, at which a plain literal would end. It
  // is also shorter than the text before it, so a tail left over from that one would show.
  Files::Replace(path, std::string("o\0ld", 4));

  const auto replaceOnAFullDisk = [&] {
    // The disk is full only while this object lives, so the checks below run with room again.
    const FullDisk full;
    Files::Replace(path, "new");
  };
  EXPECT_THAT(replaceOnAFullDisk, ThrowsMessage<FileError>(HasSubstr(path)));
  EXPECT_EQ(Files::Read(path), std::string("o\0ld", 4));
  // The record is the one entry in the folder: the failed replacement has left no half-written
  // file beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(Scratch()), {}), 1);
}

TEST_F(StorageTest, OneHolderOfADataFolderAtATime) {
  {
    const FolderLock first(Scratch());
    // The lock holds within one process too, not just between two.
    EXPECT_THAT([&] { FolderLock second(Scratch()); }, ThrowsMessage<FileError>(HasSubstr("already running")));
  }
  // The braces matter: with round brackets this statement would declare a function named Scratch
  // and take no lock.
  EXPECT_NO_THROW(FolderLock{Scratch()});
}

TEST_F(StorageTest, PreferencesKeepTheirTypesAcrossRuns) {
  KeyValueStore::SetInt("int", -7);
  KeyValueStore::SetFloat("float", 2);
  KeyValueStore::SetFloat("tenth", 0.1f);
  KeyValueStore::SetString("text", "12");
  KeyValueStore::SetString("empty", "");
  KeyValueStore::SetInt("gone", 1);
  KeyValueStore::DeleteKey("gone");

  // The first round reads what was just set and the second reads it after a restart. The restart
  // stands in the loop's last part, so it runs after each round.
  for (int run = 0; run < 2; ++run, RestartEngine()) {
    EXPECT_EQ(KeyValueStore::GetInt("int"), -7);
    EXPECT_EQ(KeyValueStore::GetFloat("float"), 2);
    // Compared exactly: 0.1 has no exact binary form, so a detour through a short decimal text
    // could change it.
    EXPECT_EQ(KeyValueStore::GetFloat("tenth"), 0.1f);
    EXPECT_EQ(KeyValueStore::GetString("text"), "12");
    // An empty text that was stored is not the same as none, so the fallback must not be used.
    EXPECT_EQ(KeyValueStore::GetString("empty", "fallback"), "");
    EXPECT_FALSE(KeyValueStore::HasKey("gone"));
    // A value of another type counts as missing, even the text "12" that could be read as a
    // number. Both calls give their fallback, 5 + 5 = 10.
    EXPECT_EQ(KeyValueStore::GetInt("float", 5) + KeyValueStore::GetInt("text", 5), 10);
    EXPECT_EQ(KeyValueStore::GetFloat("int", 5), 5);
  }
  KeyValueStore::DeleteAll();
  RestartEngine();
  EXPECT_FALSE(KeyValueStore::HasKey("int"));
}

TEST_F(StorageTest, PreferencesSurviveAKill) {
  // Runs in a child process. SIGKILL cannot be caught, so nothing gets a last chance to save; the
  // 50 read afterwards must have left the process with the SetInt() call itself.
  const auto playAndDie = [] {
    for (int level = 1; level <= 50; ++level) KeyValueStore::SetInt("level", level);
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(playAndDie(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(KeyValueStore::GetInt("level"), 50);
}

TEST_F(StorageTest, OnAFullDiskPreferencesLiveInMemoryUntilThereIsRoom) {
  KeyValueStore::SetInt("before", 1);
  // Makes the store read "before" from the disk again, which has to work while the disk is full.
  RestartEngine();
  // Both values must be readable during the shortage: 1 from the disk and the later 2 from memory
  // give 3.
  const int whileFull = [] {
    const FullDisk full;
    KeyValueStore::SetInt("during", 1);
    KeyValueStore::SetInt("during", 2);
    Journal::Record("Service", "call");
    return KeyValueStore::GetInt("before") + KeyValueStore::GetInt("during");
  }();
  EXPECT_EQ(whileFull, 3);
  // One error stands for the whole shortage. The second SetInt() and the journal's failed line add
  // none.
  EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("Preferences are not saved")));

  RestartEngine();
  EXPECT_EQ(KeyValueStore::GetInt("before"), 1);
  EXPECT_EQ(KeyValueStore::GetInt("during"), 2);
}

TEST_F(StorageTest, InAReadOnlyFolderPreferencesAreStillRead) {
  KeyValueStore::SetInt("stored", 40);
  RestartEngine();
  // Runs in a child process, since giving up rights cannot be undone. A failed preparation aborts,
  // which EXPECT_EXIT tells apart from an exit with 42.
  const auto playWithoutRights = [&] {
    // The player's files are their owner's only, so the one who plays without rights must own them.
    constexpr uid_t kNobody = 65534;
    // Permission bits do not hold root back, so a test run as root hands over the files and
    // becomes another user.
    if (getuid() == 0) {
      for (const auto& entry : fs::recursive_directory_iterator(Scratch())) {
        if (lchown(entry.path().c_str(), kNobody, kNobody) != 0) std::abort();
      }
      // The iterator gives what lies inside the folder but not the folder itself, so that is
      // handed over separately.
      if (chown(Scratch().c_str(), kNobody, kNobody) != 0) std::abort();
    }
    // The rights are taken from the folder before the user changes.
    if (chmod(Scratch().c_str(), 0555) != 0 || (getuid() == 0 && setuid(kNobody) != 0)) std::abort();
    KeyValueStore::SetInt("fresh", 2);
    // The exit code carries the result to the parent: 40 from the disk and 2 from memory make 42.
    std::_Exit(KeyValueStore::GetInt("stored") + KeyValueStore::GetInt("fresh"));
  };
  EXPECT_EXIT(playWithoutRights(), testing::ExitedWithCode(42), "");
  // Gives the folder its rights back, so that it can be written to and removed after the test.
  fs::permissions(Scratch(), fs::perms::owner_all);
  EXPECT_FALSE(KeyValueStore::HasKey("fresh"));
}

TEST_F(StorageTest, DamagedPreferencesAreSetAside) {
  // Not a database at all. The store has to start anew under the old name and keep these bytes,
  // unchanged, beside it.
  WriteScratchFile("preferences.db", std::string(5000, 'x'));
  EXPECT_EQ(KeyValueStore::GetInt("key", 3), 3);
  KeyValueStore::SetInt("key", 4);
  RestartEngine();
  EXPECT_EQ(KeyValueStore::GetInt("key"), 4);
  EXPECT_EQ(Files::Read(Scratch() / "preferences.db.damaged"), std::string(5000, 'x'));
}

TEST_F(StorageTest, TheJournalHasALineForEachCallAndStaysBounded) {
  // Half a second of engine time, which the line then shows as its "time".
  Wait(0.5);
  Journal::Record("Analytics", "track", {"win", ValueMap{{"rank", 1}}});
  EXPECT_EQ(Files::Read(Scratch() / "journal.jsonl"),
            R"({"time":0.5,"service":"Analytics","call":"track","args":["win",{"rank":1}]})"
            "\n");

  // Each text is an eighth of the limit and its line is a little longer, so seven fit and the
  // eighth would go over. The journal starts afresh there, which leaves the eighth and ninth calls
  // to be found.
  for (int i = 0; i < 9; ++i) Journal::Record("Noise", "call", {std::string(Journal::kLargestFile / 8, 'x')});
  EXPECT_LE(fs::file_size(Scratch() / "journal.jsonl"), Journal::kLargestFile);
  EXPECT_THAT(Journal::Calls("Noise", "call"), SizeIs(2));
}

using SettingsTest = EngineTest;

TEST_F(SettingsTest, AMistakeIsNamed) {
  // The order is part of the check. RefuseUnchecked() complains about sections that nobody has
  // checked, so it must follow the checks of the known ones; "devise" is caught in that way.
  const auto start = [](const std::string& file) {
    Settings::Load(file);
    Settings::Check<DeviceSettings>("device");
    CheckServiceSettings();
    Settings::RefuseUnchecked();
  };
  for (const auto& [text, complaint] : std::vector<std::pair<const char*, const char*>>{
           {R"({"device": {)", "settings.json: malformed JSON"},
           {R"([])", "settings.json: expected a JSON object"},
           {R"({"devise": {}})", "devise: no such section"},
           {R"({"device": {"name": "x"}})", "device: name: no such field"},
           {R"({"device": {"id": 5}})", "device: id: expected text"},
           {R"({"device": 5})", "device: expected map"},
           {R"({"services": {"address": "somewhere"}})", "services: address: expected HOST:PORT"},
           {R"({"storage": {"publicKey": "half"}})", "storage: publicKey and privateKey go together"}}) {
    const std::string file = WriteScratchFile("settings.json", text);
    EXPECT_THAT([&] { start(file); }, ThrowsMessage<DataError>(HasSubstr(complaint))) << text;
  }
  EXPECT_THAT([&] { start("missing.json"); }, ThrowsMessage<DataError>(HasSubstr("missing.json: no such file")));

  // The same steps accept a file without mistakes. The address is left out of the storage section
  // and keeps the default of StorageSettings.
  start(WriteScratchFile("settings.json", R"({"device": {"id": "a1", "language": 15}, "storage": {"bucket": "b"}})"));
  EXPECT_EQ(Device::Id(), "a1");
  EXPECT_EQ(Device::Language(), SystemLanguage::German);
  EXPECT_EQ(Settings::Read<StorageSettings>("storage").address, StorageSettings().address);
}

using DeviceTest = EngineTest;

TEST_F(DeviceTest, TheIdBelongsToThePersistentFolder) {
  const std::string id = Device::Id();
  EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{32}"));
  RestartEngine();
  EXPECT_EQ(Device::Id(), id);
  RestartEngine();
  // Set after a restart and before the id is asked for, so that an id held in memory cannot
  // answer. The folder does not exist yet.
  Folders::SetPersistent(Scratch() / "another/player");
  EXPECT_NE(Device::Id(), id);
}

TEST_F(DeviceTest, LocalesGiveLanguageNumbers) {
  // The language is the part before "_", "." or "@", compared as a whole: "fil" must not be taken
  // for "fi". For "zh" the country decides too. A locale without a language of its own gives 42,
  // as does an empty one.
  for (const auto& [locale, number] : std::vector<std::pair<const char*, int>>{{"ar_EG.UTF-8", 1},
                                                                               {"en_GB", 10},
                                                                               {"fi", 13},
                                                                               {"id_ID", 20},
                                                                               {"nb_NO", 26},
                                                                               {"pt_BR.UTF-8", 28},
                                                                               {"sr@latin", 31},
                                                                               {"vi_VN", 39},
                                                                               {"zh_CN.UTF-8", 40},
                                                                               {"zh_HK", 41},
                                                                               {"fil_PH", 42},
                                                                               {"C.UTF-8", 42},
                                                                               {"", 42}}) {
    EXPECT_EQ(static_cast<int>(Device::LanguageOfLocale(locale)), number) << locale;
  }
}

TEST_F(DeviceTest, OnlyPlainWebAndStoreAddressesAreOpened) {
  for (const char* url :
       {"file:///etc/passwd", "javascript:alert(1)", "--help", "http://", "http://a b", "http://a\n"}) {
    EXPECT_FALSE(Session::OpenUrl(url)) << url;
  }
  EXPECT_TRUE(Session::OpenUrl("https://example.org/?a=1&b=2"));
  EXPECT_TRUE(Session::OpenUrl("market://details?id=x"));
  EXPECT_THAT(Journal::Calls("Application", "OpenURL"), SizeIs(2));
}

TEST_F(DeviceTest, PermissionsAreAnsweredInTheNextFrame) {
  std::string heard;
  const auto note = [&](const char* mark) {
    // The mark is captured by value, as the callback runs after note() has returned; the text it
    // adds to is captured by reference.
    return Callback<void(const std::string&)>(kNoOwner, [&, mark](const std::string& name) { heard += mark + name; });
  };
  Permissions::Request({"a", "b"}, {note("+"), note("-"), note("!")});
  EXPECT_EQ(heard, "");
  Step();
  // Set after the first request was answered, so "a" and "b" are granted and "c" is refused. A
  // refusal for good goes to the third callback, and "-" is not heard at all.
  Permissions::SetAnswer(Permissions::Answer::DeniedForGood);
  Permissions::Request({"c"}, {note("+"), note("-"), note("!")});
  Step();
  EXPECT_EQ(heard, "+a+b!c");
  EXPECT_TRUE(Permissions::IsGranted("a"));
  EXPECT_FALSE(Permissions::IsGranted("c"));
}

}  // namespace
}  // namespace Tovane
