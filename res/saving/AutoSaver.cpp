#include "res/saving/AutoSaver.h"

#include "core/events/EventSystem.h"
#include "core/time/Timer.h"

namespace Tovane {

void AutoSaver::SetOn(bool on) {
  if (on == IsOn()) return;
  EventSystem& events = EventSystem::S();
  if (on) {
    events.Register(EngineEventID::OnAfterApplicationPauseChange, {this, &AutoSaver::OnAutoSaveChecker});
    events.Register(EngineEventID::OnApplicationQuit, {this, &AutoSaver::Save});
    m_AutoSaveTimer = Timer::S().Post2Really({this, &AutoSaver::Save}, kIntervalSeconds, Timer::kForever);
  } else {
    events.UnRegister(EngineEventID::OnAfterApplicationPauseChange, {this, &AutoSaver::OnAutoSaveChecker});
    events.UnRegister(EngineEventID::OnApplicationQuit, {this, &AutoSaver::Save});
    Timer::S().Cancel(std::exchange(m_AutoSaveTimer, -1));
  }
}

void AutoSaver::OnAutoSaveChecker(int, const Args& args) {
  const bool isPausing = ArgAt(args, 0).Or(false);
  if (isPausing) Save();
}

}  // namespace Tovane
