// Turns the Escape key into the back-key event. Its owner calls LateUpdate late in each frame.
#pragma once

#include <optional>

#include "platform/base/Callback.h"

namespace Tovane {

// The argument of the back-key event, on which a listener notes that it has dealt with the press.
class KeyCodeEventInfo : public Object {
 public:
  void Process() { m_IsProcess = true; }
  bool IsProcess() const { return m_IsProcess; }
  void Reset() { m_IsProcess = false; }

 private:
  bool m_IsProcess = false;
};

class KeyCodeTracker {
 public:
  class PressKeyRecord {
   public:
    PressKeyRecord();
    bool canActionTime() const;

   private:
    int m_PressTime;  // The second of the minute.
  };

  // Runs at every other press that nobody deals with, starting with the first.
  void SetDefaultProcessListener(Action listener) { m_DefaultProcessListener = std::move(listener); }

  void LateUpdate();
  void ProcessKeyDown();

 private:
  std::optional<PressKeyRecord> m_CurPressKeyRecord;
  KeyCodeEventInfo m_BackKeyDownInfo;
  Action m_DefaultProcessListener;
};

}  // namespace Tovane
