/*
 * Passes each gesture on to the registered observers through one shared loop. Init subscribes the
 * touch start and touch down handlers; the others forward when something calls them. Observers are
 * held by Ref, and entries that have become empty are cleared at the start of the next round.
 */
#include "core/input/InputMgr.h"

#include <algorithm>

#include "core/log/Log.h"

namespace Tovane {

void InputMgr::Init() {
  Gestures::On(GestureKind::TouchStart).Add({this, &InputMgr::On_TouchStart});
  Gestures::On(GestureKind::TouchDown).Add({this, &InputMgr::On_TouchDown});
}

void InputMgr::AddTouchObserver(IInputObserver* observer) {
  // Null and already registered observers are ignored, so adding twice does not deliver a gesture
  // twice.
  if (observer && std::ranges::find(m_TouchObservers, Ref(observer)) == m_TouchObservers.end()) {
    m_TouchObservers.emplace_back(observer);
  }
}

void InputMgr::RemoveTouchObserver(IInputObserver* observer) { std::erase(m_TouchObservers, Ref(observer)); }

void InputMgr::CheckLongTimeNoTouch(int /*count*/) {
  Log::i("show hand click tip");
  m_LongTimeNoTouch = true;
}

// An observer may add or remove observers while it is called: the round goes over the list as it stood.
template <class Call>
void InputMgr::ForEachObserver(Call call) {
  // Clears the member list before it is copied, so dead entries do not pile up.
  std::erase_if(m_TouchObservers, [](const Ref<IInputObserver>& observer) { return !observer; });
  for (const Ref<IInputObserver>& observer : std::vector(m_TouchObservers)) {
    // Checked again because an earlier observer in this round may have destroyed this one. One
    // that was merely removed during the round is still called, as it is in the copy.
    if (observer) call(*observer);
  }
}

void InputMgr::On_TouchStart(const Gesture& gesture) {
  ForEachObserver([&](IInputObserver& observer) { observer.On_TouchStart(gesture); });
}

void InputMgr::On_TouchDown(const Gesture& gesture) {
  ForEachObserver([&](IInputObserver& observer) { observer.On_TouchDown(gesture); });
}

void InputMgr::On_TouchUp(const Gesture& gesture) {
  ForEachObserver([&](IInputObserver& observer) { observer.On_TouchUp(gesture); });
}

void InputMgr::On_Swipe(const Gesture& gesture) {
  ForEachObserver([&](IInputObserver& observer) { observer.On_Swipe(gesture); });
}

void InputMgr::On_Drag(const Gesture& gesture) {
  // Dropped here for all observers at once; the other gestures do not depend on this switch.
  if (!m_IsDragEnabled) return;
  ForEachObserver([&](IInputObserver& observer) { observer.On_Drag(gesture, m_IsTouchStartFromUI); });
}

void InputMgr::On_LongTap(const Gesture& gesture) {
  ForEachObserver([&](IInputObserver& observer) { observer.On_LongTap(gesture); });
}

}  // namespace Tovane
