// A guide and its steps. Each watches a list of triggers and acts when all of them hold: a guide activates and tracks
// its steps, a step runs its commands. Completions nest (a command may finish its step, and the step its guide, inside
// the call that started it), so every walk here re-reads its list and stops once its owner has stopped.
#pragma once

#include <memory>
#include <optional>

#include "guide/config/GuideContracts.h"

namespace Tovane {

class Guide;

class GuideTriggerHandler : public Object {
 public:
  // False when the handler cannot be tracked: it is to be skipped, or has no trigger.
  bool StartTrack();
  void StopTrack();
  void CheckAllTriggerState();
  void OnTriggerEvent(bool result, ITrigger& trigger);

  bool isTracking() const { return m_IsTracking; }

 protected:
  virtual bool CheckNeedJump() { return false; }
  virtual void OnAllTriggerEvent(bool /*ready*/) {}
  virtual std::vector<std::unique_ptr<ITrigger>> GetTriggerArray() { return {}; }

 private:
  std::optional<std::vector<std::unique_ptr<ITrigger>>> m_Trigger;
  bool m_IsTracking = false;
};

class GuideStep : public GuideTriggerHandler, public std::enable_shared_from_this<GuideStep> {
 public:
  explicit GuideStep(int stepID) : m_GuideStepID(stepID) {}

  int stepID() const { return m_GuideStepID; }
  Guide* guide() const { return m_Guide.lock().get(); }
  void SetGuide(std::weak_ptr<Guide> guide) { m_Guide = std::move(guide); }
  bool isActive() const { return m_IsActive; }

  bool ActiveSelf();
  void Finish();
  void OnCommandFinish();
  std::vector<std::unique_ptr<AbstractGuideCommand>> LoadCommands() const;

 protected:
  void OnAllTriggerEvent(bool ready) override;
  std::vector<std::unique_ptr<ITrigger>> GetTriggerArray() override;

 private:
  int m_GuideStepID;
  std::weak_ptr<Guide> m_Guide;
  std::optional<std::vector<std::unique_ptr<AbstractGuideCommand>>> m_Commands;
  bool m_IsActive = false;
};

class Guide : public GuideTriggerHandler, public std::enable_shared_from_this<Guide> {
 public:
  explicit Guide(int guideID) : m_GuideId(guideID) {}

  int guideID() const { return m_GuideId; }
  bool isActive() const { return m_IsActive; }
  bool isFinished() const { return m_IsFinished; }
  void MarkFinished() { m_IsFinished = true; }
  int lastFinishStepID() const { return m_LastFinishStepID; }
  const std::optional<std::vector<std::shared_ptr<GuideStep>>>& steps() const { return m_GuideSteps; }

  bool ActiveSelf();
  void TrackNextStep();
  void OnStepFinish(GuideStep& step, bool forceFinishAllSteps);
  void ClearSelf();
  void AddStep(std::shared_ptr<GuideStep> step);
  bool IsStepFinish(int stepID) const { return m_LastFinishStepID >= stepID; }

 protected:
  bool CheckNeedJump() override;
  void OnAllTriggerEvent(bool ready) override;
  std::vector<std::unique_ptr<ITrigger>> GetTriggerArray() override;

 private:
  int m_GuideId;
  std::optional<std::vector<std::shared_ptr<GuideStep>>> m_GuideSteps;
  bool m_IsActive = false;
  bool m_IsFinished = false;
  int m_LastFinishStepID = 0;
};

}  // namespace Tovane
