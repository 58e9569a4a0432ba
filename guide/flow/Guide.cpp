/*
 * Runs a guide from its triggers to its last step. Once all of a guide's triggers are ready it
 * makes its unfinished steps and tracks them together; a step whose own triggers are ready starts
 * its commands. A command that is done reports through its step to the guide, which records the
 * progress and then either tracks the steps again or clears itself and tells GuideMgr. All of this
 * can happen inside one call, so flags are changed before calls go out and objects are held alive
 * across them.
 */
#include "guide/flow/Guide.h"

#include "core/events/EventSystem.h"
#include "core/log/Log.h"
#include "guide/config/GuideFactories.h"
#include "guide/flow/GuideMgr.h"
#include "guide/tables/TDGuideStepTable.h"
#include "guide/tables/TDGuideTable.h"
#include "sdk/analytics/DataAnalysisMgr.h"

namespace Tovane {

// --- Tracking ---

bool GuideTriggerHandler::StartTrack() {
  // A handler that is already tracked skips the set-up and just has its triggers checked again;
  // Guide::TrackNextStep relies on this.
  if (!m_IsTracking) {
    if (CheckNeedJump()) return false;
    if (!m_Trigger) {
      std::vector<std::unique_ptr<ITrigger>> triggers = GetTriggerArray();
      // False makes GuideMgr store a guide as finished, so a guide whose trigger cell yields
      // nothing is skipped for good.
      if (triggers.empty()) return false;
      m_Trigger = std::move(triggers);
    }
    // Set before the triggers start, since OnTriggerEvent ignores news while the handler is not
    // tracking.
    m_IsTracking = true;
    // A trigger may answer inside its own Start and so finish this handler: the later ones then stay unstarted.
    for (size_t at = 0; m_IsTracking && at < m_Trigger->size(); ++at) {
      (*m_Trigger)[at]->Start({this, &GuideTriggerHandler::OnTriggerEvent});
    }
    // Stopped from inside a trigger's Start: the handler did run, so this is true and not the
    // false that means it is to be skipped.
    if (!m_IsTracking) return true;
  }
  CheckAllTriggerState();
  return true;
}

// The trigger objects are kept, and a later StartTrack starts the same ones again. Tracking is set
// only once the list exists, so it can be read here without a check.
void GuideTriggerHandler::StopTrack() {
  if (!m_IsTracking) return;
  m_IsTracking = false;
  for (const auto& trigger : *m_Trigger) trigger->Stop();
}

// One trigger that is not ready is enough to report false. An empty list reports nothing, as it
// would otherwise count as ready.
void GuideTriggerHandler::CheckAllTriggerState() {
  if (!m_Trigger || m_Trigger->empty()) return;
  for (const auto& trigger : *m_Trigger) {
    if (!trigger->isReady()) return OnAllTriggerEvent(false);
  }
  OnAllTriggerEvent(true);
}

// The reported readiness is not used: the whole list is asked again, since one ready trigger says
// nothing of the others.
void GuideTriggerHandler::OnTriggerEvent(bool /*result*/, ITrigger& /*trigger*/) {
  if (m_IsTracking) CheckAllTriggerState();
}

// --- Steps ---

std::vector<std::unique_ptr<ITrigger>> GuideStep::GetTriggerArray() {
  const TDGuideStep* row = TDGuideStepTable::GetData(m_GuideStepID);
  return row ? GuideConfig::ParseTriggers(row->trigger, row->commonParam) : decltype(GetTriggerArray()){};
}

std::vector<std::unique_ptr<AbstractGuideCommand>> GuideStep::LoadCommands() const {
  const TDGuideStep* row = TDGuideStepTable::GetData(m_GuideStepID);
  return row ? GuideConfig::ParseCommands(row->command, row->commonParam) : decltype(LoadCommands()){};
}

void GuideStep::OnAllTriggerEvent(bool ready) {
  if (ready && !m_IsActive) {
    const TDGuideStep* row = TDGuideStepTable::GetData(m_GuideStepID);
    const Guide* owner = guide();
    // With a requireStepId of 12 the step waits while the last finished step is 11 and may run
    // from 12 on. Nothing is remembered here; the next check of its triggers asks again.
    if (row && row->requireStepId > 0 && owner && owner->lastFinishStepID() < row->requireStepId) return;
    ActiveSelf();
  } else if (!ready && m_IsActive) {
    m_IsActive = false;
    // Tracking goes on, so the step can start again when its triggers return. The loop ends if
    // finishing a command has already made it active.
    for (size_t at = 0; !m_IsActive && at < m_Commands->size(); ++at) (*m_Commands)[at]->Finish(true);
  }
}

bool GuideStep::ActiveSelf() {
  if (m_IsActive) return true;
  if (!m_Commands) {
    std::vector<std::unique_ptr<AbstractGuideCommand>> commands = LoadCommands();
    // Nothing is stored in this case, so the next activation reads the cell again. Otherwise the
    // commands are kept and reused.
    if (commands.empty()) return false;
    m_Commands = std::move(commands);
  }
  Log::i("#GuideStep Start:{0}", m_GuideStepID);
  DataAnalysisMgr::S().CustomEvent("Guide", Format("Start_{0}", m_GuideStepID));
  m_IsActive = true;
  // A command may finish the step inside its own start; the ones after it then stay unstarted.
  const auto keepAlive = weak_from_this().lock();
  for (size_t at = 0; m_IsActive && at < m_Commands->size(); ++at) {
    AbstractGuideCommand& command = *(*m_Commands)[at];
    // Must come before Start, because a command may call FinishStep inside it.
    command.SetGuideStep(this);
    command.Start();
  }
  return true;
}

// Tracking stops first, so that trigger news caused by the commands' clean-up cannot start the
// step again. It stops for an inactive step as well.
void GuideStep::Finish() {
  StopTrack();
  if (!m_IsActive) return;
  m_IsActive = false;
  for (const auto& command : *m_Commands) command->Finish(false);
  DataAnalysisMgr::S().CustomEvent("Guide", Format("Finish_{0}", m_GuideStepID));
  Log::i("#GuideStep Finish:{0}", m_GuideStepID);
}

// Finishing the step may clear it and its guide: both stay alive until this returns.
void GuideStep::OnCommandFinish() {
  const std::shared_ptr<Guide> owner = m_Guide.lock();
  // Late reports, from a step without a guide or after the guide has finished, are dropped.
  if (!owner || owner->isFinished()) return;
  const auto keepAlive = weak_from_this().lock();
  owner->OnStepFinish(*this, false);
}

// --- Guides ---

std::vector<std::unique_ptr<ITrigger>> Guide::GetTriggerArray() {
  const TDGuide* row = TDGuideTable::GetData(m_GuideId);
  return row ? GuideConfig::ParseTriggers(row->trigger, row->commonParam) : decltype(GetTriggerArray()){};
}

// Jump triggers are made for this one question and never started.
bool Guide::CheckNeedJump() {
  const TDGuide* row = TDGuideTable::GetData(m_GuideId);
  // A guide without a row counts as one to skip.
  if (!row) return true;
  if (!row->jumpTrigger || row->jumpTrigger->empty()) return false;
  const auto triggers = GuideConfig::ParseTriggers(row->jumpTrigger, row->commonParam);
  // all_of is true for an empty list, so without the first test a jump cell that yields no trigger
  // would skip the guide.
  return !triggers.empty() && std::ranges::all_of(triggers, [](const auto& trigger) { return trigger->isReady(); });
}

// A guide that loses its triggers once active keeps running.
void Guide::OnAllTriggerEvent(bool ready) {
  if (ready && !m_IsActive) ActiveSelf();
}

void Guide::AddStep(std::shared_ptr<GuideStep> step) {
  // The guide must be owned by a shared_ptr; otherwise the step gets an empty link and its
  // completion goes nowhere.
  step->SetGuide(weak_from_this());
  if (!m_GuideSteps) m_GuideSteps.emplace();
  m_GuideSteps->push_back(std::move(step));
}

bool Guide::ActiveSelf() {
  if (m_IsActive) return true;
  m_IsActive = true;
  if (!m_GuideSteps) {
    m_LastFinishStepID = GuideMgr::GetGuideLastStep(m_GuideId);
    for (const TDGuideStep* row : TDGuideStepTable::GetDataAsGuideID(m_GuideId)) {
      // With a last finished step of 103, steps are made from 104 on.
      if (row->id > m_LastFinishStepID) AddStep(std::make_shared<GuideStep>(row->id));
    }
  }
  if (!m_GuideSteps) return false;
  Log::i("#Guide Start:{0}", m_GuideId);
  EventSystem::S().Send(EngineEventID::OnGuideIdChange, {m_GuideId});
  TrackNextStep();
  return true;
}

// Every unfinished step is tracked at once; their triggers and required steps order them. Tracking a step again
// re-runs its check, which is how a step that waits for another gets its chance.
void Guide::TrackNextStep() {
  const auto keepAlive = weak_from_this().lock();
  // A step may finish the guide inside StartTrack, and ClearSelf then resets the list; the test is
  // repeated on each round for that reason.
  for (size_t at = 0; m_GuideSteps && at < m_GuideSteps->size(); ++at) {
    const std::shared_ptr<GuideStep> step = (*m_GuideSteps)[at];
    if (step->stepID() > m_LastFinishStepID) {
      step->StartTrack();
    } else {
      // Finishing step 5 also closes steps 3 and 4 if they are still open, as they are no longer
      // above the last finished id.
      step->Finish();
    }
  }
}

void Guide::OnStepFinish(GuideStep& step, bool forceFinishAllSteps) {
  if (m_IsFinished) return;
  const auto keepAlive = weak_from_this().lock();
  // The last finished id only grows here, so a step that reports twice is stored once.
  if (step.stepID() > m_LastFinishStepID) {
    m_LastFinishStepID = step.stepID();
    GuideMgr::S().FinishStep(step);
  }
  const TDGuideStep* last = TDGuideStepTable::GetGuideLastStep(m_GuideId);
  // Reaching the table's last step ends the guide, even if earlier steps were never run.
  if (forceFinishAllSteps || !last || last->id == m_LastFinishStepID) {
    // The steps and their commands are closed before FinishGuide, which may start the guides that
    // waited for this one.
    ClearSelf();
    GuideMgr::S().FinishGuide(*this);
    Log::i("#Guide Finish:{0}", m_GuideId);
  } else {
    TrackNextStep();
  }
}

void Guide::ClearSelf() {
  StopTrack();
  if (!m_IsActive) return;
  m_IsActive = false;
  // A copy of the list keeps the steps alive and the loop valid should a nested call reset the
  // member.
  const auto steps = m_GuideSteps.value_or(std::vector<std::shared_ptr<GuideStep>>{});
  for (const auto& step : steps) step->Finish();
  m_GuideSteps.reset();
}

}  // namespace Tovane
