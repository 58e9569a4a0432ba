/*
 * Keeps two heaps of pending calls, one per clock, with the earliest due on top. Post files an
 * item in a heap and in the id map; OnFrame reads both clocks, fires what is due and asks for a
 * frame for each heap's next item. The time stands still within a pass, so a timer set during it
 * is not yet due and waits for a later frame.
 */
#include "core/time/Timer.h"

#include "core/events/EventSystem.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

namespace Tovane {
namespace {

constexpr float kDayCheckSeconds = 60;
constexpr double kPastDue = 1e-4;  // Seconds.

}  // namespace

void Timer::OnSingletonInit() {
  ResetMgr();
  StartMgr();
  // Set before the first check, so that starting up doesn't count as a change of day.
  m_LastDay4Year = Clock::LocalNow().DayOfYear();
  Post2Really({this, &Timer::CheckDay}, kDayCheckSeconds, kForever);
}

void Timer::ResetMgr() {
  m_Real.heap.Clear();
  m_Game.heap.Clear();
  m_TimeItemMap.clear();
}

void Timer::StartMgr() {
  m_Real.now = Clock::RealTime();
  m_Game.now = Clock::GameTime();
}

int Timer::Post2Scale(Run<int> callback, float delay, int repeat) {
  return Post(m_Game, std::move(callback), delay, repeat);
}

int Timer::Post2Really(Run<int> callback, float delay, int repeat) {
  return Post(m_Real, std::move(callback), delay, repeat);
}

int Timer::Post2Really(Run<int> callback, DateTime toLocalTime) {
  // 2.9 s becomes 2, so the call can come up to a second early. Half a second in the past becomes
  // 0 and gives no warning.
  const double wholeSeconds = std::trunc(toLocalTime.SecondsSince(Clock::LocalNow()));
  if (wholeSeconds < 0) Log::w("Timer Set Pass Time...");
  return Post2Really(std::move(callback), static_cast<float>(wholeSeconds));
}

int Timer::Post(Schedule& schedule, Run<int> callback, float delay, int repeat) {
  const Item item = ObjectPool<TimeItem>::S().Allocate();
  item->id = ++m_LastId;
  item->callback = std::move(callback);
  item->delay = std::max(0.0f, delay);  // A repeating timer that is due in the past would never let the frame end.
  item->repeat = repeat;
  item->calls = 0;
  item->due = schedule.now + item->delay;
  schedule.heap.Insert(item);
  m_TimeItemMap[item->id] = item;
  AskForFrame(schedule, item->due);
  return item->id;
}

bool Timer::Cancel(int id) {
  const auto entry = m_TimeItemMap.extract(id);
  // The heap still holds the item; with its callback empty, FireDue takes it out once it reaches
  // the top, due or not.
  if (entry) entry.mapped()->callback = nullptr;
  return bool(entry);
}

void Timer::OnFrame() {
  StartMgr();
  FireDue(m_Real);
  FireDue(m_Game);
  for (const Schedule* schedule : {&m_Real, &m_Game}) {
    if (const Item item = schedule->heap.Top()) AskForFrame(*schedule, item->callback ? item->due : schedule->now);
  }
}

// A timer fires in the first frame that begins after it is due.
void Timer::AskForFrame(const Schedule& schedule, double due) const {
  const bool real = &schedule == &m_Real;
  const double now = real ? Clock::RealTime() : Clock::GameTime();
  // FireDue wants the clock strictly past the due time, so a frame right on it would be too early.
  Scene::Current().WantFrameAfter(due - now + kPastDue, real);
}

void Timer::FireDue(Schedule& schedule) {
  while (const Item item = schedule.heap.Top()) {
    if (item->callback && item->due >= schedule.now) return;
    schedule.heap.Pop();

    // A failure ends the frame's pass, but not the timer: one bad auto-save must not be the last.
    std::exception_ptr failure;
    ERunner::Run(failure, item->callback, ++item->calls);
    Reschedule(schedule, item);
    if (failure) std::rethrow_exception(failure);
  }
}

void Timer::Reschedule(Schedule& schedule, Item item) {
  // With a repeat of 3, calls 1 and 2 go back in and call 3 ends it.
  if (item->callback && (item->repeat < 0 || item->calls < item->repeat)) {
    // Counted from this frame, not from the old due time: a 10 s timer due at 20 and fired at 20.3
    // is next due at 30.3. Missed rounds are not made up.
    item->due = schedule.now + item->delay;
    return schedule.heap.Insert(std::move(item));
  }
  m_TimeItemMap.erase(item->id);
  ObjectPool<TimeItem>::S().Recycle(std::move(item));
}

void Timer::CheckDay() {
  const int today = Clock::LocalNow().DayOfYear();
  if (std::exchange(m_LastDay4Year, today) != today) EventSystem::S().Send(EngineEventID::OnDateUpdate);
}

}  // namespace Tovane
