/*
 * Starts looping motions of a node: a sideways sweep, a swell or punch, a bob with a swing, and a
 * rise to a random height. The OnEnable methods keep their sequences in members and kill them
 * before building new ones, so enabling a node again does not stack loops.
 */
#include "ui/motion/MoveAnim.h"

#include "core/numbers/RandomHelper.h"
#include "ui/motion/Anim.h"

namespace Tovane {

void MoveAnim::OnEnable() {
  m_Seq.Kill();
  Node& node = GetNode();
  Vec3 start = node.LocalPosition();
  // An endDeltaValue of 100 sweeps from x = -100 to 100, wherever the node stood; y and z are
  // kept.
  start.x = -endDeltaValue;
  node.SetLocalPosition(start);
  m_Seq =
      Tweens::Sequence(node).AppendInterval(delay).Append(Tweens::MoveLocalX(node, endDeltaValue, duration)).Forever();
}

void SeqAnim::OnEnable() {
  constexpr float kSwell = 1.05f, kHalf = 0.5f, kPunch = 15, kPunchTime = 1;
  constexpr int kVibrato = 4;
  m_Seq.Kill();
  Node& node = GetNode();
  m_Seq = Tweens::Sequence(node);
  if (m_Type == AnimType::Scale) {
    m_Seq.Append(Tweens::Scale(node, kSwell, kHalf)).Append(Tweens::Scale(node, 1, kHalf));
  } else {
    m_Seq.Append(Tweens::PunchRotation(node, kPunch, kPunchTime, kVibrato, 1));
  }
  m_Seq.Forever();
}

void SequenceAnim::OnEnable() {
  constexpr float kBob = 0.4f;
  Kill();
  Node& node = m_TrsPlay ? *m_TrsPlay : GetNode();
  // The bob changes position and the sequence below rotation, so both can run on one node.
  m_Sequene = Anim::PlayPingPongMoveY(node, kBob, m_Duration);
  m_Sequene2 = Tweens::Sequence(node)
                   .Append(Tweens::RotateBy(node, m_Angle, m_Duration))
                   .Append(Tweens::Rotate(node, 0, m_Duration))
                   .Append(Tweens::RotateBy(node, -m_Angle, m_Duration))
                   .Append(Tweens::Rotate(node, 0, m_Duration))
                   .Forever();
}

void SequenceAnim::Kill() {
  m_Sequene.Kill();
  m_Sequene2.Kill();
}

void AnimMoveUp::OnFirstFrame() {
  constexpr float kLeastDelay = 0.6f, kMostDelay = 1.2f;
  Rise().Forever().SetDelay(RandomHelper::Range(kLeastDelay, kMostDelay));
}

// Each completion calls this again and draws a new height and duration, whereas Forever repeats
// the ones drawn once.
void AnimMoveUp::PlayAnim() { Rise().OnComplete({this, &AnimMoveUp::PlayAnim}); }

Tween AnimMoveUp::Rise() {
  constexpr int kLowest = 160, kHighest = 300;
  constexpr float kQuickest = 3.5f, kSlowest = 5;
  const float height = static_cast<float>(RandomHelper::Range(kLowest, kHighest));
  return Tweens::MoveLocalY(GetNode(), height, RandomHelper::Range(kQuickest, kSlowest));
}

}  // namespace Tovane
