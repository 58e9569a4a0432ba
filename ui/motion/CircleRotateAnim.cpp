#include "ui/motion/CircleRotateAnim.h"

#include "core/numbers/RandomHelper.h"
#include "platform/time/Clock.h"

namespace Tovane {

void CircleRotateAnim::Describe(Fields& fields) {
  OPTIONAL_FIELDS(m_MaxOffsetAngle, m_DecalFactor, m_RotateSpeed, m_RandomDecalFactor, m_Target);
}

void CircleRotateAnim::OnEnable() {
  m_Swinging = RoutineId::None;  // A disabled node's routines have ended.
  m_PreRotateAngle = 0;
  Target().SetLocalAngles({});
}

void CircleRotateAnim::StartAction() {
  constexpr int kDecayRange = 5, kAmplitudeRange = 10;
  constexpr float kLeastDecay = 2, kLeastAmplitude = 5;
  m_CurrentDecalFactor = m_DecalFactor;
  m_CurrentMaxOffsetAngle = m_MaxOffsetAngle;
  if (m_RandomDecalFactor) {
    m_CurrentDecalFactor = std::max(m_DecalFactor + RandomHelper::Range(-kDecayRange, kDecayRange), kLeastDecay);
    m_CurrentMaxOffsetAngle =
        std::max(m_MaxOffsetAngle + RandomHelper::Range(-kAmplitudeRange, kAmplitudeRange), kLeastAmplitude);
  }
  StopRoutine(m_Swinging);
  m_CurrentAngle = m_AnimDuration = 0;
  m_Swinging = StartRoutine(Swing());
}

// The target's tilt follows the phase's sine under an amplitude that falls with the time; each frame turns it by the
// difference from the last.
Routine CircleRotateAnim::Swing() {
  while (true) {
    const float amplitude = m_CurrentMaxOffsetAngle - m_AnimDuration * m_CurrentDecalFactor;
    if (amplitude <= 0) break;
    const float angle = amplitude * std::sin(m_CurrentAngle * kRadiansPerDegree);
    m_CurrentAngle += m_RotateSpeed * Clock::GameDelta();
    m_AnimDuration += Clock::GameDelta();
    Target().SetLocalRotation(Target().LocalRotation() + angle - m_PreRotateAngle);
    m_PreRotateAngle = angle;
    co_await NextFrame();
  }
  m_Swinging = RoutineId::None;
  OnFinish();
}

}  // namespace Tovane
