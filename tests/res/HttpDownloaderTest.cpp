/*
 * Tests a downloader that writes to a temporary file, resumes from it and moves the result into
 * place when it is complete. Add offers a task whose callbacks note what they hear as text, and
 * Run steps the engine until the last note is an end. The peer's answer is picked by the first
 * part of the path, and its record of requests shows which byte range was asked for. Between the
 * cases, tests prepare or remove the temporary file, as a leftover changes what the next task
 * does.
 */
#include "platform/base/Format.h"
#include "platform/device/Device.h"
#include "platform/storage/Files.h"
#include "res/download/HttpDownloaderMgr.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Peer.h"

namespace Tovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// A file of 20000 bytes that no shift or cut leaves the same.
std::string Numbered(int size = 20000) {
  std::string bytes;
  // Writes "0,1,2," and so on, then cuts to size. A shorter result is thus the beginning of a
  // longer one, which lets Numbered(5000) stand for a partial download.
  for (int i = 0; bytes.size() < static_cast<size_t>(size); ++i) bytes += std::to_string(i) + ",";
  bytes.resize(size);
  return bytes;
}

class HttpDownloaderTest : public EngineTest {
 protected:
  HttpDownloaderTest() { Http::SetPatience(1); }
  ~HttpDownloaderTest() override {
    // Reachability and patience are set outside the fixture's own members, so they are put back
    // here for later tests.
    Device::SetReachability(Reachability::ViaLocalAreaNetwork);
    Http::SetPatience(Http::kUsualPatience);
  }

  // Forgets what was heard before, even if the task is then refused. The file lands at Target()
  // whatever NAME is.
  bool Add(const std::string& way, const std::string& name = "file.bin") {
    m_Heard.clear();
    return Downloader().AddDownloadTask(
        m_Peer.Url("/" + way + "/" + name), Target(),
        {kNoOwner, [this](int present, int total) { m_Heard.push_back(Format("progress {0}/{1}", present, total)); }},
        {kNoOwner, [this](const std::string& error) { m_Heard.push_back("error " + error); }},
        {kNoOwner,
         [this](const std::string& file, int present, int total) {
           // The first value tells whether the reported path is the target, and it is written as
           // True or False.
           m_Heard.push_back(Format("finish {0} {1}/{2}", file == Target(), present, total));
         }},
        {kNoOwner, [this](int total) { m_Heard.push_back(Format("begin {0}", total)); }});
  }

  // True once the task has ended.
  bool Run() {
    // Progress and begin are followed by more news; a finish or an error is the end.
    return StepUntil([&] {
      return !m_Heard.empty() && !m_Heard.back().starts_with("progress") && !m_Heard.back().starts_with("begin");
    });
  }

  static HttpDownloaderMgr& Downloader() { return HttpDownloaderMgr::S(); }
  std::string Target() const { return Scratch() / "Download" / "file.bin"; }
  std::string Temporary() const { return Target() + ".temp"; }
  static std::string Read(const std::string& path) { return Files::Read(path).value_or("(none)"); }

  // A request that names no range gives an empty text.
  std::vector<std::string> Ranges() const {
    std::vector<std::string> ranges;
    for (const Peer::Seen& seen : m_Peer.Requests()) ranges.push_back(seen.range);
    return ranges;
  }

  Peer m_Peer{Scratch() / "peer"};
  // Must follow m_Peer, since members are initialised in the order of declaration and this one
  // uses the peer.
  const std::string m_File = m_Peer.Serve("file.bin", Numbered());
  std::vector<std::string> m_Heard;
};

TEST_F(HttpDownloaderTest, AFreshFileArrivesWholeAskingForNoRange) {
  ASSERT_TRUE(Add("file"));
  EXPECT_TRUE(Run());
  EXPECT_EQ(m_Heard.back(), "finish True 20000/20000");
  EXPECT_EQ(Read(Target()), Numbered());
  EXPECT_FALSE(Files::Exists(Temporary()));
  EXPECT_THAT(Ranges(), ElementsAre(""));
}

TEST_F(HttpDownloaderTest, AResumedFileIsByteExactWhateverTheServerDoesWithTheRange) {
  for (const auto& [way, range, begin] :
       {std::tuple{"file", "bytes=4999-", "begin 20000"}, {"whole", "bytes=4999-", "begin 20000"}}) {
    // With 5000 bytes present the request starts at 4999, so the last byte held is fetched again.
    // The "whole" answer ignores the range, so the leftover question marks must not end up in the
    // file.
    WriteScratchFile("Download/file.bin.temp", way == std::string("file") ? Numbered(5000) : std::string(5000, '?'));
    // Clears the peer's record, so that Ranges shows this round alone.
    std::filesystem::remove(Scratch() / "peer" / ".requests");
    ASSERT_TRUE(Add(way));
    EXPECT_TRUE(Run()) << way;
    EXPECT_EQ(m_Heard.back(), "finish True 20000/20000") << way;
    EXPECT_EQ(Read(Target()), Numbered()) << way;
    EXPECT_THAT(Ranges(), ElementsAre(range)) << way;
  }

  // A single byte proves nothing, so it is fetched again with the rest.
  WriteScratchFile("Download/file.bin.temp", "0");
  std::filesystem::remove(Scratch() / "peer" / ".requests");
  ASSERT_TRUE(Add("file"));
  EXPECT_TRUE(Run());
  EXPECT_EQ(Read(Target()), Numbered());
  EXPECT_THAT(Ranges(), ElementsAre(""));
}

TEST_F(HttpDownloaderTest, FailuresKeepTheOldFileAndWhatCameOfTheNewOne) {
  const std::string url = m_Peer.Url("/");
  using Row = std::tuple<std::string, std::string, std::string, std::string>;
  // The last column is what stays in the temporary file: nothing yet after a 404, the 10000 bytes
  // that came of a short body, and the old 5000 after a wrong range. A refused range removes the
  // file, so the next attempt starts from the beginning.
  for (const auto& [way, temporary, error, kept] :
       {Row{"status/404", "", "error Not Found," + url + "status/404/file.bin", ""},
        {"short", "", "error #OnReadCallback:The body ended after 10000 of 20000 bytes," + url + "short/file.bin",
         Numbered(10000)},
        {"range-off", Numbered(5000), "", Numbered(5000)},
        {"refuse-range", Numbered(5000), "error Requested Range Not Satisfiable," + url + "refuse-range/file.bin",
         "(none)"}}) {
    WriteScratchFile("Download/file.bin", "old");
    if (!temporary.empty()) WriteScratchFile("Download/file.bin.temp", temporary);
    ASSERT_TRUE(Add(way));
    EXPECT_TRUE(Run()) << way;
    // For the wrong range the exact text is left open; it must just be an error.
    if (!error.empty()) {
      EXPECT_EQ(m_Heard.back(), error) << way;
    }
    EXPECT_TRUE(m_Heard.back().starts_with("error")) << way;
    EXPECT_EQ(Read(Target()), "old") << way;
    EXPECT_EQ(Read(Temporary()), kept) << way;
    // Otherwise the next row would resume from this row's leftover.
    std::filesystem::remove(Temporary());
  }
}

TEST_F(HttpDownloaderTest, AStalledTransferGoesOnForTenWholeSecondsAndFailsAtEleven) {
  ASSERT_TRUE(Add("stall"));
  // The peer sends 1000 bytes and then falls silent.
  EXPECT_TRUE(StepUntil([&] { return Downloader().alreadyDownloadByte() == 1000; }));
  Step();
  // Rounded down because the limit counts whole seconds. With the last bytes at 3.2 this is 3, so
  // the task is alive at 13.5 and has failed by 14.5.
  const double seen = std::floor(Clock::RealTime());
  Wait(seen + 10.5 - Clock::RealTime());
  EXPECT_THAT(m_Heard, ElementsAre("begin 20000", "progress 1000/20000"));
  Wait(1);
  EXPECT_EQ(m_Heard.back(), "error Time-Out," + m_Peer.Url("/stall/file.bin"));
  // What arrived is kept for resuming, while the target does not appear.
  EXPECT_EQ(Read(Temporary()).size(), 1000);
  EXPECT_FALSE(Files::Exists(Target()));

  // Nor does an answer that comes after the failure make the file.
  ASSERT_TRUE(Add("held"));
  // Longer than the eleven seconds, so the task has failed before the peer lets its answer go.
  Wait(12);
  EXPECT_EQ(m_Heard.back(), "error Time-Out," + m_Peer.Url("/held/file.bin"));
  m_Peer.Release("file.bin");
  Step(10);
  EXPECT_FALSE(Files::Exists(Target()));
}

TEST_F(HttpDownloaderTest, OnACarrierNetworkAFileAboveOneMebibyteStopsAfterItsBeginning) {
  Device::SetReachability(Reachability::ViaCarrierDataNetwork);
  // Exactly 1048576 bytes still pass and one byte more is too much.
  for (const auto& [size, heard] : {std::pair{1048577, "begin 1048577"}, {1048576, "finish True 1048576/1048576"}}) {
    m_Peer.Serve("large.bin", std::string(size, 'l'));
    ASSERT_TRUE(Add("file", "large.bin"));
    // Steps a fixed number of frames, because the large file stops after its begin and Run would
    // wait for an end that does not come. The next round's task is accepted all the same.
    Step(20);
    EXPECT_EQ(m_Heard.back(), heard) << size;
  }
  EXPECT_EQ(Read(Target()).size(), 1048576);
}

TEST_F(HttpDownloaderTest, EveryAcceptedTaskIsAnswered) {
  EXPECT_FALSE(Downloader().AddDownloadTask("", "x", nullptr, {kNoOwner, [] {}}, {kNoOwner, [] {}}));
  EXPECT_FALSE(Downloader().AddDownloadTask("u", "", nullptr, {kNoOwner, [] {}}, {kNoOwner, [] {}}));
  EXPECT_FALSE(Downloader().AddDownloadTask("u", "x", nullptr, nullptr, {kNoOwner, [] {}}));
  ASSERT_TRUE(Add("file"));
  // The refused offer empties m_Heard, which loses nothing as the first task has not reported yet.
  // That first task must still finish normally.
  EXPECT_FALSE(Add("status/404"));  // Offered while the first waits to start.
  EXPECT_TRUE(Run());
  EXPECT_EQ(m_Heard.back(), "finish True 20000/20000");
  EXPECT_THAT(LoggedErrors(), ElementsAre("uri is empty", "LocalPath is empty",
                                          "onError & onFinshed should not be null!", "HttpDownloaderMgr is busy!"));
}

TEST_F(HttpDownloaderTest, EndingTheRunStopsATransferUnheard) {
  ASSERT_TRUE(Add("stall"));
  EXPECT_TRUE(StepUntil([&] { return Downloader().alreadyDownloadByte() == 1000; }));
  // Emptied after the begin and progress notes, so that anything heard later must come from the
  // restart.
  m_Heard.clear();
  RestartEngine();
  EXPECT_THAT(m_Heard, IsEmpty());
  // The bytes that arrived before the end of the run stay on disk.
  EXPECT_EQ(Read(Temporary()).size(), 1000);
}

}  // namespace
}  // namespace Tovane
