/*
 * Builds number tweens that start at the target's current value and pass each step to one of its
 * setters.
 */
#include "ui/scrolling/DoTweenExtend.h"

namespace Tovane {

void TransformHandler::SetDegreeValue(float degrees) {
  // Stored apart from the node because its rotation cannot tell 370 degrees from 10;
  // DoCustomRotate starts from this value.
  m_DegreeValue = degrees;
  if (m_Target) m_Target->SetLocalAngles({0, 0, degrees});
}

Quaternion TransformHandler::Degree2Quaternion(float degrees) {
  // A quaternion holds half the angle: 180 degrees about z gives (0, 0, 1, 0).
  const Vec2 half = UnitVector(degrees / 2);
  return {0, 0, half.y, half.x};
}

namespace DoTweenExtend {

Tween DoScrollHorizontal(ScrollView& target, float endValue, float duration) {
  return Tweens::Number(target, target.HorizontalPosition(), endValue, duration,
                        std::bind_front(&ScrollView::SetHorizontalPosition, &target));
}

Tween DoScrollVertical(ScrollView& target, float endValue, float duration) {
  return Tweens::Number(target, target.VerticalPosition(), endValue, duration,
                        std::bind_front(&ScrollView::SetVerticalPosition, &target));
}

Tween DoCustomRotate(TransformHandler& target, float endValue, float duration) {
  return Tweens::Number(target, target.degreeValue(), endValue, duration,
                        std::bind_front(&TransformHandler::SetDegreeValue, &target));
}

}  // namespace DoTweenExtend
}  // namespace Tovane
