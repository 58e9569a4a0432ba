// The base of behaviours that play a tween they build themselves, and one that moves its node from a start to an end.
#pragma once

#include "platform/animation/Tween.h"
#include "platform/scene/Node.h"

namespace Tovane {

class TweenBehaviour : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_AutoPlayOnStart, m_IsLoop); }
  void OnFirstFrame() override;

  virtual void StartAnim(float /*delayTime*/) {}
  virtual void StopAnim() {}

 protected:
  bool m_AutoPlayOnStart = false;
  bool m_IsLoop = false;
};

class PositionTweenBehaviour : public TweenBehaviour {
 public:
  void Describe(Fields& fields) override;
  void OnWake() override { Init(); }

  // After `delayTime` when it is above 0, else after the template's delay.
  void StartAnim(float delayTime) override;
  void StopAnim() override { std::exchange(m_Tweener, {}).Kill(); }

  Vec3 startPos() const { return m_StartPos; }
  void SetStartPos(Vec3 position) { m_StartPos = position; }
  Vec3 endPos() const { return m_EndPosition; }
  void SetEndPos(Vec3 position) { m_EndPosition = position; }

 private:
  void Init();
  Vec3 Where() const { return m_IsLocalPosition ? GetNode().LocalPosition() : GetNode().Position(); }

  float m_DelayTime = 0;
  bool m_IsLocalPosition = true, m_AutoSyncStartPosition = false, m_AdjustStartPosition = true;
  Vec3 m_StartPos, m_EndPosition;
  float m_Duration = 0.6f;
  Ease m_EaseMode = Ease::OutElastic;
  float m_V0 = 0.1f, m_V1 = 0.3f;  // The ease's amplitude and period.
  Tween m_Tweener;
  bool m_HasInit = false;
};

}  // namespace Tovane
