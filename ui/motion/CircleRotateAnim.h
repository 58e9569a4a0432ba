// A swing that dies down: touched, or told to, the target rocks about its own axis with a shrinking amplitude.
#pragma once

#include "core/log/ERunner.h"
#include "platform/scene/Node.h"
#include "platform/widgets/Pointer.h"

namespace Tovane {

class CircleRotateAnim : public Behaviour, public PointerHandler {
 public:
  Action OnFinish;

  void Describe(Fields& fields) override;
  void OnEnable() override;
  void OnPointerDown(const PointerEvent&) override { StartAction(); }

  // Starts again from no tilt, also during a swing.
  void StartAction();

  float Tilt() const { return m_PreRotateAngle; }
  bool IsSwinging() const { return m_Swinging != RoutineId::None; }

 private:
  Routine Swing();
  Node& Target() const { return m_Target ? *m_Target : GetNode(); }

  float m_MaxOffsetAngle = 45;  // Degrees.
  float m_DecalFactor = 10;     // Degrees a second that the amplitude loses.
  float m_RotateSpeed = 10;     // Degrees of phase a second.
  bool m_RandomDecalFactor = false;
  Ref<Node> m_Target;
  float m_CurrentAngle = 0, m_AnimDuration = 0, m_PreRotateAngle = 0;
  float m_CurrentMaxOffsetAngle = 0, m_CurrentDecalFactor = 0;
  RoutineId m_Swinging = RoutineId::None;
};

}  // namespace Tovane
