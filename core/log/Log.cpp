#include "core/log/Log.h"

#include "platform/base/Global.h"

namespace Tovane::Log {
namespace {

struct Gate {
  std::atomic<LogLevel> level = LogLevel::Normal;
};

}  // namespace

LogLevel Level() { return Global<Gate>().level; }
void SetLevel(LogLevel level) { Global<Gate>().level = level; }

void e(const std::exception& exception) {
  if (Level() >= LogLevel::Exception) PlatformLog::Exception(exception);
}

}  // namespace Tovane::Log
