// Keeping effects, sprites and particles drawn in the right order against the panels round them, and asking whether an
// element is on the screen.
#pragma once

#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/widgets/Canvas.h"

namespace Tovane {

// Puts every renderer below it just above (or below) a canvas.
class SetEffectOrder : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(parentCanvas, offset); }

  void SetOrder();
  void RefreshSortingOrder() { SetOrder(); }

  Ref<Canvas> parentCanvas;
  int offset = 0;
};

// Draws what stands lower in the world over what stands higher, now and then or once.
class PosRendererSorter : public Behaviour {
 public:
  void Describe(Fields& fields) override {
    OPTIONAL_FIELDS(m_Renders, m_SortOrderBase, m_OffsetY, m_RunOnce, m_DeltaCheckTime);
  }
  void OnWake() override { Collect(); }
  void OnLateFrame() override;

  // Collects the renderers if none are set, and sorts them.
  void Init();

  static int OrderAt(float worldY, int base, float offsetY);

 private:
  void Collect();
  void Sort();

  std::vector<Ref<Renderer>> m_Renders;
  int m_SortOrderBase = -3000;
  float m_OffsetY = 0;
  bool m_RunOnce = false;
  float m_Timer = 0;
  float m_DeltaCheckTime = 0.1f;
};

namespace UIEffectHelper {

// The nearest canvas's order at or above the parent, plus `offsetOrder`; 0 and the offset without a canvas.
int GetLayerOffset(const Node* parent, int offsetOrder);

// Puts the effect under the parent where it stands, and all its renderers at that order.
void AddUIEffect(Node* parent, Node* effectRoot, int offsetOrder);

}  // namespace UIEffectHelper

namespace RendererExtensions {

// Of the element's four corners, those that the camera shows on the screen.
int CountCornersVisibleFrom(const Node& rectTransform, const Camera& camera);
inline bool IsFullyVisibleFrom(const Node& rectTransform, const Camera& camera) {
  return CountCornersVisibleFrom(rectTransform, camera) == 4;
}
inline bool IsVisibleFrom(const Node& rectTransform, const Camera& camera) {
  return CountCornersVisibleFrom(rectTransform, camera) > 0;
}

}  // namespace RendererExtensions
}  // namespace Tovane
