// The three kinds of pluggable object a guide is made of: commands (what a running step does), triggers (when a guide
// or a step starts, or a guide is skipped) and node finders (runtime parameters that locate a node).
#pragma once

#include "guide/config/GuideArgs.h"
#include "platform/base/Callback.h"

namespace Tovane {

class Node;
class GuideStep;
class ITrigger;

// Called with the trigger's readiness whenever it has news.
using TriggerListener = Callback<void(bool ready, ITrigger& trigger)>;

class ITrigger {
 public:
  virtual ~ITrigger() = default;
  virtual bool isReady() const = 0;
  virtual void SetParam(const GuideArgs& param) = 0;
  virtual void Start(TriggerListener listener) = 0;
  virtual void Stop() = 0;
};

// Locates a node of the interface. No finder here looks at `search`.
class IUINodeFinder : public IRuntimeParam {
 public:
  virtual Node* FindNode(bool search) = 0;
};

// A command runs while its step is active; it may be started and finished many times, as the step's triggers come and
// go. A command finishes its step by calling FinishStep once its own condition is met.
class AbstractGuideCommand : public Object {
 public:
  ~AbstractGuideCommand() override = default;

  GuideStep* guideStep() const { return m_GuideStep; }
  void SetGuideStep(GuideStep* step) { m_GuideStep = step; }
  bool isRunning() const { return m_IsRunning; }

  virtual void SetParam(const GuideArgs& /*pv*/) {}

  void Start();
  // forceClean: the step lost its triggers, rather than finished.
  void Finish(bool forceClean);
  void FinishStep();

 protected:
  virtual void OnStart() {}
  virtual void OnFinish(bool /*forceClean*/) {}

 private:
  GuideStep* m_GuideStep = nullptr;
  bool m_IsRunning = false;
};

}  // namespace Tovane
