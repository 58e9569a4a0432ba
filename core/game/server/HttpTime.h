// A clock on a server's UTC time once the server has told it, else on the device's, with date and duration texts.
// It and the switches, the pull counter and the action queue beside it serve the account service's client.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/singleton/TSingleton.h"
#include "platform/time/DateTime.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

class HttpTime : public TSingleton<HttpTime> {
 public:
  // Seconds since 1970-01-01 UTC: the server's, and the real time since it was told, to the nearest second (a half
  // to the even one).
  int64_t SUtcTimeStamps() const;

  // From then on the clock runs on the server's time. Nothing for an empty text; throws std::invalid_argument for one
  // that is not a whole number.
  void ResetTime(std::string_view time);
  void PullUtcTime() {}

  std::string TimeStamp() const { return std::to_string(SUtcTimeStamps()); }
  // The device's clock, in seconds (a half to the even one) and in milliseconds.
  static std::string GetUtcSTimeStamp();
  static std::string GetUtcMTimeStamp();

  DateTime Utc2DateTime() const;
  DateTime LocalDataTime() const;

  // "2024-03-14"
  static std::string FormatDateTime(DateTime time);
  // Minutes within the hour and seconds: 3725 is "02:05".
  static std::string FormatTime(int seconds);
  // "01 : 01 : 01 : 01" of days, hours, minutes and seconds; the second without the days, and with a trailing blank.
  static std::string FormatTimeEx(int64_t timestamp);
  static std::string FormatTimeEx2(int64_t timestamp);

  // Each false with a toast for the player.
  bool IsHasInternet() const;
  bool IsServerTime() const;

  bool m_IsServerTime = false;

 private:
  int64_t m_SUtcTimeStamps = 0;
  double m_SUtcTimeAdd = 0;  // The real-time clock when the server's time was told.
};

// The service's switches. Only the audit switch can be set, so IsClosePacket answers it.
class HttpOnOff : public TSingleton<HttpOnOff> {
 public:
  bool IsAuditVersion() const { return m_IsAuditVersion; }
  void SetIsAuditVersion(bool audit) { m_IsAuditVersion = audit; }
  bool IsClosePacket() const { return m_IsOnLineVersion ? m_IsClosePacket : m_IsAuditVersion; }

 private:
  bool m_IsAuditVersion = false;
  bool m_IsOnLineVersion = false;
  bool m_IsClosePacket = false;
};

// Counts the account data pulls still under way. Not the platform's HTTP request.
class HttpRequest : public TSingleton<HttpRequest> {
 public:
  void LoginDataPull() { PullDataSum = 0; }
  void DataPullEnd() { --PullDataSum; }
  void InitDataPull() {}
  void PullAccountInfo() {}

  int PullDataSum = 0;
};

}  // namespace Brindlecote::Game
