// The base of whatever has a say in how a canvas is drawn and hit.
#pragma once

#include "platform/render/Drawable.h"

namespace Tovane {

class Canvas;

// What a node inherits from the widgets on it and above it, besides its DrawScope.
struct WidgetScope {
  const Canvas* canvas = nullptr;  // The nearest.
  Color tint;
  bool hidden = false;
  bool blocksRaycasts = true;

  static WidgetScope Of(const Node& node);
  void Enter(const Node& node);
};

class Widget : public Drawable {
 public:
  const Widget* AsWidget() const final { return this; }

  // Amends the scope of this node and of all below it. Unlike Enclose, it is asked of disabled widgets too.
  virtual void Affect(WidgetScope&) const {}

  // Whether the widget is in the pointer's way at this point of its node.
  virtual bool Catches(Vec2 /*localPoint*/) const { return false; }

  // Whether it takes the pointer on a layer that no camera draws, through its canvas's camera.
  virtual bool CatchesUnseen() const { return false; }
};

// A behaviour with a veto on the hits of its own node: a spotlight that lets taps through its hole.
class RaycastFilter {
 public:
  virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;

 protected:
  ~RaycastFilter() = default;
};

}  // namespace Tovane
