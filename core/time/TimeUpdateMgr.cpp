/*
 * Passes a one-second beat from Timer on to the observers. Tick first lets them tick and notes
 * those whose time is up, then tells these OnFinished and drops them. An observer removed midway
 * can still tick in the first sweep, but the second skips it.
 */
#include "core/time/TimeUpdateMgr.h"

#include <algorithm>

#include "core/log/Log.h"
#include "core/time/Timer.h"

namespace Tovane {

void TimeUpdateMgr::AddObserver(const std::shared_ptr<ITimeObserver>& ob) {
  if (std::ranges::find(m_Observers, ob) != m_Observers.end()) {
    return Log::w("This time observer has been added before");
  }
  m_Observers.push_back(ob);
  // The observer is already in the list, so it may remove itself from OnStart.
  ob->OnStart();
}

void TimeUpdateMgr::RemoveObserver(const std::shared_ptr<ITimeObserver>& ob) {
  if (std::erase(m_Observers, ob) == 0) Log::w("This time observer can't be found");
}

void TimeUpdateMgr::Start() { m_TimerId = Timer::S().Post2Really({this, &TimeUpdateMgr::Tick}, 1, Timer::kForever); }

// Observers may add or remove others from their calls: the sweep walks a copy.
void TimeUpdateMgr::Tick(int count) {
  for (const std::shared_ptr<ITimeObserver>& observer : std::vector(m_Observers)) {
    const int interval = observer->GetTickInterval();
    // The zero test must precede the remainder, which would divide by zero. An interval of 3 ticks
    // on counts 3, 6 and 9.
    if (count >= 1 && interval != 0 && count % interval == 0) observer->OnTick(count);
    // Asked after OnTick, so the tick that reaches the total also finishes the observer in this
    // pass.
    const int total = observer->GetTotalSeconds();
    if (total >= 1 && observer->GetTickCount() >= total &&
        std::ranges::find(m_FinishedObservers, observer) == m_FinishedObservers.end()) {
      m_FinishedObservers.push_back(observer);
    }
  }
  for (const std::shared_ptr<ITimeObserver>& observer : std::exchange(m_FinishedObservers, {})) {
    if (std::ranges::find(m_Observers, observer) == m_Observers.end()) continue;
    observer->OnFinished();
    std::erase(m_Observers, observer);
  }
}

void TimeUpdateMgr::End() {
  for (const std::shared_ptr<ITimeObserver>& observer : std::vector(m_Observers)) observer->OnFinished();
}

void TimeUpdateMgr::Pause() {
  for (const std::shared_ptr<ITimeObserver>& observer : std::vector(m_Observers)) observer->OnPause();
}

void TimeUpdateMgr::Resume() {
  for (const std::shared_ptr<ITimeObserver>& observer : std::vector(m_Observers)) observer->OnResume();
}

}  // namespace Tovane
