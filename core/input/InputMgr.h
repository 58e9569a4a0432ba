// Hands the touch gestures on to registered observers, for game code that would rather implement one interface than
// listen to each gesture.
//
//   InputMgr::S().Init();
//   InputMgr::S().AddTouchObserver(this);  // an IInputObserver
#pragma once

#include <vector>

#include "core/singleton/TSingleton.h"
#include "platform/input/Gestures.h"
#include "platform/time/DateTime.h"

namespace Tovane {

// Each operation gets the gesture of its name. An observer that is destroyed drops out by itself.
class IInputObserver : public Object {
 public:
  virtual void On_TouchStart(const Gesture&) {}
  virtual void On_TouchDown(const Gesture&) {}
  virtual void On_TouchUp(const Gesture&) {}
  virtual void On_Swipe(const Gesture&) {}
  virtual void On_Drag(const Gesture&, bool /*isTouchStartFromUI*/) {}
  virtual void On_LongTap(const Gesture&) {}
};

class InputMgr : public TSingleton<InputMgr> {
 public:
  // Listens to the start of a touch and to its holding. The other handlers are there for a caller to subscribe.
  void Init();

  void AddTouchObserver(IInputObserver* observer);
  void RemoveTouchObserver(IInputObserver* observer);

  bool IsDragEnabled() const { return m_IsDragEnabled; }
  void SetIsDragEnabled(bool enabled) { m_IsDragEnabled = enabled; }
  bool LongTimeNoTouch() const { return m_LongTimeNoTouch; }
  void SetLongTimeNoTouch(bool idle) { m_LongTimeNoTouch = idle; }

  // For a timer that notices a player who has not touched the screen for long.
  void CheckLongTimeNoTouch(int count);

  void On_TouchStart(const Gesture& gesture);
  void On_TouchDown(const Gesture& gesture);
  void On_TouchUp(const Gesture& gesture);
  void On_Swipe(const Gesture& gesture);
  // Nothing while dragging is disabled.
  void On_Drag(const Gesture& gesture);
  void On_LongTap(const Gesture& gesture);

 private:
  template <class Call>
  void ForEachObserver(Call call);

  std::vector<Ref<IInputObserver>> m_TouchObservers;
  bool m_IsTouchStartFromUI = false;
  bool m_IsDragEnabled = true;
  bool m_LongTimeNoTouch = false;
  int m_TimerId = -1;
  DateTime m_Time;
};

}  // namespace Tovane
