#include "platform/scene/Routine.h"

#include "platform/time/Clock.h"

namespace Tovane {
namespace {

// Thirty frames of 1/60 s are half a second, whatever rounding makes of their sum.
constexpr double kRoundingSlack = 1e-5;

WaitUntil WaitOn(double (*clock)(), float seconds) {
  return WaitUntil([clock, due = clock() + seconds - kRoundingSlack, frame = Clock::FrameCount()] {
    return Clock::FrameCount() > frame && clock() >= due;
  });
}

}  // namespace

bool Routine::Step() {
  if (!m_Handle || m_Handle.done()) return false;
  promise_type& promise = m_Handle.promise();
  if (promise.mayResume && !promise.mayResume()) return true;

  promise.mayResume = nullptr;
  m_Handle.resume();
  if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, nullptr));
  return !m_Handle.done();
}

WaitUntil NextFrame() { return WaitRealSeconds(0); }
WaitUntil WaitGameSeconds(float seconds) { return WaitOn(Clock::GameTime, seconds); }
WaitUntil WaitRealSeconds(float seconds) { return WaitOn(Clock::RealTime, seconds); }

}  // namespace Tovane
