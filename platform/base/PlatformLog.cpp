#include "platform/base/PlatformLog.h"

#include <cstdio>
#include <mutex>

#include "platform/base/TypeName.h"

namespace Tovane::PlatformLog {
namespace {

// The log outlasts a reset of the globals, so that it hears what their destructors have to say.
std::recursive_mutex s_Lock;
Sink s_Sink;

}  // namespace

void Write(Severity severity, std::string_view line) {
  const std::lock_guard lock(s_Lock);
  if (s_Sink) return s_Sink(severity, line);
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.empty() ? "" : line.data());
}

void Exception(const std::exception& exception) {
  Write(Severity::Exception, "Exception (" + ShortTypeName(typeid(exception)) + "): " + exception.what());
}

void Redirect(Sink sink) {
  const std::lock_guard lock(s_Lock);
  s_Sink = std::move(sink);
}

}  // namespace Tovane::PlatformLog
