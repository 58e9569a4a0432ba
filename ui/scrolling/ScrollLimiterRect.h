// Lets its node be dragged over a viewport, ever more slowly beyond the edges, and glides it onto a grid of steps when
// it is released.
#pragma once

#include "platform/widgets/Pointer.h"

namespace Tovane {

class ScrollLimiterRect : public Behaviour, public DragHandler {
 public:
  bool interactable = true;
  bool IsLimit = true;  // Snap to the steps.
  bool IsClamp = true;  // Stay within the range.
  bool Horizon = true, Vertical = true;
  int HorizonGap = 300, VerticalGap = 300;
  float step = 0.1f;        // The share of the way left that a glide covers in each tick.
  float StopDistance = -1;  // Unless it is above 0, Init derives it from the gaps.

  void Describe(Fields& fields) override;
  void OnWake() override { Init(); }
  void OnFrame() override;

  Node* ViewPort() const { return m_viewPort.Get(); }
  void SetViewPort(Node* viewPort) { m_viewPort = viewPort; }

  virtual void Init();
  void UpdateInitPos();
  void SetRange();

  // Below `initPos` this is the nearest step. Above it, it is always a step further.
  static float GetLimitedPos(float originPos, float initPos, float gap);

  virtual float ClampX(float x) const { return std::clamp(x, m_Min.x, m_Max.x); }
  virtual float ClampY(float y) const { return std::clamp(y, m_Min.y, m_Max.y); }

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  // Fifty times a second, whatever the frame rate.
  virtual void Tick();

 private:
  Ref<Node> m_viewPort;
  Vec2 m_init, m_Min, m_Max;
  std::optional<Vec2> m_targetPos;
  float m_Unticked = 0;
};

}  // namespace Tovane
