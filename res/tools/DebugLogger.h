// A developer's aid: keeps every line of the log in outLog.txt, shows the latest errors and warnings in red over the
// screen, and logs the calls that led to a point.
//
//   DebugLogger::S().InitDebuggerLog("", true, true);  // in the persistent folder
//   DebugLogger::DumpStack();
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/singleton/TTetherSingleton.h"
#include "platform/base/PlatformLog.h"
#include "platform/base/Value.h"

namespace Tovane {

class DebugLogger : public TTetherSingleton<DebugLogger> {
 public:
  static constexpr TTetherSingletonAttribute kPlace{"[Tools]/DebugLogger"};
  static constexpr int MAX_DUMP_STACK_LINE = 6;
  // The screen shows this many lines at most, and the file's queue keeps this many while nothing writes it.
  static constexpr size_t kScreenLines = 21;
  static constexpr size_t kMostWaitingLines = 1000;

  // With neither flag it does not listen to the log at all. Deletes an old file when it is to write one.
  void InitDebuggerLog(const std::string& dumpPath, bool dump2File, bool dump2Screen);

  // Logs up to five calls that led here, each with its file, function and line, between two warnings.
  static void DumpStack();

  // Adds one line to the screen, the texts joined with ", ".
  static void SaveLog(const ValueList& objs);

  const std::string& outPath() const { return m_Outpath; }
  static const std::deque<std::string>& lines();
  static const std::deque<std::string>& waitingLines();

  void OnFrame() override;

 private:
  void OnLogMessage(const PlatformLog::Message& message);
  void WriteWaitingLines();
  void DrawLines() const;

  std::string m_DumpPath;
  bool m_Dump2Screen = true;
  bool m_Dump2File = true;
  std::string m_Outpath;
};

}  // namespace Tovane
