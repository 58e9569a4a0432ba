// Watches keys, and says when each goes down, stays down and comes up.
#pragma once

#include <deque>

#include "platform/input/Input.h"
#include "platform/scene/Behaviour.h"

namespace Tovane {

class KeyboardInputter : public Behaviour {
 public:
  struct KeyCodeMonitor {
    Key key;
    Action onBegin, onProcessing, onEnd;
    bool isProcessing = false;
  };

  void AddMonitor(KeyCodeMonitor monitor) { m_Monitors.push_back(std::move(monitor)); }

  // By index, because a callback may add a monitor.
  void OnLateFrame() override {
    for (size_t i = 0; i < m_Monitors.size(); ++i) {
      KeyCodeMonitor& monitor = m_Monitors[i];
      const bool held = Input::KeyHeld(monitor.key);
      const bool wasHeld = std::exchange(monitor.isProcessing, held);
      if (held) wasHeld ? monitor.onProcessing() : monitor.onBegin();
      if (wasHeld && !held) monitor.onEnd();
    }
  }

 private:
  std::deque<KeyCodeMonitor> m_Monitors;
};

}  // namespace Tovane
