/*
 * Gives groups of renderers their sorting order, either from a canvas or from their height in the
 * world. The canvas route adds an offset to the canvas's order and writes the sum to the renderers
 * below a node. The height route gathers its renderers once, then sorts them again from the late
 * frame whenever its timer runs out. The last part counts how many corners of an element land
 * inside the camera's pixels.
 */
#include "ui/effects/SetEffectOrder.h"

#include "platform/render/ParticleSystem.h"
#include "platform/time/Clock.h"

namespace Tovane {

void SetEffectOrder::SetOrder() {
  if (!parentCanvas) return;
  for (Renderer* renderer : GetNode().GetAllInChildren<Renderer>(true)) {
    renderer->SetSortingOrder(parentCanvas->SortingOrder() + offset);
  }
}

void PosRendererSorter::Collect() {
  // A list that is already filled stays as it is, so renderers added below the node later are not
  // picked up.
  if (!m_Renders.empty()) return;
  for (Renderer* renderer : GetNode().GetAllInChildren<Renderer>(true)) m_Renders.emplace_back(renderer);
}

void PosRendererSorter::Init() {
  Collect();
  Sort();
}

void PosRendererSorter::OnLateFrame() {
  m_Timer -= Clock::GameDelta();
  // The timer starts at 0, so the first late frame with a positive delta sorts at once; after that
  // the wait is m_DeltaCheckTime.
  if (m_Timer < 0) {
    Sort();
    m_Timer = m_DeltaCheckTime;
  }
  if (m_RunOnce) Destroy();
}

int PosRendererSorter::OrderAt(float worldY, int base, float offsetY) {
  constexpr float kPerUnit = 100;
  // With base -3000 and no offset, y = 2.5 gives -3250 and y = 1 gives -3100, so the lower one is
  // drawn on top. The cast drops fractions, so heights less than 0.01 apart can share an order.
  return static_cast<int>(base - kPerUnit * worldY - kPerUnit * offsetY);
}

// Particles keep their own orders.
void PosRendererSorter::Sort() {
  for (const Ref<Renderer>& renderer : m_Renders) {
    if (!renderer || dynamic_cast<ParticleSystem*>(renderer.Get())) continue;
    renderer->SetSortingOrder(OrderAt(renderer->GetNode().Position().y, m_SortOrderBase, m_OffsetY));
  }
}

namespace UIEffectHelper {

int GetLayerOffset(const Node* parent, int offsetOrder) {
  const Canvas* canvas = parent ? parent->GetInParents<Canvas>() : nullptr;
  return (canvas ? canvas->SortingOrder() : 0) + offsetOrder;
}

void AddUIEffect(Node* parent, Node* effectRoot, int offsetOrder) {
  if (!parent || !effectRoot) return;
  const int order = GetLayerOffset(parent, offsetOrder);
  effectRoot->SetParent(parent, true);
  for (Renderer* renderer : effectRoot->GetAllInChildren<Renderer>(true)) renderer->SetSortingOrder(order);
}

}  // namespace UIEffectHelper

namespace RendererExtensions {

int CountCornersVisibleFrom(const Node& rectTransform, const Camera& camera) {
  const Rect rect = rectTransform.LocalRect();
  const Rect screen = Rect::Between({}, camera.PixelSize());
  int visible = 0;
  for (const Vec2 corner : {rect.Min(), Vec2(rect.x, rect.Max().y), rect.Max(), Vec2(rect.Max().x, rect.y)}) {
    const Vec2 point = camera.WorldToScreenPoint(rectTransform.ToWorld(Vec3(corner)));
    // The screen's far edges count as on it.
    visible += point.x >= 0 && point.y >= 0 && point.x <= screen.width && point.y <= screen.height;
  }
  return visible;
}

}  // namespace RendererExtensions
}  // namespace Tovane
