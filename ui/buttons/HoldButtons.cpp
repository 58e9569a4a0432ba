/*
 * Two kinds of held button. The first counts game time frame by frame from pointer down, fills its
 * gauge, and fires once when the required time is passed; release, disabling or loss of
 * interactability drops the count and restores the scale. The second runs a routine that repeats
 * an action at shrinking intervals until release.
 */
#include "ui/buttons/HoldButtons.h"

#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

namespace Tovane {

void PressAndHoldButton::Describe(Fields& fields) {
  FIELDS(interactable, m_RequireHoldTime, m_PressScale, m_SprDisable);
  OPTIONAL_FIELDS(m_ImgTarget, m_ImgFill);
}

void PressAndHoldButton::OnWake() {
  m_ScaleOrigin = GetNode().LocalScale();
  m_LastInterState = interactable;
  if (!m_ImgTarget) m_ImgTarget = GetNode().Get<Image>();
  if (m_ImgTarget) m_SprOrigin = m_ImgTarget->GetSprite();
}

void PressAndHoldButton::OnFrame() {
  // The flag is a public field with no setter, so a change is noticed here by comparing it with
  // last frame's value.
  if (std::exchange(m_LastInterState, interactable) != interactable) {
    if (!interactable) LetGo();
    if (m_ImgTarget && m_SprDisable) m_ImgTarget->SetSprite(interactable ? m_SprOrigin : m_SprDisable);
  }
  if (!m_PointDownTimer) return;
  Scene::Current().WantFrame();  // A finger held still sends nothing, and the time must still be counted.
  SetHeldSeconds(*m_PointDownTimer + Clock::GameDelta());
  if (*m_PointDownTimer <= m_RequireHoldTime) return;
  // Cleared before the listeners run, so one press fires once; the pressed scale stays until
  // release.
  SetHeldSeconds({});
  onHoldEnough(GetNode());
}

void PressAndHoldButton::SetHeldSeconds(std::optional<float> seconds) {
  m_PointDownTimer = seconds;
  if (m_ImgFill) m_ImgFill->SetFillAmount(m_RequireHoldTime > 0 ? seconds.value_or(0) / m_RequireHoldTime : 0);
}

void PressAndHoldButton::LetGo() {
  SetHeldSeconds({});
  GetNode().SetLocalScale(m_ScaleOrigin);
}

void PressAndHoldButton::OnPointerDown(const PointerEvent&) {
  if (!interactable) return;
  SetHeldSeconds(0);
  GetNode().SetLocalScale(m_ScaleOrigin * m_PressScale);
}

void PressAndHoldButton::OnPointerUp(const PointerEvent&) {
  // Runs even when not interactable, so a button switched off mid-press still recovers its scale.
  LetGo();
  if (interactable) onPointerUp();
}

void PressAndHoldButton::OnPointerClick(const PointerEvent&) {
  if (interactable) onClick(GetNode());
}

void ButtonClickStay::OnPointerDown(const PointerEvent&) {
  StopAllRoutines();
  StartRoutine(Repeat());
}

Routine ButtonClickStay::Repeat() {
  constexpr float kSpeedUp = 0.25f, kShortestInterval = 0.1f;
  while (GetNode().Require<Button>().TakesTaps()) {
    // Shortened before the wait: from 0.95 the waits are 0.70, 0.45, 0.20, then 0.10 from there
    // on.
    interval = std::max(interval - kSpeedUp, kShortestInterval);
    clickAction();
    co_await WaitGameSeconds(interval);
  }
}

void ButtonClickStay::StopRepeating() {
  StopAllRoutines();
  interval = kFirstInterval;
}

}  // namespace Tovane
