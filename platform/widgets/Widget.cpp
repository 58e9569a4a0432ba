/*
 * Works out what a node inherits by recursing up to the root first and entering each node on the
 * way back, so the widgets nearest the node amend the scope last.
 */
#include "platform/widgets/Widget.h"

namespace Tovane {

WidgetScope WidgetScope::Of(const Node& node) {
  WidgetScope scope = node.Parent() ? Of(*node.Parent()) : WidgetScope();
  scope.Enter(node);
  return scope;
}

void WidgetScope::Enter(const Node& node) {
  for (const auto& behaviour : node.Behaviours()) {
    const Drawable* drawable = behaviour->AsDrawable();
    const Widget* widget = drawable ? drawable->AsWidget() : nullptr;
    if (widget && (widget->IsActiveAndEnabled() || !widget->IsDestroyed())) widget->Affect(*this);
  }
}

}  // namespace Tovane
