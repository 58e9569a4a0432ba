/*
 * Drives coroutines from one wait to the next, and makes the waits on the game and real clocks. A
 * wait leaves its condition in the promise, and Step resumes the coroutine once that condition
 * holds.
 */
#include "platform/scene/Routine.h"

#include "platform/time/Clock.h"

namespace Tovane {
namespace {

// Thirty frames of 1/60 s are half a second, whatever rounding makes of their sum.
constexpr double kRoundingSlack = 1e-5;

WaitUntil WaitOn(double (*clock)(), float seconds) {
  const double due = clock() + seconds - kRoundingSlack;
  // The frame test makes even a wait of 0 seconds last until the next frame.
  return WaitUntil([clock, due, frame = Clock::FrameCount()] { return Clock::FrameCount() > frame && clock() >= due; },
                   WakeTime{due, clock == &Clock::RealTime});
}

}  // namespace

bool Routine::Step() {
  if (!m_Handle || m_Handle.done()) return false;
  promise_type& promise = m_Handle.promise();
  if (promise.mayResume && !promise.mayResume()) return true;

  // Cleared before resuming, because the body sets up its next wait in these same fields.
  promise.mayResume = nullptr;
  promise.wake.reset();
  promise.awaited = nullptr;
  m_Handle.resume();
  if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, nullptr));
  return !m_Handle.done();
}

std::optional<WakeTime> Routine::NextWake() const {
  if (!m_Handle || m_Handle.done()) return std::nullopt;
  const promise_type& promise = m_Handle.promise();
  // A routine that awaits another has no time of its own, so the question passes down the chain.
  return promise.awaited ? promise.awaited->NextWake() : promise.wake;
}

WaitUntil NextFrame() { return WaitRealSeconds(0); }
WaitUntil WaitGameSeconds(float seconds) { return WaitOn(Clock::GameTime, seconds); }
WaitUntil WaitRealSeconds(float seconds) { return WaitOn(Clock::RealTime, seconds); }

}  // namespace Tovane
