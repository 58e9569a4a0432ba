// The time from a daytime server, with the device's clock to fall back on, and durations as texts.
#pragma once

#include <cstdint>
#include <string>

namespace Tovane::TimeUtil {

inline constexpr int kDaytimePort = 13;

// Seconds since 1970-01-01 UTC, from the server that the setting "services.daytime" names. The exchange has 5 s in all
// and an answer of at most 1 KiB. Throws when there is no server, no answer in time, or an answer without a time.
int64_t CurNetTimeTick();
// The same from the device's clock.
int64_t CurLocalTimeTick();
// The server's time, or the device's when the server fails in any way.
int64_t CurTimeTick();

// "01:02:03" when asked, or from an hour (either way); "02:03" below. A negative duration keeps the minus sign in
// every part: -65 is "-01:-05".
std::string FormatTime(int seconds, bool showHour = false);

}  // namespace Tovane::TimeUtil
