/*
 * Listens to the platform's log and passes its messages on to a file and to the screen.
 * OnLogMessage only queues: each message waits for the file, and one that is not plain information
 * goes to the screen list as well, through SaveLog. OnFrame then does the output, appending the
 * queue to the file and drawing the screen list. Both lists are shared by the whole program and
 * not held by the logger, which lets the static SaveLog and the accessors work without an
 * instance.
 */
#include "res/tools/DebugLogger.h"

#include <filesystem>
#include <fstream>

#include "core/log/Log.h"
#include "platform/base/CallStack.h"
#include "platform/base/Strings.h"
#include "platform/render/Overlay.h"
#include "res/files/FilePath.h"

namespace Tovane {
namespace {

constexpr float kLineHeight = 30;
constexpr float kLineWidth = 1600;
constexpr Overlay::Style kRedText{.fontSize = 24, .color = {1, 0, 0, 1}};

// Both belong to the main thread: lines of other threads reach the logger there.
struct Lines {
  std::deque<std::string> screen;
  std::deque<std::string> toWrite;
};

// One shared instance, reached through a function so that the static and the member functions use
// the same lists.
Lines& Kept() { return Global<Lines>(); }

std::string FileName(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

const std::deque<std::string>& DebugLogger::lines() { return Kept().screen; }
const std::deque<std::string>& DebugLogger::waitingLines() { return Kept().toWrite; }

void DebugLogger::InitDebuggerLog(const std::string& dumpPath, bool dump2File, bool dump2Screen) {
  Log::i("Init[DebugLogger]");
  m_DumpPath = dumpPath;
  m_Dump2File = dump2File;
  m_Dump2Screen = dump2Screen;
  // An empty dumpPath selects the persistent folder.
  m_Outpath = (dumpPath.empty() ? FilePath::persistentDataPath() : dumpPath) + "/outLog.txt";
  Log::i("日志记录文件：{0}", m_Outpath);
  if (dump2File) {
    std::error_code ignored;
    // The error code form does not throw, so a file that cannot be removed does not stop the
    // start.
    std::filesystem::remove(m_Outpath, ignored);
  }
  // Comes last, so that the path and both flags are set before the first message arrives.
  if (dump2File || dump2Screen) PlatformLog::Listen({this, &DebugLogger::OnLogMessage});
}

void DebugLogger::OnLogMessage(const PlatformLog::Message& message) {
  std::deque<std::string>& toWrite = Kept().toWrite;
  toWrite.push_back(message.text);
  // Nothing takes them while the file is off.
  if (!m_Dump2File && toWrite.size() > kMostWaitingLines) toWrite.pop_front();
  if (message.severity != PlatformLog::Severity::Info) {
    // The text and its stack trace are two entries, so the 21 lines of the screen hold about ten
    // messages.
    SaveLog({message.text});
    SaveLog({message.stackTrace});
  }
}

void DebugLogger::SaveLog(const ValueList& objs) {
  if (TetherSingleton::isApplicationQuit()) return;
  std::string line;
  // The separator depends on the text so far, not on the position: "a" and "b" give "a, b", but an
  // empty first text leaves no leading comma.
  for (const Value& object : objs) line += (line.empty() ? "" : ", ") + object.ToString();
  std::deque<std::string>& screen = Kept().screen;
  // The oldest line makes room before the new one is added, so the list never grows past
  // kScreenLines here.
  if (screen.size() >= kScreenLines) screen.pop_front();
  screen.push_back(std::move(line));
}

void DebugLogger::OnFrame() {
  if (m_Dump2File) WriteWaitingLines();
  if (m_Dump2Screen) DrawLines();
}

void DebugLogger::WriteWaitingLines() {
  std::deque<std::string>& toWrite = Kept().toWrite;
  if (toWrite.empty()) return;
  // Opened for each batch and closed on return, so the lines are handed to the system every frame.
  // Append mode keeps what earlier frames wrote, and binary mode keeps '\n' as it is on every
  // platform.
  std::ofstream file(m_Outpath, std::ios::app | std::ios::binary);
  if (!file) return;  // Kept for the next frame.
  while (!toWrite.empty()) {
    file << toWrite.front() << '\n';
    toWrite.pop_front();
  }
}

void DebugLogger::DrawLines() const {
  float top = 0;
  for (const std::string& line : Kept().screen) {
    // A stack trace has many lines but gets a single row of 30, so its line breaks are shown as "
    // | ".
    Overlay::Label({0, top, kLineWidth, kLineHeight}, Replace(line, "\n", " | "), kRedText);
    top += kLineHeight;
  }
}

void DebugLogger::DumpStack() {
  std::string text;
  // With MAX_DUMP_STACK_LINE at 6 this asks for 5 frames.
  for (const SourceFrame& frame : SourceCallStack(1, MAX_DUMP_STACK_LINE - 1)) {
    text += Format("{0}: {1}() :[{2}]\n", FileName(frame.file), frame.function, frame.line);
  }
  if (text.empty()) return;
  Log::w("********** BEGIN STACK **********");
  // Passed as an argument and not as the format, so braces in a function's name are not taken for
  // placeholders.
  Log::w("{0}", text);
  Log::w("**********  END STACK **********");
}

}  // namespace Tovane
