/*
 * Resolves what a node inherits when drawn: its layer by climbing to an ancestor, its scope by
 * amending from the root downwards.
 */
#include "platform/render/Drawable.h"

namespace Tovane {

int DrawnLayer(const Node& node) {
  return node.Layer() == Node::kDefaultLayer && node.Parent() ? DrawnLayer(*node.Parent()) : node.Layer();
}

DrawScope ScopeOf(const Node& node) {
  DrawScope scope = node.Parent() ? ScopeOf(*node.Parent()) : DrawScope();
  for (const Drawable* drawable : node.GetAll<Drawable>()) {
    if (drawable->IsActiveAndEnabled()) drawable->Enclose(scope);
  }
  return scope;
}

}  // namespace Tovane
