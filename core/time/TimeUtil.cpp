/*
 * Turns a daytime server's answer into Unix seconds, and a number of seconds into a text.
 * CurNetTimeTick fetches the line, ReadStamp cuts the time out of its fixed place, and UnixSeconds
 * converts it. CurTimeTick waits for that to succeed or fail before it turns to the device's
 * clock.
 */
#include "core/time/TimeUtil.h"

#include <exception>
#include <optional>
#include <stdexcept>

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/data/Settings.h"
#include "platform/net/TcpClient.h"
#include "platform/services/levels/ServiceSettings.h"
#include "platform/time/Clock.h"

namespace Tovane::TimeUtil {
namespace {

// A NIST server's line: "\n60383 24-03-14 12:34:56 50 0 0 868.1 UTC(NIST) * \n".
constexpr size_t kStampStart = 7;
constexpr size_t kStampLength = 17;
constexpr int kLatestTwoDigitYear = 2049;  // 49 is 2049, and 50 is 1950.

int Field(std::string_view stamp, size_t at) {
  const std::optional<int> value = ParseNumber<int>(stamp.substr(at, 2));
  // A sign is refused here, so that "-5" or "+5" can't pass for a two-digit field.
  if (!value || stamp[at] == '-' || stamp[at] == '+')
    throw std::invalid_argument("not a number at " + std::to_string(at));
  return *value;
}

// Exactly "yy-MM-dd HH:mm:ss".
DateTime ReadStamp(std::string_view answer) {
  // Ensures 7 + 17 = 24 characters, so the fixed positions below all exist.
  if (answer.size() < kStampStart + kStampLength) throw std::invalid_argument("too short for a time");
  const std::string_view stamp = answer.substr(kStampStart, kStampLength);
  for (auto [at, separator] : {std::pair{2, '-'}, {5, '-'}, {8, ' '}, {11, ':'}, {14, ':'}}) {
    if (stamp[at] != separator) throw std::invalid_argument("no '" + std::string(1, separator) + "' where one belongs");
  }
  int year = 2000 + Field(stamp, 0);
  if (year > kLatestTwoDigitYear) year -= 100;
  return DateTime::From(year, Field(stamp, 3), Field(stamp, 6), Field(stamp, 9), Field(stamp, 12), Field(stamp, 15));
}

int64_t UnixSeconds(DateTime time) { return (time.ticks - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond; }

}  // namespace

int64_t CurNetTimeTick() {
  const std::string server = Settings::Read<ServicesSettings>("services").daytime;
  if (server.empty()) throw Tcp::SocketError("no daytime server is set");
  const std::string answer = Tcp::Exchange(Tcp::Endpoint::Parse(server, kDaytimePort));
  try {
    return UnixSeconds(ReadStamp(answer));
  } catch (const std::exception& error) {
    // Only a failure to read the answer gets the answer added to its text; errors of the exchange
    // leave as they are. The first error stays nested inside the new one.
    std::throw_with_nested(std::runtime_error("response:" + answer + "," + error.what()));
  }
}

int64_t CurLocalTimeTick() { return UnixSeconds(Clock::UtcNow()); }

int64_t CurTimeTick() {
  try {
    return CurNetTimeTick();
  } catch (const std::exception&) {
    return CurLocalTimeTick();
  }
}

std::string FormatTime(int seconds, bool showHour) {
  if (showHour || seconds >= 3600 || seconds < -3599) {
    // Division and remainder both round toward zero, so 3661 gives 1, 1, 1 and -3661 gives -1, -1,
    // -1.
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
  }
  return Format("{0:D2}:{1:D2}", seconds % 3600 / 60, seconds % 60);
}

}  // namespace Tovane::TimeUtil
