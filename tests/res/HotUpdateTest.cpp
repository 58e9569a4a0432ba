/*
 * Tests downloads that replace local files, from the resource a loader holds down to the
 * downloader that fetches the bytes. Queue registers a resource and tells it where to fetch from,
 * Start sets the loader going, and stepping the engine moves the transfer on until m_Heard tells
 * the outcome. A local peer plays the server, and the first part of the requested path picks how
 * it answers, such as whole, cut short or stalled. Files are compared afterwards to see that an
 * old one survives a failure.
 */
#include "platform/storage/Files.h"
#include "res/download/HotUpdateRes.h"
#include "res/download/ResDownloader.h"
#include "res/download/WWWDownloader.h"
#include "res/kinds/LocalAudioRes.h"
#include "res/loading/ResLoader.h"
#include "res/loading/ResMgr.h"
#include "res/update/ResPackageHandler.h"
#include "tests/support/PackageTest.h"
#include "tests/support/Peer.h"

namespace Tovane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class HotUpdateTest : public PackageTest {
 protected:
  // The patience is set on Http itself, not on an object of this test, so the destructor has to
  // put the usual value back for later tests.
  HotUpdateTest() { Http::SetPatience(1); }
  ~HotUpdateTest() override { Http::SetPatience(Http::kUsualPatience); }

  // Queues the file NAME of the peer, as the peer's way of answering says, for the local file of that name.
  HotUpdateRes& Queue(const std::string& name, const std::string& way = "file", OnDownloadValidCheck check = nullptr) {
    const std::string res = ResPackageHandler::AssetName2ResName(name);
    m_Loader->Add2Load(res,
                       {kNoOwner, [this, name](bool ok, IRes&) { m_Heard.push_back((ok ? "got " : "no ") + name); }});
    // Add2Load has to come first, since it makes the resource that is looked up here. The
    // addresses must be set before Start begins the load.
    auto* download = ResMgr::S().GetRes<HotUpdateRes>(res);
    download->SetUpdateInfo(Local(name), m_Peer.Url("/" + way + "/" + name), 100, std::move(check));
    return *download;
  }
  void Start() { m_Loader->LoadAsync(); }

  std::string Local(const std::string& name) const { return Scratch() / "Download" / name; }
  // A missing file reads as "(none)", which tells it apart from an empty one.
  std::string Content(const std::string& name) const { return Files::Read(Local(name)).value_or("(none)"); }

  // The paths the peer was asked for, in order of arrival.
  std::vector<std::string> Fetched() const {
    std::vector<std::string> paths;
    for (const Peer::Seen& seen : m_Peer.Requests()) paths.push_back(seen.path);
    return paths;
  }

  // Declared before the loader and so destroyed after it: the loader lets go while the peer still
  // exists.
  Peer m_Peer{Scratch() / "peer"};
  ScopedResLoader m_Loader{"downloads"};
  std::vector<std::string> m_Heard;
};

TEST_F(HotUpdateTest, ANewFileTakesTheOldOnesPlaceOnlyOnceItHasArrivedWhole) {
  EXPECT_EQ(ResPackageHandler::AssetName2ResName("Assets/dl/notes"), "HotUpdateRes:Assets/dl/notes");
  WriteScratchFile("Download/table.txt", "old");
  m_Peer.Serve("table.txt", "new table");
  HotUpdateRes& download = Queue("table.txt");
  Start();
  EXPECT_EQ(download.resState(), eResState::kLoading);
  EXPECT_TRUE(StepUntil([&] { return !m_Heard.empty(); }));
  EXPECT_THAT(m_Heard, ElementsAre("got table.txt"));
  EXPECT_EQ(Content("table.txt"), "new table");
  // No file with the added ending may stay behind after success.
  EXPECT_FALSE(Files::Exists(Local("table.txt") + ".new"));
  EXPECT_EQ(download.progress(), 1);
}

TEST_F(HotUpdateTest, AFailedOrRefusedDownloadKeepsTheOldFile) {
  m_Peer.Serve("table.txt", "new table");
  // Returns false for exactly the bytes the peer sends, and false means refused.
  const auto refuse = [](std::string_view bytes) { return bytes != "new table"; };
  // The server reports an error, the check turns down a complete file, and the body ends too
  // early.
  for (const auto& [way, check, error] : {std::tuple{"status/404", OnDownloadValidCheck(), ""},
                                          {"file", OnDownloadValidCheck(refuse), "Raw Data Invalid."},
                                          {"short", OnDownloadValidCheck(), ""}}) {
    WriteScratchFile("Download/table.txt", "old");
    ClearLog();
    m_Heard.clear();
    HotUpdateRes& download = Queue("table.txt", way, check);
    Start();
    EXPECT_TRUE(StepUntil([&] { return !m_Heard.empty(); })) << way;
    EXPECT_THAT(m_Heard, ElementsAre("no table.txt")) << way;
    // Back to waiting, not stuck in loading.
    EXPECT_EQ(download.resState(), eResState::kWaiting) << way;
    EXPECT_EQ(Content("table.txt"), "old") << way;
    EXPECT_TRUE(Logged(std::string("ResDownloader: Downloading Error:") + error)) << way;
    // Lets go of the resource, so the next round queues the same name afresh.
    m_Loader->ReleaseAllRes();
  }
}

TEST_F(HotUpdateTest, AStalledDownloadGoesOnForTenWholeSecondsAndFailsAtEleven) {
  WriteScratchFile("Download/big.bin", "old");
  m_Peer.Serve("big.bin", std::string(5000, 'b'));
  HotUpdateRes& download = Queue("big.bin", "stall");
  Start();
  // Waits for the first bytes, because the time limit is measured from the last progress.
  EXPECT_TRUE(StepUntil([&] { return WWWDownloader::S().alreadyDownloadProgress() > 0; }));
  // Time is counted in whole seconds. If the last bytes came at 7.3, this is 7: at 17.5 ten whole
  // seconds have passed and the load goes on, at 18.5 it is eleven and it has failed.
  const double seen = std::floor(Clock::RealTime());
  Wait(seen + 10.5 - Clock::RealTime());
  EXPECT_EQ(download.resState(), eResState::kLoading);
  Wait(1);
  Step(2);
  EXPECT_THAT(m_Heard, ElementsAre("no big.bin"));
  EXPECT_TRUE(Logged("ResDownloader: Downloading Error:"));
  EXPECT_EQ(Content("big.bin"), "old");

  // The downloader is free for the next one, which the dropped request cannot touch.
  m_Peer.Serve("next.txt", "next");
  Queue("next.txt");
  Start();
  EXPECT_TRUE(StepUntil([&] { return m_Heard.size() == 2; }));
  EXPECT_EQ(m_Heard.back(), "got next.txt");
}

TEST_F(HotUpdateTest, TasksQueuedBehindARunningOneRunNewestFirst) {
  for (const std::string name : {"first", "a", "b", "c", "dropped"}) m_Peer.Serve(name, name);
  // Started alone, so that it is already running when the others are queued.
  Queue("first");
  Start();
  for (const std::string name : {"a", "b", "dropped", "c"}) Queue(name);
  Start();
  // Released while it waits behind the first, so the peer must not be asked for it.
  m_Loader->ReleaseRes(ResPackageHandler::AssetName2ResName("dropped"));
  EXPECT_TRUE(StepUntil([&] { return m_Heard.size() == 4; }));
  // Queued as a, b, dropped, c and taken from the back: c, then b, then a.
  EXPECT_THAT(m_Heard, ElementsAre("got first", "got c", "got b", "got a"));
  EXPECT_THAT(Fetched(), ElementsAre("/file/first", "/file/c", "/file/b", "/file/a"));
  EXPECT_FALSE(Files::Exists(Local("dropped")));
}

TEST_F(HotUpdateTest, ADownloadThatNobodyHoldsAnyMoreIsWrittenAndToldToNobody) {
  m_Peer.Serve("late", "late bytes");
  HotUpdateRes& download = Queue("late");
  Start();
  // Let go while the transfer runs. The file is still written, but the listener must stay silent.
  m_Loader->ReleaseAllRes();
  EXPECT_TRUE(StepUntil([&] { return Content("late") == "late bytes"; }));
  Step(2);
  EXPECT_TRUE(m_Heard.empty());
  EXPECT_FALSE(ResDownloader::S().HasDownloadTask(download));
}

TEST_F(HotUpdateTest, TheDownloaderTakesOneDownloadAtATime) {
  m_Peer.Serve("one", "one");
  WWWDownloader& downloader = WWWDownloader::S();
  std::vector<std::string> ends;
  const OnDownloadError onError = {kNoOwner, [&](const std::string& error) { ends.push_back("error " + error); }};
  const OnDownloadFinished onFinished = {kNoOwner, [&](const std::string& file, int, int) { ends.push_back(file); }};
  // An empty address, an empty path and a missing error listener are refused, each with its own
  // logged error.
  EXPECT_FALSE(downloader.AddDownloadTask("", "x", 1, nullptr, onError, onFinished, nullptr, nullptr, true));
  EXPECT_FALSE(downloader.AddDownloadTask("u", "", 1, nullptr, onError, onFinished, nullptr, nullptr, true));
  EXPECT_FALSE(downloader.AddDownloadTask("u", "x", 1, nullptr, nullptr, onFinished, nullptr, nullptr, true));
  EXPECT_TRUE(downloader.AddDownloadTask(m_Peer.Url("/file/one"), Local("one"), 1, nullptr, onError, onFinished,
                                         nullptr, nullptr, true));
  // Refused while the first transfer is under way, and it must not disturb that one: a single end,
  // for the first file, is heard below.
  EXPECT_FALSE(downloader.AddDownloadTask(m_Peer.Url("/file/one"), Local("two"), 1, nullptr, onError, onFinished,
                                          nullptr, nullptr, true));
  EXPECT_THAT(LoggedErrors(), ElementsAre("uri is empty", "LocalPath is empty",
                                          "onError & onFinshed should not be null!", "HttpDownloaderMgr is busy!"));
  EXPECT_TRUE(StepUntil([&] { return !ends.empty(); }));
  EXPECT_THAT(ends, ElementsAre(Local("one")));

  // Accepted, since the finished transfer has freed the downloader. The error text names the
  // address that failed.
  EXPECT_TRUE(downloader.AddDownloadTask(m_Peer.Url("/status/404"), Local("three"), 1, nullptr, onError, onFinished,
                                         nullptr, nullptr, true));
  EXPECT_TRUE(StepUntil([&] { return ends.size() == 2; }));
  EXPECT_THAT(ends.back(), HasSubstr("error WWWDownload :" + m_Peer.Url("/status/404") + ", WWW Errors:"));
}

TEST_F(HotUpdateTest, LocalMusicAloneKeepsThePathOfThePooledSoundsLastUse) {
  const ResPtr first = LocalAudioRes::Allocate("LocalMusic:/sounds/a.wav");
  EXPECT_EQ(dynamic_cast<LocalAudioRes&>(*first).localResPath(), "/sounds/a.wav");
  // Puts the object into the pool, from which the next Allocate takes it again.
  first->Recycle2Cache();
  const ResPtr again = LocalAudioRes::Allocate("LocalMusic:");
  EXPECT_EQ(again.get(), first.get());
  // With nothing after the colon the earlier path stays in place instead of being cleared.
  EXPECT_EQ(dynamic_cast<LocalAudioRes&>(*again).url(), "/sounds/a.wav");
}

}  // namespace
}  // namespace Tovane
