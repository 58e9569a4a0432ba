/*
 * Places the hand image at the target received on opening, plus an offset, and lets it bob. The
 * same placing runs every frame but acts only when the target has changed.
 */
#include "guide/screens/CustomGuideHandPanel.h"

#include "platform/animation/Tween.h"
#include "platform/base/Format.h"
#include "platform/base/PlatformLog.h"

namespace Brindlecote::Game {

void CustomGuideHandPanel::Describe(Fields& fields) {
  AbstractPanel::Describe(fields);
  FIELDS(m_HandImage, m_FlySpeed, m_OffsetPos, m_MoveToPos);
}

void CustomGuideHandPanel::OnPanelOpen(const Args& args) {
  if (args.empty()) return;
  m_TargetPos = args[0].Or(m_TargetPos);
  PlatformLog::Error(Format("guide hand at {0}", m_TargetPos));
  PlaceHand();
}

// A target first at the centre shows no hand: nothing has moved yet.
void CustomGuideHandPanel::PlaceHand() {
  if (!m_HandImage || (m_TargetPos.x == m_OldPos.x && m_TargetPos.y == m_OldPos.y)) return;
  Node& hand = *m_HandImage;
  hand.SetLocalPosition(m_TargetPos + m_OffsetPos);
  // The old bob must end first, or two would pull at the hand.
  Tweens::Kill(hand);
  if (m_MoveToPos != Vec3()) {
    Tweens::MoveLocal(hand, hand.LocalPosition() + m_MoveToPos, kBobSeconds).SetEase(Ease::Linear).Forever();
  }
  // Stops the next frame from restarting the bob.
  m_OldPos = m_TargetPos;
}

}  // namespace Brindlecote::Game
