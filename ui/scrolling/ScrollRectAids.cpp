/*
 * Moves a scroll view to tidy positions. One behaviour turns the end of a drag, or a step call,
 * into a share of the scroll range, rounds it to a cell and tweens there; the other clamps the
 * position in each frame.
 */
#include "ui/scrolling/ScrollRectAids.h"

#include "ui/scrolling/DoTweenExtend.h"

namespace Tovane {

float ScrollRectAutoAdjustPosition::Position() const {
  return IsVertical() ? m_ScrollRect->VerticalPosition() : m_ScrollRect->HorizontalPosition();
}

// With five cells m_Steps is 4, so 0.6 becomes 2.4, rounds to 2 and lands on 0.5.
void ScrollRectAutoAdjustPosition::Move2Target(float precent) {
  constexpr float kSnapSeconds = 0.25f;
  const auto scroll = IsVertical() ? &DoTweenExtend::DoScrollVertical : &DoTweenExtend::DoScrollHorizontal;
  m_AdjustTween.Kill();
  m_AdjustTween = scroll(*m_ScrollRect, std::nearbyint(Clamp01(precent) * m_Steps) * CellShare(), kSnapSeconds);
}

void ScrollRectAutoAdjustPosition::OnBeginDrag(const PointerEvent& event) {
  m_AdjustTween.Kill();
  m_BeginPosition = event.position;
}

void ScrollRectAutoAdjustPosition::OnEndDrag(const PointerEvent& event) {
  constexpr Vec2 kCarryPerPixel{0.002f, 0.001f};
  // A horizontal drag of 100 pixels carries the target 0.2 further, enough to leave the current
  // cell.
  const Vec2 carry = (m_BeginPosition - event.position) * kCarryPerPixel;
  Move2Target(Position() + (IsVertical() ? carry.y : carry.x));
}

void ScrollRectProtect::OnWake() {
  if (!m_Rect) m_Rect = GetNode().Get<ScrollView>();
}

void ScrollRectProtect::OnFrame() {
  if (!m_Rect) return;
  const Vec2 position = m_Rect->NormalizedPosition();
  const Vec2 inside(Clamp01(position.x), Clamp01(position.y));
  if (inside != position) m_Rect->SetNormalizedPosition(inside);
}

}  // namespace Tovane
