// Fires each time a moving target passes a threshold on one axis, and lets the callback say how far on the next
// threshold lies: for things laid out ahead of a camera or a runner as it advances.
//
//   trigger.Init(start, {this, &Runway::HeadPosition}, {this, &Runway::OnPassed}, PositionTrigger::DirMode::Y);
//   ...
//   trigger.Update();  // once a frame
#pragma once

#include "platform/base/Callback.h"
#include "platform/base/Math.h"

namespace Tovane {

class PositionTrigger {
 public:
  enum class DirMode { X, Y, Z };

  using TargetPositionGetter = Callback<Vec3()>;
  // Answers the distance to the next threshold, which must be positive.
  using OnTriggerActive = Callback<float()>;

  void Init(Vec3 initPosition, TargetPositionGetter positionGetter, OnTriggerActive onTriggerActive, DirMode mode);
  void AddTriggerOffset(float value);
  bool IsPassTrigger(Vec3 targetPosition) const;

  // A target that jumped over several thresholds fires once for each. A distance that is not positive ends the frame's
  // passes with an error, since the threshold would never get ahead of the target.
  void Update();

  Vec3 TriggerPosition() const { return m_TriggerPosition; }
  DirMode Mode() const { return m_DirMode; }

 private:
  Vec3 m_TriggerPosition;
  DirMode m_DirMode = DirMode::X;
  int INDEX = 0;
  TargetPositionGetter m_PositionGetter;
  OnTriggerActive m_OnTriggerActive;
};

}  // namespace Tovane
