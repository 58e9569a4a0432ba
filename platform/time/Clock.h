// All time. It moves only when a frame begins, by as much as the backend says, so a test decides how fast it passes.
#pragma once

#include "platform/time/DateTime.h"

namespace Tovane::Clock {

// The length of a stepped frame.
inline constexpr double kFrameSeconds = 1.0 / 60;

// Seconds from the start of the run to the start of this frame.
double RealTime();
double GameTime();

// The length of the last frame. Game time is real time under the time scale, except that it skips a stall.
float RealDelta();
float GameDelta();

int FrameCount();

float TimeScale();
void SetTimeScale(float scale);

DateTime UtcNow();
DateTime LocalNow();

// For the backends and for tests. Until one of the last two is called, the calendar starts on a fixed day.
// Of the real seconds, `idleSeconds` were slept through by choice: they are no stall, and pass in game time in full.
void Advance(double realSeconds, double idleSeconds = 0);
void SetDate(DateTime utc, int localOffsetMinutes = 0);
void FollowSystemDate();

}  // namespace Tovane::Clock
