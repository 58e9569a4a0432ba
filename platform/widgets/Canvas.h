// Canvases give the graphics below them a sorting order, raycasters let the pointer reach them, and the scaler and the
// safe area fit them to the screen.
#pragma once

#include "platform/render/Camera.h"
#include "platform/widgets/LayoutRule.h"
#include "platform/widgets/Widget.h"

namespace Tovane {

// A disabled canvas hides the graphics below it.
class Canvas : public Widget {
 public:
  void Describe(Fields& fields) override;

  // The order that its graphics are drawn in: its own, or without the override that of the canvas above it.
  int SortingOrder() const;
  void SetSortingOrder(int order) { m_Order = order; }
  bool OverrideSorting() const { return m_OverrideSorting; }
  void SetOverrideSorting(bool overrides) { m_OverrideSorting = overrides; }

  // The camera that it names, or else that of the canvas above it, or else the one that shows its layer. May be null.
  Camera* GetCamera() const;
  void SetCamera(Camera* camera) { m_Camera = camera; }

  void Enclose(DrawScope& scope) const override;
  void Affect(WidgetScope& scope) const override;

 private:
  const Canvas* Outer() const;

  int m_Order = 0;
  bool m_OverrideSorting = true;
  Ref<Camera> m_Camera;
};

// Lets the pointer reach the graphics of the canvas on its node, but not those of canvases nested in it. Without an
// enabled one, the pointer goes through a canvas.
class Raycaster : public Behaviour {
 public:
  // The canvas's nodes under a screen point, topmost first. It answers even while it is disabled.
  std::vector<Node*> Raycast(Vec2 screenPoint) const;
};

// Makes a root canvas cover what its camera shows, at 100 interface units to the world unit. That is the reference
// resolution, grown along one axis where the screen has another shape.
class CanvasScaler : public LayoutRule {
 public:
  // The design size, unless another was set: the interface units then grow or shrink until that one fits.
  Vec2 ReferenceResolution() const;
  void SetReferenceResolution(Vec2 size) { m_Reference = size; }

  bool Apply() override;

 private:
  Ref<Camera> m_Followed;
  std::optional<Vec2> m_Reference;
};

// Stretches its node over the part of a screen-filling parent that no notch or rounded corner hides.
class SafeArea : public LayoutRule {
 public:
  bool Apply() override;
};

// Between screen pixels and a node's own coordinates, through the camera of its canvas or of its layer.
Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint);
Vec2 LocalToScreen(const Node& node, Vec2 localPoint);

}  // namespace Tovane
