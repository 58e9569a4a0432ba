/*
 * Resolves a canvas's order and camera by climbing to the canvases above it, and fits nodes to the
 * screen. Both layout rules rewrite their node's placement and report whether it changed. The
 * point conversions at the end go through the same choice of camera.
 */
#include "platform/widgets/Canvas.h"

#include "platform/render/Screen.h"

namespace Tovane {
namespace {

Camera* CameraOf(const Node& node) {
  const Canvas* canvas = node.GetInParents<Canvas>();
  return canvas ? canvas->GetCamera() : Camera::Showing(DrawnLayer(node));
}

}  // namespace

void Canvas::Describe(Fields& fields) {
  FIELDS(m_Order, m_OverrideSorting);
  OPTIONAL_FIELDS(m_Camera);
}

const Canvas* Canvas::Outer() const {
  const Node* parent = GetNode().Parent();
  // Starts at the parent so that a canvas does not find itself, which would make the recursion in
  // SortingOrder() and GetCamera() endless.
  return parent ? parent->GetInParents<Canvas>() : nullptr;
}

int Canvas::SortingOrder() const { return m_OverrideSorting || !Outer() ? m_Order : Outer()->SortingOrder(); }

Camera* Canvas::GetCamera() const {
  if (m_Camera) return m_Camera.Get();
  const Canvas* outer = Outer();
  return outer ? outer->GetCamera() : Camera::Showing(DrawnLayer(GetNode()));
}

void Canvas::Enclose(DrawScope& scope) const { scope.order = SortingOrder(); }

void Canvas::Affect(WidgetScope& scope) const {
  scope.canvas = this;
  // Only adds to `hidden`, so an enabled canvas does not undo what a disabled one has set.
  scope.hidden |= !Enabled();
}

Vec2 CanvasScaler::ReferenceResolution() const { return m_Reference.value_or(Screen::kDesignSize); }

bool CanvasScaler::Apply() {
  Node& node = GetNode();
  // Looked up again only while there is none; until then the reference resolution stands in for
  // what the camera shows.
  if (!m_Followed) m_Followed = CameraOf(node);

  const Placement before = node.GetPlacement();
  const Vec2 shown = m_Followed ? m_Followed->WorldRect().Size() * kUnitsPerWorldUnit : ReferenceResolution();
  // The smaller ratio lets the whole reference fit. With 2400 x 1200 units shown and a reference
  // of 800 x 600, fit is 2: the scale is 2 / 100 and the size 1200 x 600.
  const float fit = m_Reference ? std::min(shown.x / m_Reference->x, shown.y / m_Reference->y) : 1;
  node.SetLocalScale(fit / kUnitsPerWorldUnit);
  node.SetSizeDelta(shown / fit);
  // A camera that hangs in the canvas goes wherever the canvas does.
  if (m_Followed && !m_Followed->GetNode().IsWithin(node)) {
    node.SetPosition({m_Followed->GetNode().LocalToWorld().origin, node.Position().z});
  }
  return node.GetPlacement() != before;
}

bool SafeArea::Apply() {
  const Screen& screen = Screen::Current();
  const Vec2 perPixel(1.0f / screen.width, 1.0f / screen.height);
  const Placement before = GetNode().GetPlacement();
  // Anchors are fractions of the parent: on a screen 1000 pixels wide, a safe area starting at 50
  // gives 0.05.
  GetNode().SetAnchors(screen.SafeArea().Min() * perPixel, screen.SafeArea().Max() * perPixel);
  return GetNode().GetPlacement() != before;
}

Vec2 ScreenToLocal(const Node& node, Vec2 screenPoint) {
  const Camera* camera = CameraOf(node);
  // Without a camera, screen and world coordinates are taken as the same.
  return node.ToLocal(camera ? camera->ScreenToWorldPoint(screenPoint) : screenPoint).XY();
}

Vec2 LocalToScreen(const Node& node, Vec2 localPoint) {
  const Camera* camera = CameraOf(node);
  const Vec3 world = node.ToWorld(localPoint);
  return camera ? camera->WorldToScreenPoint(world) : world.XY();
}

}  // namespace Tovane
