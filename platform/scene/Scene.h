// The one scene: the top of the node tree, and the frame that drives it.
#pragma once

#include <list>
#include <optional>

#include "platform/base/Global.h"
#include "platform/base/Signal.h"
#include "platform/scene/Node.h"

namespace Tovane {

class Scene {
 public:
  static Scene& Current() { return Global<Scene>(); }

  Scene();

  // The parent of the top nodes. It has no name and never counts as anyone's Parent().
  Node& Root() { return *m_Root; }

  // Hosts routines that belong to no node; it lasts as long as the run.
  Behaviour& Host() { return *m_Host; }

  // The first active node of that name, and the first T on an active node.
  Node* Find(std::string_view name);
  template <class T>
  T* FindBehaviour() {
    return Root().GetInChildren<T>();
  }

  // One frame, in this order: the clock, frameBegins, first-frame hooks, frame hooks, routines, animate, late-frame
  // hooks, destruction, layOut. Drawing is up to the backend, afterwards. Of the real seconds, `idleSeconds` were slept
  // through by choice, and pass in game time in full however long they were.
  void RunFrame(double realSeconds, double idleSeconds = 0);

  // --- Pacing ---
  // Whatever moves on its own asks, every frame anew, for the next frame that it needs: a window sleeps until the
  // earliest, or until input, and a stepped backend steps regardless. A change that no paced animation made (an answer
  // to input, a frame hook at work) asks for the next frame at full pace by itself.
  enum class Pace { Full, Decoration };  // A looping decoration may be shown at half the frame rate.
  void WantFrame(Pace pace = Pace::Full);
  void WantFrameAt(double realTime);
  // Game seconds pass with the time scale, and not at all while it is 0.
  void WantFrameAfter(double seconds, bool realSeconds);

  // Seconds from the start of this frame until the next is wanted, given the length of a frame at full pace; none when
  // nothing is due.
  std::optional<double> NextFrameIn(double fullFrameSeconds) const;

  // May be called from any thread: brings the next frame forward, as when work on another thread is done.
  static void Wake();
  static void SetWaker(void (*waker)());

  // Ends the object's life now and frees it at the end of the frame, so that it may give itself up inside its own call.
  void DeleteLater(std::shared_ptr<Object> object);

  // The application's notices, to every active behaviour.
  void NotifyPause(bool paused);
  void NotifyFocus(bool focused);
  void NotifyQuit();

  // Ends the run: `stopping`, then every node is destroyed, then every global is reset, the scene among them.
  static void Shutdown();

  // Where the platform's own systems join the frame.
  Signal<> frameBegins;  // Input, web replies and messages from outside arrive.
  Signal<> animate;
  Signal<> layOut;

  // A stepped backend sends this before each frame. Listeners block until their work outside the main thread is done,
  // which makes a run repeat exactly.
  Signal<> settle;

  // Listeners stop their threads.
  Signal<> stopping;

 private:
  friend class Behaviour;
  friend class Node;

  struct HostedRoutine {
    RoutineId id;
    const Behaviour* host;  // None once it has ended or was stopped.
    Routine routine;
  };

  void CallScheduled(void (Behaviour::*hook)());
  void CallFirstFrames();
  template <class Notice>
  void Notify(Notice notice);

  RoutineId StartRoutine(const Behaviour& host, Routine routine);
  void StopRoutines(const Behaviour& host, std::optional<RoutineId> only);
  void StepRoutines();
  static void Step(HostedRoutine& hosted);

  void FinishDestruction();
  static void Retire(const std::vector<Behaviour*>& behaviours);

  std::unique_ptr<Node> m_Root;
  Behaviour* m_Host;
  std::vector<Ref<Behaviour>> m_Scheduled;  // Those with frame hooks, in the order they were enabled.
  std::list<HostedRoutine> m_Routines;
  int m_LastRoutineId = 0;
  std::vector<Ref<Node>> m_DoomedNodes;
  std::vector<Ref<Behaviour>> m_DoomedBehaviours;
  std::vector<std::shared_ptr<Object>> m_DoomedObjects;

  // What the frame's work asked for.
  bool m_WantsFull = false, m_WantsDecoration = false;
  double m_DueAt = 0;  // Real time; infinity for never.
};

}  // namespace Tovane
