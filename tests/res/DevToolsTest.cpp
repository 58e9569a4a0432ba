/*
 * Tests the log capture that writes to a file and to the screen, the stack dump, and the memory
 * monitor. InitDebuggerLog takes a folder and two flags, the first for the file and the second for
 * the screen. Captured lines wait in a queue until an engine step writes them out, so the tests
 * log, step and then look at the file or the overlay. The memory monitor is fed made-up figures,
 * which makes its limits testable without using real memory.
 */
#include <fstream>
#include <thread>

#include "core/log/Log.h"
#include "platform/base/Strings.h"
#include "platform/render/Overlay.h"
#include "res/tools/DebugLogger.h"
#include "res/tools/MemoryMgr.h"
#include "tests/support/EngineTest.h"

namespace Tovane {
namespace {

using testing::ElementsAre;
using testing::MatchesRegex;

// A file that cannot be opened gives an empty list.
std::vector<std::string> FileLines(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

class DevToolsTest : public EngineTest {
 protected:
  static std::vector<std::string> OverlayTexts() {
    std::vector<std::string> texts;
    for (const Overlay::Item& item : Overlay::Items()) texts.push_back(item.text);
    return texts;
  }
};

TEST_F(DevToolsTest, TheFileHoldsEveryLineInOrderFromEveryThread) {
  const std::filesystem::path out = Scratch() / "outLog.txt";
  std::ofstream(out) << "a line of the run before\n";
  DebugLogger::S().InitDebuggerLog(Scratch().string(), true, false);
  EXPECT_EQ(DebugLogger::S().outPath(), out.string());
  // The old file is gone as soon as the log is set up, before anything new is written.
  EXPECT_FALSE(std::filesystem::exists(out));

  Log::i("first");
  // Joining the worker before the next call fixes the order of the lines.
  std::thread([] { Log::w("from a worker"); }).join();
  Log::e("中文的一行");
  Step();
  // Logged after a first write, so it shows that later writes append to the file.
  Log::i("last");
  Step();
  EXPECT_THAT(FileLines(out), ElementsAre("first", "from a worker", "中文的一行", "last"));
}

TEST_F(DevToolsTest, TheScreenKeepsTheLast21LinesAndTheQueueItsLast1000WhileTheFileIsOff) {
  DebugLogger::S().InitDebuggerLog(Scratch().string(), false, true);
  for (int i = 1; i <= 25; ++i) Log::e("error {0}", i);
  // An error takes two lines, its text and then its calls. Index 20 holds the calls of error 25
  // and index 19 its text; going back two lines per error, index 1 is the text of error 16.
  ASSERT_EQ(DebugLogger::lines().size(), 21u);
  EXPECT_EQ(DebugLogger::lines()[19], "error 25");  // Then its calls.
  EXPECT_EQ(DebugLogger::lines()[1], "error 16");

  Step();
  // Error lines are drawn in red, and here that is the whole screen list.
  EXPECT_EQ(std::ranges::count(Overlay::Items(), Color{1, 0, 0, 1},
                               [](const Overlay::Item& item) { return item.style.color; }),
            21);
  EXPECT_FALSE(std::filesystem::exists(Scratch() / "outLog.txt"));

  // The queue drops its oldest lines: of these 1100, numbers 101 to 1100 remain, and the 25 errors
  // before them are gone too.
  for (int i = 1; i <= 1100; ++i) Log::i("line {0}", i);
  EXPECT_EQ(DebugLogger::waitingLines().size(), DebugLogger::kMostWaitingLines);
  EXPECT_EQ(DebugLogger::waitingLines().front(), "line 101");
}

TEST_F(DevToolsTest, WithNeitherFlagNothingIsCaptured) {
  DebugLogger::S().InitDebuggerLog(Scratch().string(), false, false);
  Log::e("unheard");
  EXPECT_TRUE(DebugLogger::waitingLines().empty());
  EXPECT_TRUE(DebugLogger::lines().empty());
}

// The empty statements after the calls keep them from becoming jumps, which leave no frame.
[[gnu::noinline]] void DumpFromHere() {
  DebugLogger::DumpStack();
  asm volatile("");
}

// Kept out of line, like the function it calls, so that the dump has two known frames to show.
[[gnu::noinline]] void DumpThroughHere() {
  DumpFromHere();
  asm volatile("");
}

TEST_F(DevToolsTest, AStackDumpNamesFileFunctionAndLineOfUpToFiveCalls) {
  ClearLog();
  DumpThroughHere();
  const std::vector<std::string> lines = LogLines();
  // The frames share one log entry, separated by line breaks, between the two marker lines.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "********** BEGIN STACK **********");
  EXPECT_EQ(lines[2], "**********  END STACK **********");
  std::vector<std::string> frames;
  for (std::string_view frame : Split(lines[1], '\n')) {
    if (!frame.empty()) frames.emplace_back(frame);
  }
  // How many callers follow the two known functions depends on the test runner, so only the bounds
  // are checked.
  ASSERT_GE(frames.size(), 2u);
  EXPECT_LE(frames.size(), 5u);
  EXPECT_THAT(frames[0], MatchesRegex(R"(DevToolsTest\.cpp: .*DumpFromHere\(\) :\[[0-9]+\])"));
  EXPECT_THAT(frames[1], MatchesRegex(R"(DevToolsTest\.cpp: .*DumpThroughHere\(\) :\[[0-9]+\])"));
  for (const std::string& frame : frames) EXPECT_THAT(frame, MatchesRegex(R"(.+: .+\(\) :\[[0-9]+\])"));
}

TEST_F(DevToolsTest, MemoryPastItsLimitIsReportedOnceUntilItDropsBack) {
  MemoryMgr& memory = MemoryMgr::S();
  // Turns mebibytes into bytes: 40 becomes 40 * 1048576.
  const auto heapOf = [](double megabytes) { return MemoryMgr::Figures{.heapUsed = megabytes * (1 << 20)}; };
  struct Reading {
    double megabytes;
    bool above, reported;
    size_t errors;
  };
  ClearLog();
  // The readings build on each other, so their order matters. 40 passes the lower limit alone and
  // 60 passes both, which logs an error. 70 stays silent because the report is already made;
  // falling to 40 allows a new one, which 55 triggers.
  for (const Reading& step : {Reading{40, true, false, 0},
                              {60, true, true, 1},
                              {70, true, true, 1},
                              {40, true, false, 1},
                              {20, false, false, 1},
                              {55, true, true, 2}}) {
    memory.MonitorMemorySize(heapOf(step.megabytes));
    EXPECT_EQ(MemoryMgr::s_isFreeHeapMemory, step.above) << step.megabytes;
    EXPECT_EQ(MemoryMgr::s_isFreeHeapMemory2, step.reported) << step.megabytes;
    EXPECT_EQ(LoggedErrors().size(), step.errors) << step.megabytes;
  }
  EXPECT_THAT(LoggedErrors().back(), testing::StartsWith("堆内存超标告警 ！当前堆内存使用量： 55"));

  memory.Init();
  // The figures reach the overlay when a frame runs.
  Step();
  EXPECT_THAT(OverlayTexts(), testing::Contains(MatchesRegex("Reserved：[0-9.]+M, TotalAllocated:[0-9.]+M")));
  EXPECT_THAT(OverlayTexts(), testing::Contains(MatchesRegex("ResLoader:[0-9]+, Res:[0-9]+, AB:[0-9]+")));
}

}  // namespace
}  // namespace Tovane
