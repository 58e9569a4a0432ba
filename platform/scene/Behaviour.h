// What a node does. The scene calls a behaviour's hooks, and logs and survives whatever escapes one.
#pragma once

#include <memory>

#include "platform/base/Callback.h"
#include "platform/data/Fields.h"
#include "platform/scene/Changes.h"
#include "platform/scene/Routine.h"

namespace Tovane {

class Drawable;
class Node;

// Names a running routine or delay.
enum class RoutineId { None };

class Behaviour : public Object {
 public:
  Behaviour() = default;
  Behaviour(const Behaviour&) = delete;

  // The fields that a template sets and a copy takes over. Call the base class's first.
  virtual void Describe(Fields&) {}

  // Once, inside the call that adds the behaviour to an active node or first activates its node.
  virtual void OnWake() {}
  virtual void OnEnable() {}
  // Once, at the start of the frame after the one in which it was first enabled.
  virtual void OnFirstFrame() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  // At the end of the frame in which it was destroyed, if it ever woke. References into its tree still hold.
  virtual void OnDestroy() {}

  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}

  Node& GetNode() const { return *m_Node; }

  // Spares the recorder a cast for each behaviour of each frame.
  virtual Drawable* AsDrawable() { return nullptr; }

  bool Enabled() const { return m_Enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return m_Running; }

  // Takes this behaviour off its node; see Node::Destroy.
  void Destroy();
  bool IsDestroyed() const;

  // Runs the routine up to its first wait. It goes on after the frame hooks of each frame, until the node is
  // deactivated or the behaviour destroyed. An inactive node starts nothing.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  // Routines of one wait: the action never runs before the next frame.
  RoutineId AfterGameSeconds(float seconds, Action action);
  RoutineId AfterRealSeconds(float seconds, Action action);

  // How Node::Add and the class registry make behaviours: it notes what the scene cannot find out later.
  template <class T>
  static std::unique_ptr<Behaviour> Make() {
    using Inherited = void (Behaviour::*)();
    constexpr bool kIsPassive = requires {
      requires std::same_as<decltype(&T::OnFirstFrame), Inherited>;
      requires std::same_as<decltype(&T::OnFrame), Inherited>;
      requires std::same_as<decltype(&T::OnLateFrame), Inherited>;
    };
    std::unique_ptr<Behaviour> behaviour = std::make_unique<T>();
    behaviour->m_MakeAnother = &Make<T>;
    behaviour->m_WantsFrames = !kIsPassive;
    return behaviour;
  }

 private:
  friend class Node;
  friend class Scene;
  friend void Changes::Note(const Behaviour&);

  // Brings the hooks in line with the flags: wakes, enables or disables, as needed.
  void Refresh();

  Node* m_Node = nullptr;
  std::unique_ptr<Behaviour> (*m_MakeAnother)() = nullptr;
  bool m_WantsFrames = false;
  bool m_Enabled = true;
  bool m_Awake = false;
  bool m_Running = false;
  bool m_HadFirstFrame = false;
  bool m_Scheduled = false;
  bool m_HostsRoutines = false;
  bool m_Doomed = false;
};

}  // namespace Tovane
