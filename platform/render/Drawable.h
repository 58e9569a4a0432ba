// A behaviour that shows something, or that has a say in how the nodes below it are shown. Each frame the enabled ones
// are drawn by sorting order, and in tree order where that is equal. Nothing needs to be told of a change.
#pragma once

#include <optional>

#include "platform/scene/Node.h"

namespace Tovane {

class Painter;
class Widget;

// What a node inherits from its ancestors.
struct DrawScope {
  int order = 0;
  float alpha = 1;           // At 0 the node and all below it are skipped.
  std::optional<Rect> clip;  // In the world.

  void ClipTo(const Rect& worldRect) { clip = clip ? clip->Intersection(worldRect) : worldRect; }
};

class Drawable : public Behaviour {
 public:
  Drawable* AsDrawable() final { return this; }
  virtual const Widget* AsWidget() const { return nullptr; }

  // Amends the scope of this node and its descendants, before any of them draws: a canvas sets the order, a canvas
  // group multiplies the alpha, a mask narrows the clip.
  virtual void Enclose(DrawScope&) const {}

  virtual int OrderIn(const DrawScope& scope) const { return scope.order; }

  // May not change the tree. It is called only when somebody wants pixels, so game state must not depend on it.
  virtual void Draw(Painter&) {}
};

// The node's own layer, or that of its nearest ancestor which is not on the default one.
int DrawnLayer(const Node& node);

// The scope in which the node's drawables are drawn.
DrawScope ScopeOf(const Node& node);

}  // namespace Tovane
