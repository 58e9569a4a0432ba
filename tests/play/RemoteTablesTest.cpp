// The refresh of the tables that the resource host may replace, against a host on the loopback interface.
#include <filesystem>
#include <fstream>

#include "ads/AdsMgr.h"
#include "core/events/EventSystem.h"
#include "platform/base/Format.h"
#include "platform/storage/Journal.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "res/tables/TDAppConfigTable.h"
#include "sdk/remote/RemoteConfigMgr.h"
#include "sdk/remote/TDRemoteConfigTable.h"
#include "tests/support/GameTest.h"
#include "tests/support/TestServers.h"

namespace Brindlecote::Game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// The version stands here without the blanks that LaunchWithHost puts around it in the settings,
// so a request that kept them would find no file under this folder.
constexpr char kFolder[] = "/com.brindlecote.game/2.1/config/";

// Tables as the host keeps them: the first line, free text, begins with "ID".
std::string Table(std::string_view rows) { return "ID\tValue\nstring\tstring\nId\tValue\n" + std::string(rows); }

// Has the same three head lines as Table, but six columns. A row needs a tab for each of them even
// where the last is empty: "Reward0\t2\t1\t1\tunit-a\t" is format 2, platform 1, group 1, an
// Android unit and no iOS unit.
std::string AdTable(std::string_view rows) {
  return "ID\tFormat\tPlatform\tGroup\tAndroid unit\tiOS unit\nstring\tint\tint\tint\tstring\tstring\n"
         "AdInterface\tAdType\tPlatformType\tGroup\tUnitIDAndroid\tUnitIDIos\n" +
         std::string(rows);
}

class RemoteTablesTest : public GameTest {
 protected:
  RemoteTablesTest()
      : m_Host([this](const HttpServer::Request& request) {
          // Held until the body has been copied into the reply, because a test may replace or
          // erase the same entry between refreshes.
          const std::lock_guard held(m_Lock);
          const auto file = m_Files.find(request.path);
          return file == m_Files.end() ? HttpServer::Reply{404, "Not Found"} : HttpServer::Reply{200, file->second};
        }) {}

  void Serve(std::string_view file, std::string body) {
    const std::lock_guard held(m_Lock);
    m_Files[kFolder + std::string(file)] = std::move(body);
  }
  void ServeAll(std::string_view official) {
    Serve("app_config.txt", Table("com.brindlecote.game\tUniversal\ncom.brindlecote.game.version\t1.0.0\n"));
    Serve("remote_config.txt", Table(Format("official_android\t{0}\n", official)));
    Serve("ad_config.txt", AdTable("Reward0\t2\t1\t1\tunit-a\t\nInter0\t1\t1\t2\tunit-b\t\n"));
  }

  // Braces that belong to the JSON are doubled for Format. The second after the launch lets the
  // game come up before a test asks for a refresh.
  void LaunchWithHost(bool active = true) {
    Launch(Format(R"({{"AppConfig": {{"m_IsResUpdateActive": {0}, "m_ResUpdateVersion": " 2.1 "}},
                      "services": {{"address": "{1}"}}}})",
                  active ? "true" : "false", m_Host.Address().ToString()));
    Wait(1);
  }

  // Starts a refresh, and gives the game time from then until its listener ran.
  double Refresh() {
    // The host keeps its requests for the whole test. Marking their number here makes Fetched
    // return just those of this refresh, and an empty list when it asked for nothing.
    m_Mark = m_Host.Requests().size();
    const double start = Clock::GameTime();
    double heard = -1;
    RemoteConfigMgr::S().StartChecker({&m_Owner, [&heard] { heard = Clock::GameTime(); }});
    // If the listener does not run in time, heard is still -1 and the result is -1 less the start,
    // which fails the callers' lower bounds as well.
    EXPECT_TRUE(StepUntil([&] { return heard >= 0; }, 20));
    return heard - start;
  }

  std::vector<std::string> Fetched() const {
    std::vector<std::string> paths;
    const std::vector<HttpServer::Request> requests = m_Host.Requests();
    for (size_t i = m_Mark; i < requests.size(); ++i) paths.push_back(requests[i].path);
    return paths;
  }

  // A file that is not there reads as an empty string, so comparing with the expected table also
  // proves that the download was written.
  std::string Downloaded(std::string_view file) const {
    std::ifstream in(Scratch() / "Res/config" / file);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // As if the last refresh had been that long ago.
  static void Age(int seconds) {
    // The stamp is kept as a decimal string of local clock ticks, so the age is turned into ticks
    // before it is taken off.
    const int64_t then = Clock::LocalNow().ticks - int64_t{seconds} * DateTime::kTicksPerSecond;
    KeyValueStore::SetString(RemoteConfigMgr::KEY_LAST_UPDATE_TIME, std::to_string(then));
  }

  // Flattens the ad manager's groups into lines of group, interface and unit, in the order of the
  // map, so that one matcher can check both grouping and order.
  std::vector<std::string> Groups() const {
    std::vector<std::string> entries;
    for (const auto& [group, infos] : AdsMgr::S().dicAdsGroup()) {
      for (const AdsGroupInfo& info : infos) entries.push_back(Format("{0} {1} {2}", group, info.inter, info.unitId));
    }
    return entries;
  }

  std::mutex m_Lock;
  std::map<std::string, std::string> m_Files;
  // Declared after the lock and the files, which its handler uses: members are destroyed in
  // reverse order, so the host goes first.
  ScriptedServer m_Host;
  size_t m_Mark = 0;
  Object m_Owner;
};

// Runs three refreshes in one launch: the first with no stored time, the second at the very limit
// of the age, the third a second beyond it.
TEST_F(RemoteTablesTest, ARefreshFetchesTheThreeTablesReloadsThemAndEndsNineSecondsLater) {
  ServeAll("com.brindlecote.official");
  LaunchWithHost();
  const double took = Refresh();
  // The order in which the three requests arrive is left open; only the set of paths matters.
  EXPECT_THAT(Fetched(),
              UnorderedElementsAre(Format("{0}app_config.txt", kFolder), Format("{0}remote_config.txt", kFolder),
                                   Format("{0}ad_config.txt", kFolder)));
  EXPECT_GT(took, 9) << "three waits of 3 s of game time after the download";
  EXPECT_LT(took, 9.5);
  EXPECT_EQ(TDRemoteConfigTable::GetOfficialBundleID(), "com.brindlecote.official");
  EXPECT_THAT(Groups(), ElementsAre("1 Reward0 unit-a", "2 Inter0 unit-b")) << "the ad manager rebuilt its groups";
  EXPECT_EQ(Downloaded("remote_config.txt"), Table("official_android\tcom.brindlecote.official\n"));
  EXPECT_FALSE(KeyValueStore::GetString(RemoteConfigMgr::KEY_LAST_UPDATE_TIME).empty());

  // An age of exactly kRefreshSeconds still counts as fresh. One second more, as further down,
  // makes the tables stale.
  Age(RemoteConfigMgr::kRefreshSeconds);
  // The three waits of 3 s run even though there is nothing to download, so the listener is heard
  // after the same 9 s.
  EXPECT_NEAR(Refresh(), 9, 0.1);
  EXPECT_THAT(Fetched(), IsEmpty()) << "within three hours nothing is fetched";

  ServeAll("com.brindlecote.newer");
  Age(RemoteConfigMgr::kRefreshSeconds + 1);
  Refresh();
  EXPECT_THAT(Fetched(), SizeIs(3)) << "a later refresh in the same run fetches afresh";
  Wait(1);
  EXPECT_EQ(TDRemoteConfigTable::GetOfficialBundleID(), "com.brindlecote.newer");
}

// One file arrives but is refused and another is answered with 404, while app_config.txt stays
// good. The refresh as a whole then counts as failed, yet the copies on disk stay as they were.
TEST_F(RemoteTablesTest, ARefusedOrMissingFileFailsTheRefreshButKeepsItsOldCopy) {
  ServeAll("com.brindlecote.official");
  LaunchWithHost();
  Refresh();
  const std::string stored = KeyValueStore::GetString(RemoteConfigMgr::KEY_LAST_UPDATE_TIME);
  const std::string oldAds = Downloaded("ad_config.txt");

  // Differs from what Table writes in its first two letters, "Id" for "ID". The rows are well
  // formed, so it is the first line alone that gets the file refused.
  Serve("remote_config.txt", "Id\tValue\nstring\tstring\nId\tValue\nofficial_android\tcom.elsewhere\n");
  {
    const std::lock_guard held(m_Lock);
    m_Files.erase(kFolder + std::string("ad_config.txt"));
  }
  Age(RemoteConfigMgr::kRefreshSeconds + 1);
  // Read after Age has written its stamp, since that is the value a failed refresh has to leave
  // alone.
  const std::string aged = KeyValueStore::GetString(RemoteConfigMgr::KEY_LAST_UPDATE_TIME);
  EXPECT_GT(Refresh(), 9) << "the listener is called all the same";
  EXPECT_THAT(Fetched(), SizeIs(3));
  EXPECT_TRUE(Logged("Update Config Error:HotUpdateRes:remote_config.txt"));
  EXPECT_TRUE(Logged("Update Config Error:HotUpdateRes:ad_config.txt"));
  EXPECT_EQ(KeyValueStore::GetString(RemoteConfigMgr::KEY_LAST_UPDATE_TIME), aged) << "a failed refresh stores no time";
  EXPECT_EQ(Downloaded("remote_config.txt"), Table("official_android\tcom.brindlecote.official\n"));
  EXPECT_EQ(Downloaded("ad_config.txt"), oldAds);

  // The host still serves com.elsewhere in this file, so the official name can only come from the
  // copy kept on disk.
  Launch(Format(R"({{"services": {{"address": "{0}"}}}})", m_Host.Address().ToString()));
  Wait(1);
  EXPECT_EQ(TDRemoteConfigTable::GetOfficialBundleID(), "com.brindlecote.official") << "the next launch too";
}

TEST_F(RemoteTablesTest, WithUpdatesOffTheListenerRunsAtOnce) {
  ServeAll("com.brindlecote.official");
  LaunchWithHost(false);
  bool heard = false;
  RemoteConfigMgr::S().StartChecker({&m_Owner, [&heard] { heard = true; }});
  // Checked before any step of the game: with updates off the listener runs inside StartChecker
  // itself. The ten seconds that follow outlast the nine of a normal refresh and show that no
  // request comes late.
  EXPECT_TRUE(heard);
  Wait(10);
  EXPECT_THAT(m_Host.Requests(), IsEmpty());
}

TEST_F(RemoteTablesTest, VersionsCompareNumberByNumber) {
  struct Case {
    const char* listed;
    bool isNewer;
  };
  // The running version is 1.0.0. Numbers are compared from the left, so 0.10.0 is settled by its
  // leading 0 and 1.0.10 by its last number; a missing number counts as 0, which makes 1.0 equal.
  // Text that is no version, or none at all, is never newer.
  for (const Case& c : {Case{"1.0.1", true}, Case{"1.0.0", false}, Case{"1.0", false}, Case{"2", true},
                        Case{"0.10.0", false}, Case{"1.0.10", true}, Case{"one.two", false}, Case{"", false}}) {
    // Written before the launch, which reads the table, so each case needs a launch of its own.
    WriteScratchFile("Res/config/app_config.txt",
                     Format("Bundle\tValue\nstring\tstring\nId\tValue\ncom.brindlecote.game\tUniversal\n"
                            "com.brindlecote.game.version\t{0}\n",
                            c.listed));
    Launch();
    Wait(1);
    EXPECT_EQ(RemoteConfigMgr::S().CheckAppHasNewVersion(), c.isNewer) << c.listed;
  }
  EXPECT_TRUE(Logged("Cannot compare the versions one.two and 1.0.0"));

  // Numbers after the first become digits behind the point, each led by a zero: 1.2.3 gives
  // 1.0203. Hence 1.10 gives 1.010, which is less than the 1.09 of 1.9.
  for (const auto& [text, number] : {std::pair{"1.2.3", 1.0203f}, {"1.10", 1.010f}, {"1.9", 1.09f}, {"2", 2.0f}}) {
    EXPECT_FLOAT_EQ(RemoteConfigMgr::SafetyParseFloat(text), number) << text;
  }
  EXPECT_THROW(RemoteConfigMgr::SafetyParseFloat("1.x"), DataError);
}

// The pond lists a download address under its bundle name plus ".download_android" and gets that
// one. The cave lists none, so its store page is built from the bundle name.
TEST_F(RemoteTablesTest, AnAppOpensItsOwnAddressOrElseItsStorePage) {
  WriteScratchFile("Res/config/app_config.txt",
                   "Bundle\tValue\nstring\tstring\nId\tValue\ncom.brindlecote.game\tUniversal\n"
                   "com.example.pond\tUniversal\ncom.example.pond.download_android\thttps://example.com/pond\n"
                   "com.example.cave\tUniversal\n");
  Launch();
  Wait(1);
  RemoteConfigMgr::S().OpenAppDownloadUrl(TDAppConfigTable::GetConfigHandler("com.example.pond"));
  RemoteConfigMgr::S().OpenAppDownloadUrl(TDAppConfigTable::GetConfigHandler("com.example.cave"));
  // A null handler is accepted and opens nothing; the exact list below would show a third call.
  RemoteConfigMgr::S().OpenAppDownloadUrl(nullptr);
  EXPECT_THAT(
      Journal::Calls("Application", "OpenURL"),
      ElementsAre(ElementsAre("https://example.com/pond"), ElementsAre("market://details?id=com.example.cave")));
}

}  // namespace
}  // namespace Brindlecote::Game
