// Endless decorative motions that a template attaches to a node: a slide, a pulse or punch, a bob with a rocking, and
// a rise.
#pragma once

#include "platform/animation/Tween.h"
#include "platform/base/Enum.h"
#include "platform/scene/Node.h"

namespace Tovane {

// Jumps to -endDeltaValue on x and slides to +endDeltaValue, again and again, while enabled.
class MoveAnim : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(duration, delay, endDeltaValue); }
  void OnEnable() override;
  void OnDisable() override { m_Seq.Kill(); }

  float duration = 1;
  float delay = 0.1f;
  float endDeltaValue = 15;

 private:
  Tween m_Seq;
};

NAMED_ENUM(SeqAnimType, Rotate, Scale);

// A gentle pulse, or a punch of the rotation, while enabled.
class SeqAnim : public Behaviour {
 public:
  using AnimType = SeqAnimType;

  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_Type); }
  void OnEnable() override;
  void OnDisable() override { m_Seq.Kill(); }

 private:
  AnimType m_Type = AnimType::Rotate;
  Tween m_Seq;
};

// Bobs up and down while it rocks from side to side. Only Kill stops it.
class SequenceAnim : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_TrsPlay, m_Duration, m_Angle); }
  void OnEnable() override;

  void Kill();

 private:
  Ref<Node> m_TrsPlay;
  float m_Duration = 0.3f;
  float m_Angle = 0;
  Tween m_Sequene, m_Sequene2;
};

// Rises by a random height over a random time, for ever.
class AnimMoveUp : public Behaviour {
 public:
  void OnFirstFrame() override;

  // One rise after the other, each with new random values.
  void PlayAnim();

 private:
  Tween Rise();
};

}  // namespace Tovane
