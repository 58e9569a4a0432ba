// The platform's log: standard error, unless a test listens. Any thread may write to it.
#pragma once

#include <exception>
#include <functional>
#include <string_view>

namespace Tovane {

namespace PlatformLog {

enum class Severity { Info, Warning, Error, Exception };

void Write(Severity severity, std::string_view line);

inline void Info(std::string_view line) { Write(Severity::Info, line); }
inline void Warning(std::string_view line) { Write(Severity::Warning, line); }
inline void Error(std::string_view line) { Write(Severity::Error, line); }
void Exception(const std::exception& exception);

// Sends every line to `sink` instead of standard error; an empty one switches back.
using Sink = std::function<void(Severity, std::string_view)>;
void Redirect(Sink sink);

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
