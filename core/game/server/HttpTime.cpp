/*
 * Derives the time from a pair that ResetTime sets together: the server's stamp and the real-time
 * clock's reading at that moment. The time is the stamp plus the real seconds passed since; until
 * a stamp is set, the device's clock answers instead. The dates build on SUtcTimeStamps, while the
 * formatters just split up the value they are given.
 */
#include "core/game/server/HttpTime.h"

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include "core/helpers/Dates.h"
#include "core/log/Log.h"
#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/time/Clock.h"
#include "ui/dialogs/FloatMessage.h"

namespace Brindlecote::Game {
namespace {

constexpr char kNoNetwork[] = "The network is out of order~~~";

}  // namespace

int64_t HttpTime::SUtcTimeStamps() const {
  if (!m_IsServerTime) return *ParseNumber<int64_t>(GetUtcSTimeStamp());
  // To the microsecond first, so that a sum of frames that should be a half is one.
  const double passed = std::round((Clock::RealTime() - m_SUtcTimeAdd) * 1e6) / 1e6;
  int64_t now = 0;
  // In the default rounding mode, 2.5 seconds after a stamp of 1000 give 1002 and 3.5 give 1004.
  // The builtin returns true when the sum does not fit.
  if (__builtin_add_overflow(m_SUtcTimeStamps, static_cast<int64_t>(std::nearbyint(passed)), &now)) {
    return std::numeric_limits<int64_t>::max();  // A server's stamp at the very end of time stays there.
  }
  return now;
}

void HttpTime::ResetTime(std::string_view time) {
  if (time.empty()) return;
  const std::optional<int64_t> stamp = ParseNumber<int64_t>(Trim(time));
  // Thrown before a field changes, so a bad text leaves the clock running as it did.
  if (!stamp) throw std::invalid_argument("Not a whole number of seconds: " + std::string(time));
  m_SUtcTimeStamps = *stamp;
  m_SUtcTimeAdd = Clock::RealTime();
  Log::w("<color=black>{0}</color>",
         Format("m_SUtcTimeStamps  = {0}    localutc = {1}", m_SUtcTimeStamps, GetUtcSTimeStamp()));
  m_IsServerTime = true;
}

std::string HttpTime::GetUtcSTimeStamp() { return CustomExtensions::GetTimeStampUniSec(); }
std::string HttpTime::GetUtcMTimeStamp() { return CustomExtensions::GetTimeStampUni(); }

// Throws std::out_of_range for a time beyond the calendar's years 1 to 9999.
DateTime HttpTime::Utc2DateTime() const {
  return DateTime::From(1970, 1, 1).AddSeconds(static_cast<double>(SUtcTimeStamps()));
}

DateTime HttpTime::LocalDataTime() const {
  // The device's offset from UTC is the difference of its two clocks; a zone two hours ahead adds
  // 7200 seconds.
  return Utc2DateTime().AddSeconds(Clock::LocalNow().SecondsSince(Clock::UtcNow()));
}

std::string HttpTime::FormatDateTime(DateTime time) {
  return Format("{0}-{1:D2}-{2:D2}", time.Year(), time.Month(), time.Day());
}

std::string HttpTime::FormatTime(int seconds) { return Format("{0:D2}:{1:D2}", seconds % 3600 / 60, seconds % 60); }

std::string HttpTime::FormatTimeEx(int64_t timestamp) {
  // For 93784 the parts are 1 day, 2 hours, 3 minutes and 4 seconds, so the text is "01 : 02 : 03
  // : 04".
  return Format("{0:00} : {1:00} : {2:00} : {3:00}", timestamp / 86400, timestamp % 86400 / 3600, timestamp % 3600 / 60,
                timestamp % 60);
}

std::string HttpTime::FormatTimeEx2(int64_t timestamp) {
  return Format("{0:00} : {1:00} : {2:00} ", timestamp % 86400 / 3600, timestamp % 3600 / 60, timestamp % 60);
}

bool HttpTime::IsHasInternet() const {
  if (Device::IsReachable()) return true;
  FloatMessage::S().ShowMsg(kNoNetwork);
  return false;
}

bool HttpTime::IsServerTime() const {
  // Tests the flag that ResetTime sets, not the connection, though the player sees the same toast
  // as in IsHasInternet.
  if (m_IsServerTime) return true;
  FloatMessage::S().ShowMsg(kNoNetwork);
  return false;
}

}  // namespace Brindlecote::Game
