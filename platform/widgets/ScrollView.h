// Moves its content behind the content's parent, the viewport: by dragging, which carries on after the release and
// springs back from beyond the ends, and by the wheel. Put a Mask on the viewport to hide the rest.
#pragma once

#include "platform/base/Signal.h"
#include "platform/widgets/Pointer.h"
#include "platform/widgets/Widget.h"

namespace Tovane {

class ScrollView : public Widget, public DragHandler, public WheelHandler {
 public:
  // The new normalised position, late in each frame in which it has changed.
  Signal<Vec2> onValueChanged;

  void Describe(Fields& fields) override;
  void OnLateFrame() override;
  void OnDisable() override { StopMovement(); }

  Node* Content() const { return m_Content.Get(); }
  void SetContent(Node* content) { m_Content = content; }

  // Whether the player can move it that way. Code always can.
  bool Horizontal() const { return m_Horizontal; }
  void SetHorizontal(bool horizontal) { m_Horizontal = horizontal; }
  bool Vertical() const { return m_Vertical; }
  void SetVertical(bool vertical) { m_Vertical = vertical; }

  // x runs from 0 at the left end to 1 at the right, y from 0 at the bottom to 1 at the top. Content that fits its
  // viewport is at (0, 1). Setting a position stops the movement along that axis.
  Vec2 NormalizedPosition() const { return {HorizontalPosition(), VerticalPosition()}; }
  void SetNormalizedPosition(Vec2 position);
  float HorizontalPosition() const { return PositionAlong(kX, 0); }
  void SetHorizontalPosition(float position) { JumpTo(kX, position); }
  float VerticalPosition() const { return PositionAlong(kY, 1); }
  void SetVerticalPosition(float position) { JumpTo(kY, position); }

  // Eases to a normalised position, along the axes that the player can move.
  void GlideTo(Vec2 position);
  void StopMovement() { m_Velocity = m_GlideLeft = {}; }

  bool Catches(Vec2 localPoint) const override { return GetNode().LocalRect().Contains(localPoint); }
  void OnGrab(const PointerEvent&) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { m_Dragging = false; }
  void OnWheel(const PointerEvent& event) override;

 private:
  using Axis = float Vec2::*;
  static constexpr Axis kX = &Vec2::x, kY = &Vec2::y;

  // The viewport's place over the content along one axis: `offset` is 0 at the low end and `length` at the high one.
  struct Track {
    float offset = 0, length = 0, viewSize = 0;
    float Nearest(float wanted) const { return std::clamp(wanted, 0.0f, length); }
  };

  bool Scrolls(Axis axis) const { return m_Content && (axis == kX ? m_Horizontal : m_Vertical); }
  Track TrackAlong(Axis axis) const;
  float PositionAlong(Axis axis, float whenFitting) const;
  void JumpTo(Axis axis, float position);
  void Advance(Axis axis, float distance);
  void Coast(Axis axis, float seconds);
  Vec2 PointerInViewport(const PointerEvent& event) const;

  Ref<Node> m_Content;
  bool m_Horizontal = false, m_Vertical = true;
  bool m_Elastic = true, m_Inertia = true;
  float m_WheelStep = 120;

  bool m_Dragging = false;
  Vec2 m_GrabbedAt;  // The offsets plus the pointer's place in the viewport, which a drag keeps constant.
  Vec2 m_Dragged;    // In this frame.
  Vec2 m_Velocity, m_GlideLeft;
  std::optional<Vec2> m_Reported;
};

}  // namespace Tovane
