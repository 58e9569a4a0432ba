/*
 * Shows the tongue going out, coming back and changing length, by tweening its body, end anchor
 * and tip together. Each public call first kills the tweens still running on the three parts, so
 * the newest length wins. Completion hangs on the tip's move.
 */
#include "frog/frog/FrogWeapon.h"

namespace Brindlecote::Game {
namespace {

constexpr float kTipShowSeconds = 0.15f, kTipHideSeconds = 0.1f;

}  // namespace

// The body's position moves half as far as it stretches. For n = 2 its scale is 2 and its y 0.78,
// while the tip goes to 1.56 - 0.0765 = 1.4835.
Tween FrogWeapon::Stretch(int n, float seconds, Ease ease) {
  const float reach = m_UnitSize * n - m_Offset / 2;
  Tweens::Scale(*m_Shetou, Vec3{1, static_cast<float>(n), 1}, seconds).SetEase(ease);
  Tweens::MoveLocalY(*m_Shetou, m_UnitSize / 2 * n, seconds).SetEase(ease);
  Tweens::MoveLocalY(*m_EndPos, reach, seconds).SetEase(ease);
  return Tweens::MoveLocalY(*m_EndImgTrans, reach, seconds).SetEase(ease);
}

void FrogWeapon::Out(int n, Action done) {
  for (Node* part : {m_Shetou.Get(), m_EndPos.Get(), m_EndImgTrans.Get()}) Tweens::Kill(*part);
  Stretch(n, Duration(n), Ease::InOutCubic).OnComplete(std::move(done));
  Tweens::Scale(*m_EndImgTrans, 1, kTipShowSeconds).SetEase(Ease::InOutCubic);
}

void FrogWeapon::Back(int n, Action done) {
  for (Node* part : {m_Shetou.Get(), m_EndPos.Get(), m_EndImgTrans.Get()}) Tweens::Kill(*part);
  const float seconds = Duration(n);
  Tweens::Scale(*m_Shetou, Vec3{1, 0, 1}, seconds).SetEase(Ease::InOutCubic);
  Tweens::MoveLocalY(*m_Shetou, 0, seconds).SetEase(Ease::InOutCubic);
  Tweens::MoveLocalY(*m_EndPos, 0, seconds).SetEase(Ease::InOutCubic);
  Tweens::MoveLocalY(*m_EndImgTrans, 0, seconds).SetEase(Ease::InOutCubic).OnComplete(std::move(done));
  // The tip vanishes as the tongue arrives: for n = 3 that takes 0.25 s, so shrinking starts at
  // 0.15 s.
  Tweens::Scale(*m_EndImgTrans, 0, kTipHideSeconds)
      .SetEase(Ease::InOutCubic)
      .SetDelay(std::max(0.f, seconds - kTipHideSeconds));
}

void FrogWeapon::UpdateStickMoveShow(int n, float seconds, Ease ease) {
  for (Node* part : {m_Shetou.Get(), m_EndPos.Get(), m_EndImgTrans.Get()}) Tweens::Kill(*part);
  Stretch(n, seconds, ease);
  m_EndImgTrans->SetLocalScale(1);
}

}  // namespace Brindlecote::Game
