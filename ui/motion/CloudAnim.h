// A cloud that drifts across an area on a gentle wave, and comes back in from the other side on a new path.
#pragma once

#include "platform/scene/Node.h"

namespace Tovane {

class CloudAnim : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_Rect, m_SpeedX, m_R); }
  void OnWake() override;
  void OnFrame() override;

  float Speed() const { return m_CurrentSpeed; }

 private:
  void NewPath(bool place);

  Rect m_Rect;  // In the parent's units.
  float m_SpeedX = 10, m_R = 5;
  float m_BaseY = 0, m_CurrentSpeed = 0;
  Vec3 m_OriPosition;
};

}  // namespace Tovane
