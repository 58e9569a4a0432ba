// Two behaviours that sit beside a scroll view and keep its position in order.
#pragma once

#include "platform/animation/Tween.h"
#include "platform/widgets/ScrollView.h"

namespace Tovane {

NAMED_ENUM(Layout, Vertical, Horizontal);

// Snaps to the nearest of some evenly spaced cells when a drag ends.
class ScrollRectAutoAdjustPosition : public Behaviour, public DragHandler {
 public:
  void Describe(Fields& fields) override { FIELDS(m_Layout, m_ScrollRect); }

  // With fewer than two cells everything snaps to the start.
  void EnableAutoAdjust(int count) { m_Steps = std::max(count - 1, 0); }

  void Move2Next() { Move2Target(Position() + CellShare()); }
  void Move2Pre() { Move2Target(Position() - CellShare()); }
  void Move2Target(float precent);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  bool IsVertical() const { return m_Layout == Layout::Vertical; }
  float CellShare() const { return m_Steps > 0 ? 1.0f / m_Steps : 0; }
  float Position() const;

  Layout m_Layout = Layout::Vertical;
  Ref<ScrollView> m_ScrollRect;
  Tween m_AdjustTween;
  int m_Steps = 0;
  Vec2 m_BeginPosition;
};

// Never lets the view stay beyond its ends.
class ScrollRectProtect : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_Rect); }
  void OnWake() override;
  void OnFrame() override;

 private:
  Ref<ScrollView> m_Rect;
};

}  // namespace Tovane
