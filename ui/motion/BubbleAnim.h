// Pops and wobbles of a node's scale, and one running tween for each object and kind of effect.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/animation/Tween.h"
#include "platform/scene/Node.h"

namespace Tovane {

namespace BubbleAnim {

// A number that a tween and a wrap share.
class SCValue {
 public:
  float value() const { return m_Value; }
  void SetValue(float value) { m_Value = value; }

 private:
  float m_Value = 0;
};

// Squashes its node by the phase and amplitude it shares with the wobble's tweens; the wobble dies out as the schedule
// runs from 0 to 1.
class SCScaleWrap {
 public:
  SCScaleWrap(Node& transform, std::shared_ptr<SCValue> phase, std::shared_ptr<SCValue> amplitude);

  float schedule() const { return m_Schedule; }
  void SetSchedule(float schedule);

 private:
  Ref<Node> m_Transfrom;
  Vec3 m_DefaultScale;
  std::shared_ptr<SCValue> m_T, m_R;
  float m_Schedule = 0;
};

// Up by a fifth and back.
Tween PlayPopAction(Node& transform, float duration);

// Squash and stretch through `circle` half turns, dying out over `duration`.
Tween PlayBubbleAction(Node& transform, float duration, float circle, int loop);
Tween PlayBubbleAction2(Node& transform, float duration, float delay, int loop);
Tween PlayBreathEffect(Node& transform, float duration, int loop);

// Keeps one tween for each object and name: the one before is completed, or stopped where it stands.
void playTweenToTarget(const Object& obj, const Tween& tween, const std::string& name, bool complate);

}  // namespace BubbleAnim
}  // namespace Tovane
