// The game's log: a gate of six levels in front of the platform's. Any thread may write to it.
//
// Every message is a format ("{0}", "{1}"), and one that cannot be filled is written as it stands.
#pragma once

#include <exception>

#include "platform/base/Format.h"
#include "platform/base/PlatformLog.h"

namespace Tovane {

NAMED_ENUM(LogLevel, None, Exception, Error, Warning, Normal, Max);

namespace Log {

// Normal until the application's settings are read.
LogLevel Level();
void SetLevel(LogLevel level);

template <class... Ts>
void i(std::string_view format, const Ts&... args) {
  if (Level() >= LogLevel::Normal) PlatformLog::Info(Format(format, args...));
}

template <class... Ts>
void w(std::string_view format, const Ts&... args) {
  if (Level() >= LogLevel::Warning) PlatformLog::Warning(Format(format, args...));
}

template <class... Ts>
void e(std::string_view format, const Ts&... args) {
  if (Level() >= LogLevel::Error) PlatformLog::Error(Format(format, args...));
}

void e(const std::exception& exception);

template <class T>
concept PrintedAsValue = std::convertible_to<T, Value> && !std::convertible_to<T, std::string_view>;

void i(const PrintedAsValue auto& object) { i("{0}", object); }
void e(const PrintedAsValue auto& object) { e("{0}", object); }

}  // namespace Log
}  // namespace Tovane
