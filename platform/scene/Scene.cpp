/*
 * Runs the scene frame by frame and works out when the next frame is needed. RunFrame moves the
 * clock, calls the behaviours' hooks, steps the routines, ends what was doomed and then lays out.
 * Things doomed on the way wait in lists until FinishDestruction, so plain pointers hold through
 * the hooks. Requests for a further frame gather in m_DueAt and two flags, which NextFrameIn turns
 * into a delay.
 */
#include "platform/scene/Scene.h"

#include <atomic>
#include <cmath>

#include "platform/scene/Changes.h"
#include "platform/time/Clock.h"

namespace Tovane {
namespace {

struct Waker {
  std::atomic<void (*)()> wake = nullptr;
};

}  // namespace
}  // namespace Tovane

namespace Tovane {

Scene::Scene() : m_Root(new Node("")) {
  // Nodes start inactive and need active ancestors, so the root has to be switched on by hand.
  m_Root->m_IsSceneRoot = m_Root->m_Active = true;
  m_Host = &m_Root->Add<Behaviour>();
}

Node* Scene::Find(std::string_view name) {
  for (Node* node : Root().Subtree(false)) {
    if (node != m_Root.get() && node->Name() == name) return node;
  }
  return nullptr;
}

void Scene::RunFrame(double realSeconds, double idleSeconds) {
  Clock::Advance(realSeconds, idleSeconds);
  // This frame answers all earlier requests, so only those made from here on count towards the
  // next.
  m_WantsFull = m_WantsDecoration = false;
  m_DueAt = INFINITY;
  const uint64_t unpaced = Changes::UnpacedRevision();

  frameBegins.CallGuarded();
  CallFirstFrames();
  CallScheduled(&Behaviour::OnFrame);
  StepRoutines();
  animate.CallGuarded();
  CallScheduled(&Behaviour::OnLateFrame);
  FinishDestruction();
  // Compared before layOut runs, so what the layout changes does not ask for another frame here.
  if (Changes::UnpacedRevision() != unpaced) WantFrame();
  const Changes::Paced following;
  layOut.CallGuarded();
}

void Scene::WantFrame(Pace pace) { (pace == Pace::Full ? m_WantsFull : m_WantsDecoration) = true; }

void Scene::WantFrameAt(double realTime) { m_DueAt = std::min(m_DueAt, realTime); }

void Scene::WantFrameAfter(double seconds, bool realSeconds) {
  // At a time scale of 0.5, 2 game seconds take 2 / 0.5 = 4 real ones. At 0 game time stands
  // still, so no frame is asked for.
  const double scale = realSeconds ? 1 : Clock::TimeScale();
  if (scale > 0) WantFrameAt(Clock::RealTime() + std::max(seconds, 0.0) / scale);
}

std::optional<double> Scene::NextFrameIn(double fullFrameSeconds) const {
  // With full frames of 0.02 s, decoration alone gives 0.04. A due time 0.01 s away wins over that
  // but is raised to 0.02, the shortest delay returned. Without any request the result is empty.
  double in = m_DueAt - Clock::RealTime();
  if (m_WantsFull) in = std::min(in, fullFrameSeconds);
  if (m_WantsDecoration) in = std::min(in, 2 * fullFrameSeconds);
  if (std::isinf(in)) return std::nullopt;
  return std::max(in, fullFrameSeconds);
}

void Scene::Wake() {
  // Loaded once, so the pointer tested is the one called, even if SetWaker runs in between.
  if (void (*wake)() = Global<Waker>().wake.load()) wake();
}

void Scene::SetWaker(void (*waker)()) { Global<Waker>().wake = waker; }

void Scene::CallFirstFrames() {
  // The assignment in the test also clears m_Scheduled on the behaviours that are dropped.
  std::erase_if(m_Scheduled, [](const Ref<Behaviour>& behaviour) {
    return !behaviour || !(behaviour->m_Scheduled = behaviour->m_Running);
  });
  // The count is fixed beforehand, so behaviours enabled by these hooks get their first frame next
  // time, and CallScheduled passes over them until then. The mark is set before the call, so a
  // hook that throws is not called again.
  for (size_t i = 0, count = m_Scheduled.size(); i < count; ++i) {
    Behaviour* behaviour = m_Scheduled[i].Get();
    if (!behaviour || !behaviour->m_Running || std::exchange(behaviour->m_HadFirstFrame, true)) continue;
    Guarded([behaviour] { behaviour->OnFirstFrame(); });
  }
}

// By index, because a hook may enable further behaviours.
void Scene::CallScheduled(void (Behaviour::*hook)()) {
  for (size_t i = 0; i < m_Scheduled.size(); ++i) {
    Behaviour* behaviour = m_Scheduled[i].Get();
    if (behaviour && behaviour->m_Running && behaviour->m_HadFirstFrame) Guarded([&] { (behaviour->*hook)(); });
  }
}

template <class Notice>
void Scene::Notify(Notice notice) {
  for (Behaviour* behaviour : Root().GetAllInChildren<Behaviour>()) {
    // Asked again here, because an earlier notice may have switched the node off since the
    // snapshot.
    if (behaviour->GetNode().IsActive()) Guarded([&] { notice(*behaviour); });
  }
}

void Scene::NotifyPause(bool paused) {
  Notify([paused](Behaviour& behaviour) { behaviour.OnAppPause(paused); });
}

void Scene::NotifyFocus(bool focused) {
  Notify([focused](Behaviour& behaviour) { behaviour.OnAppFocus(focused); });
}

void Scene::NotifyQuit() {
  Notify([](Behaviour& behaviour) { behaviour.OnAppQuit(); });
}

RoutineId Scene::StartRoutine(const Behaviour& host, Routine routine) {
  HostedRoutine& hosted =
      m_Routines.emplace_back(HostedRoutine{RoutineId{++m_LastRoutineId}, &host, std::move(routine)});
  // Runs to its first wait at once. The routine is in the list by then, so it can already be
  // stopped, even by itself.
  Step(hosted);
  return hosted.id;
}

// Only marks them: a routine may be stopping itself.
void Scene::StopRoutines(const Behaviour& host, std::optional<RoutineId> only) {
  for (HostedRoutine& hosted : m_Routines) {
    if (hosted.host == &host && only.value_or(hosted.id) == hosted.id) hosted.host = nullptr;
  }
}

void Scene::StepRoutines() {
  // Routines started during this pass have already taken their first step, so they are left for
  // the next frame.
  const RoutineId newest{m_LastRoutineId};
  for (HostedRoutine& hosted : m_Routines) {
    if (hosted.host && hosted.id <= newest) Step(hosted);
  }
  // A second pass, because a routine stepped late may stop an earlier one, whose wait should then
  // no longer count.
  for (const HostedRoutine& hosted : m_Routines) {
    if (!hosted.host) continue;
    const std::optional<WakeTime> wake = hosted.routine.NextWake();
    if (!wake) {
      WantFrame();
    } else {
      WantFrameAfter(wake->at - (wake->real ? Clock::RealTime() : Clock::GameTime()), wake->real);
    }
  }
}

void Scene::Step(HostedRoutine& hosted) {
  // Stays false when the step throws, so a failed routine is dropped like one that has ended.
  bool goesOn = false;
  Guarded([&] { goesOn = hosted.routine.Step(); });
  if (!goesOn) hosted.host = nullptr;
}

void Scene::DeleteLater(std::shared_ptr<Object> object) {
  if (!object) return;
  // References let go now, while the object itself lives until FinishDestruction.
  object->Expire();
  m_DoomedObjects.push_back(std::move(object));
}

// All the hooks run before any life ends, so that a parent can still take leave of its children.
void Scene::Retire(const std::vector<Behaviour*>& behaviours) {
  for (Behaviour* behaviour : behaviours) {
    if (std::exchange(behaviour->m_Awake, false)) Guarded([behaviour] { behaviour->OnDestroy(); });
  }
  for (Behaviour* behaviour : behaviours) behaviour->Expire();
}

// OnDestroy may doom further things, hence the loop.
void Scene::FinishDestruction() {
  while (!m_DoomedBehaviours.empty() || !m_DoomedNodes.empty()) {
    for (const Ref<Behaviour>& doomed : std::exchange(m_DoomedBehaviours, {})) {
      Behaviour* behaviour = doomed.Get();
      // Null when it was already retired, for instance along with its node.
      if (!behaviour) continue;
      Retire({behaviour});
      auto& siblings = behaviour->GetNode().m_Behaviours;
      const auto place = std::ranges::find(siblings, behaviour, &std::unique_ptr<Behaviour>::get);
      // Moved aside rather than freed, so hooks still to run may hold plain pointers to it.
      m_DoomedObjects.push_back(std::move(*place));
      siblings.erase(place);
    }
    for (const Ref<Node>& doomed : std::exchange(m_DoomedNodes, {})) {
      Node* node = doomed.Get();
      if (!node) continue;
      Retire(node->GetAllInChildren<Behaviour>(true));
      for (Node* each : node->Subtree()) each->Expire();
      m_DoomedObjects.push_back(node->Detach());
    }
  }
  // Only marked routines go, and only here, when none is being stepped. They go before the
  // objects, which their coroutines' locals may still refer to.
  m_Routines.remove_if([](const HostedRoutine& hosted) { return !hosted.host; });
  std::exchange(m_DoomedObjects, {}).clear();
}

void Scene::Shutdown() {
  Scene& scene = Current();
  scene.stopping.CallGuarded();
  scene.m_Root->SetActive(false);  // Whatever a last hook creates never wakes.
  scene.FinishDestruction();
  Retire(scene.m_Root->GetAllInChildren<Behaviour>(true));  // Together, so that the last hooks still find each other.
  // Retire has cleared m_Awake, so OnDestroy does not run a second time for those behaviours.
  scene.m_Root->DestroyChildren();
  scene.FinishDestruction();
  ResetGlobals();
}

}  // namespace Tovane
