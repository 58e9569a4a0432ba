#include "platform/base/Strings.h"
#include "platform/data/Crypto.h"
#include "platform/net/Http.h"
#include "platform/storage/Files.h"
#include "res/download/ResUpdateConfig.h"
#include "res/loading/ResLoader.h"
#include "res/update/ResUpdateMgr.h"
#include "tests/res/DownloadsTest.h"
#include "tests/support/Peer.h"
#include "tools/pack/ZipWriter.h"

namespace Tovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string Md5Of(std::string_view bytes) { return Crypto::ToHex(Crypto::Digest(Crypto::Hash::Md5, bytes)); }

// The installed package "dl" has old builds of dl/notes and dl/same; the server has a later dl/notes, the same
// dl/same, an older dl/stale, and the new dl/extra and dl/refused, which the package never updates.
class ResUpdateTest : public DownloadsTest {
 protected:
  ResUpdateTest() {
    Http::SetPatience(1);
    Install(BytesOf(Notes(
        WithBundles({Unit("dl/notes", "old notes", 1), Unit("dl/same", "same", 1), Unit("dl/stale", "stale", 5)}))));
    WriteScratchFile("Res/Assets/dl/notes", Note("old notes"));
    ResUpdateConfig::S().RES_WEB_URL = m_Peer.Url("/file/");
  }
  ~ResUpdateTest() override { Http::SetPatience(Http::kUsualPatience); }

  static std::string Note(const std::string& text) { return Pack::Zip({{"Note.txt", text}}); }

  static ABUnit Unit(const std::string& name, const std::string& text, int64_t buildTime) {
    const std::string bytes = Note(text);
    return {name, {}, Md5Of(bytes), buildTime, static_cast<int>(bytes.size())};
  }

  // "Note" is in dl/notes.
  static Manifest Notes(Manifest manifest) {
    manifest.m_AssetDataArray.push_back({"Note", 0, eResType::kABAsset});
    return manifest;
  }

  // Serves the remote manifest and the bundles it names, each holding its own name as its note.
  void Serve(const std::vector<ABUnit>& units) {
    m_Peer.Serve("Assets/dl/asset_bindle_config.bin", BytesOf(Notes(WithBundles(units))));
    for (const ABUnit& unit : units) m_Peer.Serve("Assets/" + unit.abName, Note(unit.abName));
  }
  static ABUnit Remote(const std::string& name, int64_t buildTime) { return Unit(name, name, buildTime); }

  void AddPackage() {
    m_Package = std::make_shared<ResPackage>("dl", "Assets/", std::vector<std::string>{"dl/refused"});
    ResUpdateMgr::S().AddPackage(
        m_Package, {kNoOwner, [this](ResPackage&, int event) { m_Heard.push_back(Format("package {0}", event)); }});
  }

  bool Check() {
    std::optional<bool> answer;
    ResUpdateMgr::S().CheckUpdate({kNoOwner, [&](bool needed) { answer = needed; }});
    EXPECT_TRUE(StepUntil([&] { return answer.has_value(); }));
    return answer.value_or(false);
  }

  void StartUpdate() {
    ResUpdateMgr::S().StartUpdate({kNoOwner, [this](bool done) { m_Heard.push_back(Format("update {0}", done)); }});
  }

  static std::vector<std::string> NamesOf(const std::vector<ABUnit>& units) {
    std::vector<std::string> names;
    for (const ABUnit& unit : units) names.push_back(unit.abName);
    return names;
  }

  int Fetches(const std::string& path) const {
    return static_cast<int>(std::ranges::count(m_Peer.Requests(), path, &Peer::Seen::path));
  }

  void Mark(const std::string& marker, const std::string& name) const { m_Peer.Serve("." + marker + "/" + name, ""); }

  Peer m_Peer{Scratch() / "peer"};
  std::shared_ptr<ResPackage> m_Package;
  std::vector<std::string> m_Heard;
};

TEST_F(ResUpdateTest, TheCheckListsTheNewAndTheLaterBundlesButNotTheSameTheOlderOrTheRefused) {
  const ABUnit same = Unit("dl/same", "same", 9);
  Serve({Remote("dl/notes", 2), same, Remote("dl/stale", 3), Remote("dl/extra", 1), Remote("dl/refused", 1)});
  m_Peer.Serve("Assets/dl/same", Note("same"));
  ResPackageHandler handler(ResPackage("dl", "Assets/", {"dl/refused"}));
  for (int check = 0; check < 2; ++check) {
    bool answered = false;
    handler.CheckUpdateList({kNoOwner, [&] { answered = true; }});
    EXPECT_TRUE(StepUntil([&] { return answered; }));
    EXPECT_THAT(NamesOf(handler.needUpdateFileList()), ElementsAre("dl/extra", "dl/notes"));
    EXPECT_EQ(handler.needUpdateFileSize(), Remote("dl/extra", 1).fileSize + Remote("dl/notes", 2).fileSize);
    EXPECT_EQ(handler.needUpdateFileCount(), 2);
  }
}

TEST_F(ResUpdateTest, ABundleWithAWrongDigestIsFetchedAgainAndTheNewManifestComesLast) {
  // Digests are written in capitals, but any case will do.
  ABUnit extra = Remote("dl/extra", 1);
  extra.md5 = ToLower(extra.md5);
  Serve({Remote("dl/notes", 2), extra});
  Mark("wrong-once", "Assets/dl/extra");
  AddPackage();
  EXPECT_TRUE(Check());
  StartUpdate();
  EXPECT_TRUE(StepUntil([&] { return Fetches("/file/Assets/dl/extra") == 1; }));
  const double failed = Clock::RealTime();
  EXPECT_TRUE(StepUntil([&] { return Fetches("/file/Assets/dl/extra") == 2; }));
  // A second after the failure, which the downloader hears of a few frames after the bytes came.
  EXPECT_GE(Clock::RealTime() - failed, ResPackageHandler::kFirstRetrySeconds);
  EXPECT_LT(Clock::RealTime() - failed, ResPackageHandler::kFirstRetrySeconds + 0.25);
  EXPECT_TRUE(StepUntil([&] { return !m_Heard.empty(); }));
  EXPECT_THAT(m_Heard, ElementsAre("package 1", "update True"));
  EXPECT_TRUE(Logged("Update Res Failed:HotUpdateRes:dl/extra"));

  EXPECT_EQ(Files::Read(Scratch() / "Res/Assets/dl/asset_bindle_config.bin"),
            Files::Read(m_Peer.Folder() / "Assets/dl/asset_bindle_config.bin"));
  EXPECT_FALSE(Files::Exists(Scratch() / "Res/Assets/dl/update_config.bin"));
  ResMgr::S().ReloadABTable();
  EXPECT_EQ(ScopedResLoader("reader")->LoadSync<TextAsset>("Note")->Text(), "dl/notes");
}

TEST_F(ResUpdateTest, AnUpdateCutShortGoesOnWithoutFetchingAgainWhatCame) {
  Serve({Remote("dl/notes", 2), Remote("dl/extra", 1), Remote("dl/more", 1)});
  Mark("missing", "Assets/dl/more");
  AddPackage();
  EXPECT_TRUE(Check());
  StartUpdate();
  StepUntil([&] { return Fetches("/file/Assets/dl/more") == 1; });
  Wait(7.5);
  // Fetched at once, then after 1, 2 and 4 seconds more.
  EXPECT_EQ(Fetches("/file/Assets/dl/more"), 4);
  EXPECT_THAT(m_Heard, IsEmpty());
  const std::string installed = BytesOf(
      Notes(WithBundles({Unit("dl/notes", "old notes", 1), Unit("dl/same", "same", 1), Unit("dl/stale", "stale", 5)})));
  EXPECT_EQ(Files::Read(Scratch() / "Res/Assets/dl/asset_bindle_config.bin"), installed);
  EXPECT_EQ(std::ranges::count(Files::Read(Scratch() / "Res/Assets/dl/update_config.bin").value_or(""), '\n'), 2);

  RestartEngine();
  ResMgr::S().ReloadABTable();
  ResUpdateConfig::S().RES_WEB_URL = m_Peer.Url("/file/");
  std::filesystem::remove(m_Peer.Folder() / ".missing/Assets/dl/more");
  AddPackage();
  EXPECT_TRUE(Check());
  EXPECT_EQ(ResUpdateMgr::S().needUpdateFileCount(), 1);
  StartUpdate();
  EXPECT_TRUE(StepUntil([&] { return !m_Heard.empty(); }));
  EXPECT_THAT(m_Heard, ElementsAre("package 1", "update True"));
  EXPECT_EQ(Fetches("/file/Assets/dl/notes") + Fetches("/file/Assets/dl/extra"), 2);
  EXPECT_EQ(Fetches("/file/Assets/dl/more"), 5);
}

TEST_F(ResUpdateTest, AManifestWhoseNamesCouldLeadAnywhereFetchesNothing) {
  for (const std::string name : {"dl/../../escape", "dl/a:b", "dl/line\nbreak", "/dl/absolute", "dl/!/x"}) {
    Serve({Remote(name, 2)});
    ResUpdateMgr::S().Clear();
    AddPackage();
    EXPECT_FALSE(Check()) << name;
    m_Heard.clear();
    StartUpdate();
    EXPECT_THAT(m_Heard, ElementsAre("update True")) << name;
  }
  for (const Peer::Seen& seen : m_Peer.Requests()) EXPECT_EQ(seen.path, "/file/Assets/dl/asset_bindle_config.bin");
  std::vector<std::string> written;
  for (const auto& file : std::filesystem::recursive_directory_iterator(Scratch() / "Res")) {
    if (file.is_regular_file()) written.push_back(file.path().lexically_relative(Scratch()));
  }
  EXPECT_THAT(written, testing::UnorderedElementsAre("Res/Assets/dl/asset_bindle_config.bin", "Res/Assets/dl/notes"));
}

TEST_F(ResUpdateTest, APackageComesAsOneZipAndUnpacksOnceWithItsOutcome) {
  ResUpdateConfig::S().ZIP_WEB_URL = m_Peer.Url("/file/zips/");
  ResPackageHandler handler(ResPackage("dl", "Assets/"));
  for (const auto& [entry, unpacked] : {std::pair{"dl/fresh", "Outcome True"}, {"../fresh", "Outcome False"}}) {
    m_Peer.Serve("zips/dl.zip", Pack::Zip({{entry, "fresh"}}));
    m_Heard.clear();
    handler.DownloadPackage({kNoOwner, [this] { m_Heard.push_back("downloaded"); }});
    EXPECT_TRUE(StepUntil([&] { return !m_Heard.empty(); }));
    handler.UnZipPackage({kNoOwner, [this](bool done) { m_Heard.push_back(Format("Outcome {0}", done)); }});
    Step(3);
    EXPECT_THAT(m_Heard, ElementsAre("downloaded", unpacked)) << entry;
  }
  EXPECT_EQ(Files::Read(Scratch() / "Res/Assets/dl/fresh"), "fresh");
  EXPECT_FALSE(Files::Exists(Scratch() / "Res/fresh"));
}

}  // namespace
}  // namespace Tovane
