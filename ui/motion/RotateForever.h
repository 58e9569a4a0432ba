// Endless turns: one that starts whenever its node is enabled, and one that starts and ends when it is told.
#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/Node.h"

namespace Tovane {

class RotateForever : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_object, m_Duration, clockwise, y_Axis); }
  // Each enable replaces the turn started before, so a node shown again does not turn twice as fast.
  void OnEnable() override;

  bool clockwise = true;
  bool y_Axis = false;

 private:
  Ref<Node> m_object;
  float m_Duration = 5;  // A turn.
  Tween m_Turning;
};

class RotateSelf : public Behaviour {
 public:
  void StartRotate();
  // Stops every tween of the node where it stands.
  void EndRotate();

 private:
  static constexpr float kTurn = 0.5f;
  Tween m_Anim;
};

}  // namespace Tovane
