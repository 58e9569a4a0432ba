/*
 * Offers an Escape press to the back-key listeners first, and falls back on the default listener
 * when none of them marks the shared info as processed.
 */
#include "ui/panels/KeyCodeTracker.h"

#include "core/events/EngineEventID.h"
#include "core/events/EventSystem.h"
#include "platform/input/Input.h"
#include "platform/time/Clock.h"

namespace Tovane {

KeyCodeTracker::PressKeyRecord::PressKeyRecord() : m_PressTime(Clock::LocalNow().Second()) {}

bool KeyCodeTracker::PressKeyRecord::canActionTime() const {
  constexpr int kWindowSeconds = 2;
  return Clock::LocalNow().Second() - m_PressTime <= kWindowSeconds;
}

void KeyCodeTracker::LateUpdate() {
  if (Input::KeyDown(Key::Escape)) ProcessKeyDown();
}

void KeyCodeTracker::ProcessKeyDown() {
  m_BackKeyDownInfo.Reset();
  EventSystem::S().Send(EngineEventID::BackKeyDown, {&m_BackKeyDownInfo});
  if (m_BackKeyDownInfo.IsProcess()) return;
  // A second unhandled press just clears the record, so of five such presses the first, third and
  // fifth run the listener.
  if (m_CurPressKeyRecord) return m_CurPressKeyRecord.reset();
  m_CurPressKeyRecord.emplace();
  m_DefaultProcessListener();
}

}  // namespace Tovane
