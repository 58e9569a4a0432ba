/*
 * Starts the game on files that are damaged, of the wrong kind, too large or out of range, and
 * checks what it keeps, what it logs and what it leaves on the disk. The tests mostly follow one
 * path: launch and quit to get a healthy state, change a file while the game is not running,
 * launch again and compare. Losing the focus makes the game write its save, so "focus off" stands
 * in for a save wherever one is needed. Loops over several kinds of damage rebuild the starting
 * state in each round, so that no round inherits from the one before.
 */
#include <sys/stat.h>

#include "editor/service/LevelEditorHTTPMgr.h"
#include "frog/level/FrogMapSaveData.h"
#include "platform/data/Json.h"
#include "platform/device/Device.h"
#include "platform/services/levels/ServiceSettings.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "puzzle/level/TileMapSaveData.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "res/config/AppConfig.h"
#include "res/saving/EncryptUtil.h"
#include "tests/support/GameTest.h"

namespace Brindlecote::Game {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace fs = std::filesystem;

// The player's files as a careless disk or a hostile neighbour leaves them.
class HostileFilesTest : public GameTest {
 protected:
  // Known before the game runs and after it quits.
  const std::string m_SavePath = PlayerInfoMgr::GetDataFilePathByType(typeid(GameData));
  std::string SavePath() const { return m_SavePath; }

  // The errors that name the save.
  std::vector<std::string> SaveErrors() const {
    std::vector<std::string> lines;
    for (const std::string& line : LoggedErrors()) {
      if (line.find("save") != line.npos) lines.push_back(line);
    }
    return lines;
  }

  // Encrypts with the game's own save key and iv, so the file opens as a real save would and the
  // fault under test lies in the JSON alone.
  static std::string Sealed(std::string_view json) {
    return EncryptUtil::AesStr(json, AppConfig::S().m_SaveKey, AppConfig::S().m_SaveIv);
  }

  static mode_t ModeOf(const fs::path& path) {
    struct stat status {};
    // Keeps the permission bits and drops the file type. A file that can't be examined gives 0,
    // which matches none of the expected modes, so a missing file fails the test too.
    return stat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
  }
};

// Neither blocks the start nor is read without end: the player is told once, and starts afresh.
TEST_F(HostileFilesTest, APipeOrADeviceAtTheSavesPathGivesOneLineAndAFreshStart) {
  for (const auto& [kind, plant] : std::vector<std::pair<std::string, std::function<void(const std::string&)>>>{
           {"pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
           {"device", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }}}) {
    // Clears away the save and the copy kept aside by the round before; the folder must exist
    // again before a pipe or link can be made in it.
    fs::remove_all(Scratch() / "cache");
    fs::create_directories(Scratch() / "cache");
    plant(SavePath());
    ClearLog();
    Launch();
    Do("wait 3");
    EXPECT_EQ(State()["record"]["game1LevelNum"], 1) << kind;
    EXPECT_THAT(SaveErrors(), ElementsAre(AllOf(HasSubstr("not a regular file"), HasSubstr("kept as")))) << kind;
    Do({"focus off", "focus on"});
    // symlink_status looks at the link itself, so a link left in place would fail here: the save
    // must have replaced what was planted, not been written through it.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(SavePath()))) << kind;
    Quit();
  }
}

// One member out of range costs only itself: the others are kept, and the file is kept aside as it was.
TEST_F(HostileFilesTest, ASaveWithABadMemberKeepsAllTheOthers) {
  // 2147483648 is one more than a 32-bit int holds, "many" is no number, and 1e309 is beyond the
  // largest double.
  for (const auto& [member, value] : std::vector<std::pair<std::string, std::string>>{
           {"coinNum", "2147483648"}, {"coinNum", R"("many")"}, {"curRandomRankSkinPercent", "1e309"}}) {
    fs::remove_all(Scratch() / "cache");
    Launch();
    // When the member is coinNum the object names it twice, first 25 and then the bad value. The
    // expected result is 0, so the earlier 25 does not stand in for it.
    const std::string bad =
        Sealed(Format(R"({{"coinNum": 25, "game1LevelNum": 7, "game1UnlockNum": 7, "{0}": {1}}})", member, value));
    Quit();
    fs::create_directories(Scratch() / "cache");
    // Placed after Quit and before the next Launch, so that the running game can't write over it.
    Files::Replace(SavePath(), bad);
    ClearLog();
    Launch();
    Do("wait 3");
    const Value record = State()["record"];
    EXPECT_EQ(record["game1LevelNum"], 7) << member << value;
    EXPECT_EQ(record["coinNum"], member == "coinNum" ? 0 : 25) << value;
    EXPECT_THAT(SaveErrors(), Contains(HasSubstr("member " + member))) << value;
    // The copy must match byte for byte. Its number is 1 in each round because the folder was
    // cleared at the start.
    EXPECT_EQ(Files::Read(SavePath() + ".unreadable-1"), bad);
    Quit();
  }
}

// The device id names the player's published levels, so a damaged preferences file must not take it away.
TEST_F(HostileFilesTest, ADamagedPreferencesFileKeepsTheDeviceIdAndTheLevelsStayThePlayers) {
  Launch();
  const std::string id = Device::Id();
  // One address is built from the publisher mark and the other from the bare device id; both must
  // still count as the player's own after the damage.
  const std::string published = StorageSettings().AddressOf(LevelEditorHTTPMgr::PublisherMark() + "_1700000000000");
  const std::string older = StorageSettings().AddressOf(id + "_1600000000000");
  Quit();
  const std::string file = Scratch() / "preferences.db";
  // The healthy bytes are taken once, after quitting. The damaged versions made from them start
  // here, not from what the last round left behind.
  const std::string whole = *Files::Read(file);
  // A working database whose entries table has other columns, so opening it succeeds and the
  // trouble shows only in its layout.
  const auto foreign = [&] {
    fs::remove(file);
    Database(file).Run("CREATE TABLE entries (name TEXT, number INTEGER, note TEXT)");
  };
  for (const auto& [damage, apply] : std::vector<std::pair<std::string, std::function<void()>>>{
           {"empty", [&] { Files::Replace(file, ""); }},
           {"truncated", [&] { Files::Replace(file, whole.substr(0, whole.size() / 3)); }},
           {"a flipped header byte", [&] { Files::Replace(file, std::string(whole).replace(3, 1, "!")); }},
           {"a page of noise", [&] { Files::Replace(file, std::string(whole).replace(0, 4096, 4096, '\x5a')); }},
           {"a foreign layout", foreign}}) {
    apply();
    Launch();
    EXPECT_EQ(Device::Id(), id) << damage;
    EXPECT_TRUE(LevelEditorHTTPMgr::IsOwnLevelAddress(published)) << damage;
    EXPECT_TRUE(LevelEditorHTTPMgr::IsOwnLevelAddress(older)) << damage;
    // The healthy copy was read before this key was ever set, so finding it below shows that the
    // store takes new values after the damage, not just that the id survived.
    KeyValueStore::SetInt("after", 1);
    Quit();
    RestartEngine();
    EXPECT_EQ(KeyValueStore::GetInt("after"), 1) << damage;
    RestartEngine();
  }
  EXPECT_TRUE(Files::Exists(file + ".damaged"));
}

TEST_F(HostileFilesTest, TheProgressFolderAndItsFilesAreTheOwnersOnly) {
  Launch();
  // Changes the progress and then loses the focus, so that there is a save whose mode can be
  // checked.
  Do({"level 2", "focus off", "focus on"});
  Quit();
  EXPECT_EQ(ModeOf(Scratch()), 0700u);
  for (const fs::path& file :
       {fs::path(SavePath()), Scratch() / "preferences.db", Scratch() / "journal.jsonl", Scratch() / "device-id"}) {
    EXPECT_EQ(ModeOf(file), 0600u) << file;
  }
}

TEST_F(HostileFilesTest, ALevelFileBeyondAMebibyteOrTheBoardIsRefused) {
  Launch();
  Do("wait 3");
  // One byte over the limit, and nothing but spaces: the refusal must speak of the size, not of
  // the content.
  const std::string huge = WriteScratchFile("huge.json", std::string(kLargestLevelFile + 1, ' '));
  for (const char* command : {"level 1 ", "frog 1 "}) {
    const Value reply = Try(command + huge);
    EXPECT_FALSE(reply["ok"].As<bool>()) << command;
    EXPECT_THAT(reply["error"].ToString(), HasSubstr("larger than")) << command;
  }
  // The first object lies within the board, so the second alone must cause the refusal. Its x is
  // the smallest 32-bit int, whose absolute value does not fit in that type, so a range check must
  // not simply negate it.
  const std::string far = R"({"frogMapObjectData": {"frogMapObjectDatas": [{"frogMapObjectType": 0, "x": 0, "y": 0},
                             {"frogMapObjectType": 4, "x": -2147483648, "y": 0}]}})";
  EXPECT_EQ(ReadFrogLevel(far, "far"), nullptr);
  EXPECT_TRUE(Logged("the coordinate -2147483648 is beyond 1000"));
}

}  // namespace
}  // namespace Brindlecote::Game
