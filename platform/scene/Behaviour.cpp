/*
 * Turns a behaviour's flags into hook calls and passes its routines to the current scene.
 * SetEnabled and Destroy change a flag and then call Refresh, which compares the flags with the
 * state last reported and calls only the hooks that are due.
 */
#include "platform/scene/Behaviour.h"

#include "platform/scene/Changes.h"
#include "platform/scene/Scene.h"

namespace Tovane {
namespace {

// Both parameters are taken by value, so that they live in the coroutine's frame until the wait is
// over.
Routine RunAfter(WaitUntil wait, Action action) {
  co_await wait;
  action();
}

}  // namespace

void Behaviour::SetEnabled(bool enabled) {
  m_Enabled = enabled;
  // Before Attach has set m_Node only the flag changes; the Refresh in Attach reads it then.
  if (m_Node) Refresh();
}

void Behaviour::Destroy() {
  if (IsDestroyed()) return;
  m_Doomed = true;
  Scene::Current().m_DoomedBehaviours.push_back(this);
  Refresh();
}

bool Behaviour::IsDestroyed() const { return m_Doomed || m_Node->IsDestroyed(); }

// Any hook may change the flags again, so each step reads them afresh.
void Behaviour::Refresh() {
  const auto isLive = [this] { return m_Node->IsActive() && !m_Doomed; };
  if (isLive() && !std::exchange(m_Awake, true)) Guarded([this] { OnWake(); });
  if (!isLive()) StopAllRoutines();

  const bool shouldRun = isLive() && m_Enabled;
  // The new state is stored before the hook runs, so a hook that gets back here does not set off
  // the same hook twice.
  if (std::exchange(m_Running, shouldRun) == shouldRun) return;
  Changes::Note(*this);
  if (shouldRun && m_WantsFrames && !std::exchange(m_Scheduled, true)) Scene::Current().m_Scheduled.push_back(this);
  Guarded([&] { shouldRun ? OnEnable() : OnDisable(); });
}

RoutineId Behaviour::StartRoutine(Routine routine) {
  if (!m_Node->IsActive() || m_Doomed) return RoutineId::None;
  m_HostsRoutines = true;
  return Scene::Current().StartRoutine(*this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineId id) {
  if (m_HostsRoutines && id != RoutineId::None) Scene::Current().StopRoutines(*this, id);
}

void Behaviour::StopAllRoutines() {
  if (std::exchange(m_HostsRoutines, false)) Scene::Current().StopRoutines(*this, std::nullopt);
}

RoutineId Behaviour::AfterGameSeconds(float seconds, Action action) {
  return StartRoutine(RunAfter(WaitGameSeconds(seconds), std::move(action)));
}

RoutineId Behaviour::AfterRealSeconds(float seconds, Action action) {
  return StartRoutine(RunAfter(WaitRealSeconds(seconds), std::move(action)));
}

}  // namespace Tovane
