/*
 * Starts a node's move from its start position to its end, by itself on the first frame or on
 * request, with one tween at a time.
 */
#include "ui/motion/TweenBehaviour.h"

namespace Tovane {

void TweenBehaviour::OnFirstFrame() {
  if (m_AutoPlayOnStart) StartAnim(0);
}

void PositionTweenBehaviour::Describe(Fields& fields) {
  TweenBehaviour::Describe(fields);
  OPTIONAL_FIELDS(m_DelayTime, m_IsLocalPosition, m_AutoSyncStartPosition, m_AdjustStartPosition, m_StartPos,
                  m_EndPosition, m_Duration, m_EaseMode, m_V0, m_V1);
}

void PositionTweenBehaviour::Init() {
  // Runs once, from OnWake or an earlier StartAnim, so a start position set later is not
  // overwritten by the node's own.
  if (std::exchange(m_HasInit, true)) return;
  if (m_AutoSyncStartPosition) m_StartPos = Where();
}

void PositionTweenBehaviour::StartAnim(float delayTime) {
  Init();
  Node& node = GetNode();
  // The node jumps to its start at once, before the delay runs.
  if (m_AdjustStartPosition) m_IsLocalPosition ? node.SetLocalPosition(m_StartPos) : node.SetPosition(m_StartPos);
  m_Tweener.Kill();
  m_Tweener = m_IsLocalPosition ? Tweens::MoveLocal(node, m_EndPosition, m_Duration).SetEase(m_EaseMode, m_V0, m_V1)
                                : Tweens::Move(node, m_EndPosition, m_Duration).SetEase(m_EaseMode);
  // With a template delay of 2, StartAnim(0.5f) waits 0.5 s and StartAnim(0) waits 2 s.
  const float delay = delayTime > 0 ? delayTime : std::max(m_DelayTime, 0.0f);
  m_Tweener.SetDelay(delay).OnComplete({this, [this] { m_Tweener = {}; }});
}

}  // namespace Tovane
