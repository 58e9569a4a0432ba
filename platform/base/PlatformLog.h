// The platform's log: standard error, unless a test listens or the game keeps the terminal quiet and the whole log in a
// file. Any thread may write to it.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "platform/base/Callback.h"

namespace Tovane {

namespace PlatformLog {

enum class Severity { Info, Warning, Error, Exception };

void Write(Severity severity, std::string_view line);

inline void Info(std::string_view line) { Write(Severity::Info, line); }
inline void Warning(std::string_view line) { Write(Severity::Warning, line); }
inline void Error(std::string_view line) { Write(Severity::Error, line); }
void Exception(const std::exception& exception);

// A line as a listener hears it. Errors, warnings and exceptions carry the calls that led to them, innermost first, one
// to a line.
struct Message {
  Severity severity;
  std::string text;
  std::string stackTrace;
};

// Listeners hear every line, wherever it goes, on the main thread: the lines of other threads, and those that a
// listener writes, wait there until DeliverWaiting. The main thread is the one that listens or delivers.
using Listener = Callback<void(const Message&)>;
void Listen(Listener listener);
void StopListening(const Listener& listener);
// Once a frame; part of RegisterPlatformClasses().
void DeliverWaiting();

// Sends every line to `sink` instead of standard error; an empty one switches back.
using Sink = std::function<void(Severity, std::string_view)>;
void Redirect(Sink sink);

// From now on standard error shows only the lines of at least `least`, each on one line, and every line waits for the
// file that KeepInFile opens.
void Quieten(Severity least);

// Begins the file afresh with the lines that waited for it, and writes every later line to it until the process ends.
// The file of the run before is kept beside it, with ".1" before the extension. Logs, and keeps nothing, when the disk
// refuses.
void KeepInFile(const std::string& path);

}  // namespace PlatformLog

// Runs `work` and logs whatever escapes it. Tells whether it ran to its end.
template <class Work>
bool Guarded(Work&& work) {
  try {
    work();
    return true;
  } catch (const std::exception& exception) {
    PlatformLog::Exception(exception);
    return false;
  }
}

}  // namespace Tovane
