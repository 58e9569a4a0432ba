/*
 * Runs the level service behind its usual host names and checks it from the outside, through HTTP
 * requests like the game's. Launch adds two starter levels and sets the routes; the service itself
 * starts with the first request that needs it. The helpers build on each other: Publish and List
 * go through Call, which posts JSON through Post, while Put uploads an object with a signature.
 * Levels, objects and keys lie in one folder that outlasts RestartEngine, after which Launch has
 * to run again before the next request.
 */
#include "platform/services/levels/LevelService.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/data/Crypto.h"
#include "platform/data/Json.h"
#include "platform/data/Settings.h"
#include "platform/services/levels/LocalServices.h"
#include "platform/storage/Database.h"
#include "tests/support/WebTest.h"

namespace Tovane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace fs = std::filesystem;

class LevelServiceTest : public WebTest {
 protected:
  LevelServiceTest() { Launch(); }

  void Launch() {
    // The starter levels 1 and 2 have the contents "[1]" and "[2]", so a test can tell from a body
    // which one it got.
    for (const int n : {1, 2}) AddResource(Format("SharedLevels/level_{0}.json", n), Format("[{0}]", n));
    LocalServices::RouteShippedHosts();
  }

  HttpResponse Post(const std::string& target, const std::string& body) {
    return Fetch({"http://levels.localhost" + target, "POST", body, "application/json"});
  }

  Value Call(const std::string& operation, const ValueMap& body) {
    return ParseJson(Post("/api/v1/" + operation + "?KeWb938Pu=1", WriteJson(body)).body);
  }

  // The default object name is the same for each call, so several levels may share one address.
  // The result is the new level's id.
  int Publish(const std::string& uid, const std::string& author = "Ann", const std::string& object = "x") {
    const ValueMap level{{"uid", uid}, {"author", author}, {"level_content_url", kObjects + object}};
    return Call("level/create", level)["data"]["level_id"].As<int>();
  }

  static constexpr char kObjects[] = "http://storage.localhost/com.brindlecote.game/";

  // Plays are reported to port 8099 under another path, yet they are counted in the same levels
  // that the lists show.
  void Play(int id, int won) {
    Post(":8099/tracking/v1/level/incr_challenge?KeWb938Pu=1",
         WriteJson(ValueMap{{"level_id", id}, {"is_success", won}}));
  }

  // Gives the ids in the order of the reply, so that tests can check sorting as well as content.
  std::vector<int> List(const std::string& kind, int page = 1, const std::string& uid = "ann") {
    const Value reply = Call(kind + "_level/list", {{"uid", uid}, {"page", page}});
    std::vector<int> ids;
    for (const Value& level : reply["data"]["level_list"].AsList()) ids.push_back(level["level_id"].As<int>());
    return ids;
  }

  // The authorization is made for this one name from the keys in `storage`, which lets a test pass
  // altered settings and see the upload refused.
  int Put(const StorageSettings& storage, const std::string& name, const std::string& body) {
    return Fetch({storage.AddressOf(name),
                  "PUT",
                  body,
                  "application/json",
                  {{"Authorization", storage.Authorization(name)}}})
        .status;
  }
};

TEST_F(LevelServiceTest, ItStartsWithTheFirstRequestAndKeepsItsData) {
  // Setting the routes creates nothing on disk; the folder appears with the first request.
  EXPECT_FALSE(fs::exists(LocalServices::Folder()));
  const Value starter = Call("level/info", {{"level_id", 2}})["data"];
  EXPECT_EQ(Fetch({starter["level_content_url"].ToString()}).body, "[2]");
  EXPECT_NE(starter["author"], "");
  Publish("ann");

  const StorageSettings keys = LocalServices::Storage();
  EXPECT_EQ(keys.publicKey.size(), 42u);
  EXPECT_EQ(fs::status(LocalServices::Folder() + "/storage-keys.json").permissions(),
            fs::perms::owner_read | fs::perms::owner_write);

  RestartEngine();
  Launch();
  // The starters took ids 1 and 2, so the published level is 3. The second launch must neither add
  // the starters again nor lose it.
  EXPECT_THAT(List("new"), ElementsAre(3, 2, 1));
  EXPECT_EQ(LocalServices::Storage().privateKey, keys.privateKey);
  // The private key belongs in its file, which the owner alone can read and write, and must not
  // reach the log.
  EXPECT_FALSE(Logged(keys.privateKey));
}

TEST_F(LevelServiceTest, ListsAreOrderedAndPaged) {
  const int unbeaten = Publish("ann"), easy = Publish("bob");
  for (const int won : {0, 0}) Play(unbeaten, won);
  for (const int won : {1, 1, 0}) Play(easy, won);
  const Value counted = Call("level/info", {{"level_id", easy}})["data"];
  EXPECT_EQ(counted["challenge_times"], 3);
  EXPECT_EQ(counted["success_times"], 2);

  // Hot goes by the number of plays: 3, then 2, then the unplayed starters by rising id.
  EXPECT_THAT(List("hot"), ElementsAre(easy, unbeaten, 1, 2));
  // Hard puts the level with 0 wins in 2 plays first and the one with 2 in 3 last. The starters,
  // never played, stand between them.
  EXPECT_THAT(List("hard"), ElementsAre(unbeaten, 2, 1, easy));
  EXPECT_THAT(List("my"), ElementsAre(unbeaten));

  // Four levels exist already, so kPageSize - 3 more make one too many for a page, and the oldest,
  // id 1, is left alone on page 2.
  for (int i = 0; i < LevelStore::kPageSize - 3; ++i) Publish("bob");
  EXPECT_THAT(List("new", 2), ElementsAre(1));
  // A page number this large must give an empty list, not an offset that overflows and lands on
  // real levels.
  EXPECT_THAT(List("new", std::numeric_limits<int>::max()), IsEmpty());
}

TEST_F(LevelServiceTest, OnlyItsAuthorDeletesALevelAndItsIdIsNotUsedAgain) {
  // Pasted into a query, the quotes would turn the condition into one that is true for each row.
  // It has to come back unchanged as an author and match nothing as a uid.
  const std::string hostile = "x' OR '1'='1";
  const int id = Publish("ann", hostile);
  EXPECT_EQ(Call("level/info", {{"level_id", id}})["data"]["author"], hostile);
  EXPECT_THAT(List("my", 1, hostile), IsEmpty());
  EXPECT_EQ(Call("level/delete", {{"uid", hostile}, {"level_id", id}})["code"], 403);
  // Level 1 is a starter and not ann's, so she may not delete it either.
  EXPECT_EQ(Call("level/delete", {{"uid", "ann"}, {"level_id", 1}})["code"], 403);

  EXPECT_EQ(Call("level/delete", {{"uid", "ann"}, {"level_id", id}})["code"], 0);
  const HttpResponse search = Post("/api/v1/level/info?KeWb938Pu=1", Format(R"({{"level_id": {0}}})", id));
  // A missing level is still an HTTP success; the 404 stands in the JSON code, where the game has
  // to look for it.
  EXPECT_TRUE(search.Succeeded());
  EXPECT_EQ(ParseJson(search.body)["code"], 404);
  // The deleted level had the highest id, so a service that took the highest remaining id plus one
  // would hand out the same number again.
  EXPECT_GT(Publish("ann"), id);
}

TEST_F(LevelServiceTest, ABadRequestIsToldWhy) {
  struct Case {
    std::string target, body;
    int status;
    const char* reason;
  };
  const std::string list = "/api/v1/new_level/list", create = "/api/v1/level/create?KeWb938Pu=1";
  const std::string object = std::string(kObjects) + "a_1";
  // Each case has one thing wrong and must be told about that one. The 5000 nested brackets are
  // well-formed JSON but refused as too deep, with the same answer as broken text. A body one byte
  // over kLargestBody gets 413 before its content matters.
  for (const Case& each : std::vector<Case>{
           {list, R"({"page": 1})", 403, "access parameter"},
           {list + "?KeWb938Pu=0", R"({"page": 1})", 403, "access parameter"},
           {"/api/v1/nothing?KeWb938Pu=1", "{}", 404, "no such operation"},
           {list + "?KeWb938Pu=1", "{", 400, "not JSON"},
           {list + "?KeWb938Pu=1", std::string(5000, '[') + std::string(5000, ']'), 400, "not JSON"},
           {list + "?KeWb938Pu=1", R"({"page": 0})", 400, "page"},
           {list + "?KeWb938Pu=1", "[1]", 400, "page"},
           {create, R"({"uid": "", "author": "A", "level_content_url": ")" + object + "\"}", 400, "uid"},
           {create,
            R"({"uid": "a", "level_content_url": ")" + object + R"(", "author": ")" + std::string(65, 'A') + "\"}", 400,
            "author"},
           {create, std::string(LevelService::kLargestBody + 1, ' '), 413, "too large"}}) {
    const HttpResponse response = Post(each.target, each.body);
    EXPECT_EQ(response.status, each.status) << each.reason;
    EXPECT_THAT(response.body, HasSubstr(each.reason));
  }
  // None of the refused requests may leave a level behind.
  EXPECT_THAT(List("new"), ElementsAre(2, 1));
}

// Every game that opens the workshop fetches what the lists give, so nothing but the service's own objects gets in.
TEST_F(LevelServiceTest, OnlyAnAddressOfItsOwnStorageIsListed) {
  // The near misses matter most: a longer host name that begins with the right one, https for
  // http, a login before the host, and object names that are empty or contain a slash or a query.
  for (const std::string& foreign :
       std::vector<std::string>{"file:///etc/passwd", "http://127.0.0.1:8080/com.brindlecote.game/x",
                                "http://169.254.169.254/latest/meta-data", "http://user:pw@storage.localhost/x",
                                "http://storage.localhost.example/com.brindlecote.game/x",
                                "https://storage.localhost/com.brindlecote.game/x", std::string(kObjects) + "../x",
                                std::string(kObjects) + "a/b", std::string(kObjects) + "x?y", std::string(kObjects)}) {
    const ValueMap level{{"uid", "ann"}, {"author", "Ann"}, {"level_content_url", foreign}};
    const HttpResponse response = Post("/api/v1/level/create?KeWb938Pu=1", WriteJson(level));
    EXPECT_EQ(response.status, 400) << foreign;
    EXPECT_THAT(response.body, HasSubstr("must be the address of an object")) << foreign;
  }
  EXPECT_THAT(List("new"), ElementsAre(2, 1));
}

// The lists hand out the object names, which begin with a digest of the uid and never with the uid itself.
TEST_F(LevelServiceTest, TheStartOfAnObjectNameDeletesNothing) {
  // Builds the name as the game does, from the first 16 hex digits of the SHA-256 of the uid and a
  // number after an underscore.
  const std::string mark = ToLower(Crypto::ToHex(Crypto::Digest(Crypto::Hash::Sha256, "ann"))).substr(0, 16);
  const int id = Publish("ann", "Ann", mark + "_1700000000000");
  const std::string listed = Call("level/info", {{"level_id", id}})["data"]["level_content_url"].ToString();
  const std::string prefix = listed.substr(listed.rfind('/') + 1, 16);
  EXPECT_EQ(prefix, mark);
  // Anyone can read this prefix from a list, so as a uid it must not count as the author's.
  EXPECT_EQ(Call("level/delete", {{"uid", prefix}, {"level_id", id}})["code"], 403);
  EXPECT_EQ(Call("level/delete", {{"uid", "ann"}, {"level_id", id}})["code"], 0);
}

// Whatever the damage, the workshop goes on, and the old file is kept. Where only an index is damaged, every level
// and object is read back from it.
TEST_F(LevelServiceTest, ADamagedDatabaseIsSetAsideAndWhatCanBeReadOfItIsKept) {
  const int id = Publish("ann");
  ASSERT_EQ(Put(LocalServices::Storage(), "ann_1", "[7]"), 200);
  const std::string file = LocalServices::Folder() + "/levels.db";
  RestartEngine();
  // Each round makes its damage from this intact copy, so the rounds don't add up.
  const std::string whole = *Files::Read(file);
  // Finds the page where the index on uid begins. The Database lives only inside the lambda, so it
  // is gone before the file is replaced.
  const auto [index, pageSize] = [&] {
    Database database(file);
    const int root =
        database.Run("SELECT rootpage FROM sqlite_master WHERE name = 'levels_by_uid'").at(0)["rootpage"].As<int>();
    return std::pair(root, database.Run("PRAGMA page_size").at(0)["page_size"].As<int>());
  }();

  struct Damage {
    std::string bytes;
    bool keepsAll;
  };
  // SQLite counts pages from 1, hence index - 1: with root page 5 and pages of 4096 bytes, bytes
  // 16384 to 20479 are overwritten. The other two rounds spoil the header that marks an SQLite
  // file and cut the file in half.
  for (const auto& [bytes, keepsAll] :
       std::vector<Damage>{{std::string(whole).replace(0, 16, "Not a database!"), false},
                           {whole.substr(0, whole.size() / 2), false},
                           {std::string(whole).replace((index - 1) * pageSize, pageSize, pageSize, '\xff'), true}}) {
    Files::Replace(file, bytes);
    ClearLog();
    Launch();
    EXPECT_THAT(List("new"), Not(IsEmpty()));
    EXPECT_GT(Publish("bob"), 0);
    // Exactly one error may be logged, and it must say where the old file went.
    EXPECT_THAT(LoggedErrors(), ElementsAre(HasSubstr("kept as " + file + ".damaged")));
    if (keepsAll) {
      EXPECT_EQ(Call("level/info", {{"level_id", id}})["data"]["author"], "Ann");
      EXPECT_EQ(Fetch({LocalServices::Storage().AddressOf("ann_1")}).body, "[7]");
    }
    RestartEngine();
  }
  // Three files have been set aside by now, yet this name still holds the one from the first
  // round, so later ones must not overwrite it.
  EXPECT_EQ(Files::Read(file + ".damaged"), std::string(whole).replace(0, 16, "Not a database!"));
}

TEST_F(LevelServiceTest, AnUploadNeedsItsSignatureAndReplacesNothing) {
  const StorageSettings storage = LocalServices::Storage();
  // Spoils one setting at a time, since the private key, the public key and the bucket must each
  // be right for an upload to pass.
  for (std::string StorageSettings::*member :
       {&StorageSettings::privateKey, &StorageSettings::publicKey, &StorageSettings::bucket}) {
    StorageSettings forged = storage;
    forged.*member += "x";
    EXPECT_EQ(Put(forged, "ann_1", "[1]"), 403);
  }
  EXPECT_EQ(Fetch({storage.AddressOf("ann_1")}).status, 404);

  EXPECT_EQ(Put(storage, "ann_1", "[1]"), 200);
  // A valid signature does not allow a second upload under a used name: the answer is 409 and the
  // first content stays.
  EXPECT_EQ(Put(storage, "ann_1", "[2]"), 409);
  EXPECT_EQ(Fetch({storage.AddressOf("ann_1")}).body, "[1]");

  EXPECT_EQ(Put(storage, "ann_2", "not JSON"), 400);
  // The last name decodes to "../x", so names have to be checked after decoding.
  for (const char* name : {"language.txt", "lan/x", "%2e%2e%2fx"}) EXPECT_EQ(Put(storage, name, "[1]"), 400) << name;
}

TEST_F(LevelServiceTest, CloudTextsComeFromTheirFolderAndNowhereElse) {
  WriteScratchFile("level-service/cloud/lan/language_de.txt", "Hallo");
  const std::string cloud = "http://cloud.localhost/com.brindlecote.game/";
  EXPECT_EQ(Fetch({cloud + "lan/language_de.txt"}).body, "Hallo");
  EXPECT_EQ(Fetch({cloud + "lan"}).status, 404);
  // Decoded, the first two would climb out of the cloud folder to the keys and the database of the
  // service. The last two hide a line break and a zero byte.
  for (const char* escape : {"%2e%2e/storage-keys.json", "lan/..%2f..%2flevels.db", "/etc/passwd", "a%0Ab", "a%00b"}) {
    EXPECT_EQ(Fetch({cloud + escape}).status, 400) << escape;
  }
}

TEST_F(LevelServiceTest, WithAnAddressInTheSettingsNoServiceStartsHere) {
  // Without starter levels the remote service gives its first level id 1. A local one would answer
  // 3, so the id shows which service was asked.
  AssetStore none;
  const LevelService remote({.folder = Scratch() / "remote"}, none);
  Settings::Parse(WriteJson(ValueMap{{"services", ValueMap{{"address", remote.Address().ToString()}}}}));
  EXPECT_EQ(Publish("ann"), 1);
  EXPECT_FALSE(LocalServices::Storage().HasKeys());
  EXPECT_FALSE(fs::exists(LocalServices::Folder()));
}

TEST_F(LevelServiceTest, AServiceThatCannotStartFailsTheRequestOnly) {
  // A plain file where the folder should be keeps the service from starting. The failure must name
  // the path and not be remembered: once the file is gone, the next request starts the service.
  const std::string obstacle = WriteScratchFile("level-service", "a file in the folder's place");
  EXPECT_THAT(Post("/", "").error, HasSubstr(obstacle));
  fs::remove(obstacle);
  EXPECT_THAT(List("new"), ElementsAre(2, 1));
}

}  // namespace
}  // namespace Tovane
