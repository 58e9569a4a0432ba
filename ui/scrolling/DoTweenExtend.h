// Tweens of a scroll view's position, and of a rotation that is not wrapped to one turn.
#pragma once

#include "platform/animation/Tween.h"
#include "platform/widgets/ScrollView.h"

namespace Tovane {

class TransformHandler : public Object {
 public:
  explicit TransformHandler(Node& target) : m_Target(&target) {}

  float degreeValue() const { return m_DegreeValue; }
  void SetDegreeValue(float degrees);

  static Quaternion Degree2Quaternion(float degrees);

 private:
  Ref<Node> m_Target;
  float m_DegreeValue = 0;
};

namespace DoTweenExtend {

Tween DoScrollHorizontal(ScrollView& target, float endValue, float duration);
Tween DoScrollVertical(ScrollView& target, float endValue, float duration);
Tween DoCustomRotate(TransformHandler& target, float endValue, float duration);

}  // namespace DoTweenExtend
}  // namespace Tovane
