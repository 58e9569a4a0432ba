/*
 * Keeps one global set of times that stands still between calls to Advance, which adds a frame's
 * real seconds and the game seconds derived from them. The calendar either runs on that real time
 * from a set start or reads the system's clock on each call.
 */
#include "platform/time/Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "platform/base/Global.h"

namespace Tovane::Clock {
namespace {

constexpr double kLongestGameFrame = 1.0 / 3;

struct State {
  double realTime = 0, gameTime = 0;
  float realDelta = 0, gameDelta = 0;
  float timeScale = 1;
  int frameCount = 0;

  bool followsSystemDate = false;
  DateTime utcAtStart = DateTime::From(2026, 3, 14, 12);
  int localOffsetMinutes = 0;
};

State& Now() { return Global<State>(); }

DateTime SystemUtc() {
  // A tick is 100 ns, hence the division: one second is 1'000'000'000 ns and 10'000'000 ticks.
  const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return {DateTime::kUnixEpochTicks + sinceEpoch.count() / 100};
}

long SystemOffsetSeconds() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_gmtoff;
}

}  // namespace

double RealTime() { return Now().realTime; }
double GameTime() { return Now().gameTime; }
float RealDelta() { return Now().realDelta; }
float GameDelta() { return Now().gameDelta; }
int FrameCount() { return Now().frameCount; }
float TimeScale() { return Now().timeScale; }
// A negative scale becomes 0, so game time can stop but not run backwards.
void SetTimeScale(float scale) { Now().timeScale = std::max(scale, 0.0f); }

DateTime UtcNow() { return Now().followsSystemDate ? SystemUtc() : Now().utcAtStart.AddSeconds(RealTime()); }

DateTime LocalNow() {
  return UtcNow().AddSeconds(Now().followsSystemDate ? SystemOffsetSeconds() : Now().localOffsetMinutes * 60);
}

void Advance(double realSeconds, double idleSeconds) {
  State& now = Now();
  // Real seconds must not be negative, since clamp needs its bounds in order.
  idleSeconds = std::clamp(idleSeconds, 0.0, realSeconds);
  // Only the part that was not idle is capped. At scale 1, a frame of 2 s with 0.5 s idle gives
  // 1/3 + 0.5, about 0.83 s.
  const double gameSeconds = (std::min(realSeconds - idleSeconds, kLongestGameFrame) + idleSeconds) * now.timeScale;
  now.realTime += realSeconds;
  now.gameTime += gameSeconds;
  now.realDelta = static_cast<float>(realSeconds);
  now.gameDelta = static_cast<float>(gameSeconds);
  ++now.frameCount;
}

void SetDate(DateTime utc, int localOffsetMinutes) {
  Now().followsSystemDate = false;
  // UtcNow() adds the whole real time again, so what has already passed is taken off here: set 90
  // s into the run, the start lies 90 s before `utc`.
  Now().utcAtStart = utc.AddSeconds(-RealTime());
  Now().localOffsetMinutes = localOffsetMinutes;
}

void FollowSystemDate() { Now().followsSystemDate = true; }

}  // namespace Tovane::Clock
