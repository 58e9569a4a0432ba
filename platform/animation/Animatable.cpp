/*
 * Reads and sets the opacity of a node through the nearest Fadables at or below it.
 */
#include "platform/animation/Animatable.h"

#include "platform/scene/Node.h"

namespace Tovane {
namespace {

void ForEachFadable(const Node& node, const std::function<void(Fadable&)>& visit) {
  // The search stops at a node's own Fadable, so those below it are not visited.
  if (Fadable* own = node.Get<Fadable>()) return visit(*own);
  for (int i = 0; i < node.ChildCount(); ++i) ForEachFadable(node.Child(i), visit);
}

}  // namespace

float AlphaOf(const Node& node) {
  // Fadables at 0.2 and 0.7 give 0.7; none at all gives 0.
  float strongest = 0;
  ForEachFadable(node, [&](const Fadable& each) { strongest = std::max(strongest, each.Alpha()); });
  return strongest;
}

void SetAlphaOf(const Node& node, float alpha) {
  ForEachFadable(node, [alpha](Fadable& each) { each.SetAlpha(Clamp01(alpha)); });
}

}  // namespace Tovane
