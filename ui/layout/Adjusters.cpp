/*
 * Computes the size, place, pivot or alpha of one object from its surroundings and writes it
 * straight back. The size follower and the stack fade work anew each frame, the camera is sized on
 * wake or on request, and the pop-up and the corner points act when called.
 */
#include "ui/layout/Adjusters.h"

#include "platform/animation/Tween.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "ui/layout/UIHelper.h"

namespace Tovane {

void SizeAdjuster::OnFrame() {
  if (m_Target) GetNode().SetSize(m_Target->Size() + m_Offset);
}

void PositionAdjuster::AdjustPosition() {
  if (!m_Root) return;
  Node& root = *m_Root;
  // A growth still running from the last opening would go on changing the scale.
  Tweens::Kill(root);
  root.SetLocalScale(1);
  root.SetPivot(m_CenterVec);

  const Camera& camera = UIHelper::UICamera();
  const Vec2 pointer = Input::PointerPosition();
  const Vec2 viewport = camera.WorldToViewportPoint(camera.ScreenToWorldPoint(pointer));
  // The pivot is the side that stays at the pointer: in the right half x is 1, so the pop-up
  // extends to the left.
  const Vec2 towardsMiddle(viewport.x > 0.5f ? 1 : 0, viewport.y > 0.5f ? 1 : 0);
  root.SetPosition(camera.ScreenToWorldPoint(pointer));
  const Vec3 placed = root.LocalPosition() + Vec3(m_Offset, 0);
  root.SetLocalPosition({placed.XY(), 0});

  const Vec2 corner = root.OffsetMin(), half = root.Size() / 2;
  const Rect area = m_ParentRect->LocalRect();
  // Measured with the pivot in the middle, the corner less half the size is where the edge would
  // lie if the pop-up opened left or down. With width 200 at x = -350, that is -450 - 100 = -550;
  // past an area edge of -400, the pivot becomes 0 and it opens to the right.
  root.SetPivot(
      {corner.x - half.x < area.Min().x ? 0 : towardsMiddle.x, corner.y - half.y < area.Min().y ? 0 : towardsMiddle.y});
  // Set again so that the final pivot, not the one used for measuring, sits at the point.
  root.SetLocalPosition({placed.XY(), 0});

  if (m_AnimTime > 0) {
    root.SetLocalScale(0);
    Tweens::Scale(root, 1, m_AnimTime).SetEase(m_AnimEase);
  }
}

void AlphaGradient::OnWake() {
  if (!m_Target) m_Target = GetNode().Get<Graphic>();
}

// The last item is the clearest; each one before it fades a step more, down to a fifth.
void AlphaGradient::OnFrame() {
  constexpr float kFaintest = 0.2f;
  const Node* parent = GetNode().Parent();
  if (!m_Target || !parent) return;
  const int count = parent->ChildCount();
  // Four items with a largest step of 0.2 get 0.2, 0.4, 0.6 and 0.8. With ten the step shrinks to
  // 0.1, and the first, which would reach 0, is held at 0.2.
  const float step = std::min(m_MaxStep, 1.0f / count);
  m_Target->SetAlpha(std::max(kFaintest, std::min(1 - step * (count - GetNode().SiblingIndex()), 1.0f)));
}

void RectTransformModify::SetLocatingPoints(std::span<const Vec3> points, Vec2 sizeOffset, Vec2 positionOffset) {
  constexpr size_t kCorners = 4;
  if (points.size() < kCorners || !m_RectTransform) return;
  const Vec2 first = points[0].XY(), third = points[2].XY();
  m_RectTransform->SetLocalPosition({(first + third) / 2 + positionOffset, 0});
  const Vec2 span = third - first;
  // The absolute values allow the two opposite corners to come in either order.
  m_RectTransform->SetSize(Vec2(std::abs(span.x), std::abs(span.y)) + sizeOffset);
}

void CameraSizeAdjuster::OnWake() {
  if (!m_Camera) m_Camera = GetNode().Get<Camera>();
  Adjust();
}

void CameraSizeAdjuster::Adjust() {
  if (!m_Camera) return;
  const Vec2 screen = Screen::Current().Size();
  const Vec2 reference = m_ReferenceResolution / m_ReferencePixelsPerUnit;
  const float aspect = screen.x / screen.y;
  float size = 0;
  if (m_MatchMode == MatchMode::Height) {
    size = reference.y / 2;
    // A reference of 19.2 by 10.8 units gives 5.4. On a 4:3 screen that shows only 14.4 across, so
    // the size grows to 7.2 and the full width fits.
    if (m_NeedFit && size * 2 * aspect < reference.x) size = reference.x / (2 * aspect);
  } else {
    size = screen.x / (aspect * 2 * m_ReferencePixelsPerUnit);
    if (m_NeedFit && size * 2 < reference.y) size = reference.y / 2;
  }
  m_Camera->SetOrthographicSize(size);
}

}  // namespace Tovane
