/*
 * Keeps the enabled cameras in one shared list, in the order they were enabled, and converts
 * between pixels and world units. The conversions all rest on PixelsPerUnit and WorldRect, which
 * follow the target texture's size, or the screen's without one.
 */
#include "platform/render/Camera.h"

#include "platform/render/Screen.h"
#include "platform/render/pixels/Compositor.h"
#include "platform/render/pixels/SceneRecorder.h"

namespace Tovane {
namespace {

struct EnabledCameras : std::vector<Camera*> {};

}  // namespace

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = Global<EnabledCameras>();
  // Sorts a copy; stable, so cameras of equal depth draw in the order they were enabled.
  std::ranges::stable_sort(cameras, {}, &Camera::Depth);
  return cameras;
}

Camera* Camera::Main() {
  for (Camera* camera : Global<EnabledCameras>()) {
    if (camera->GetNode().Tag() == kMainTag) return camera;
  }
  return nullptr;
}

Camera* Camera::Showing(int layer) {
  Camera* last = nullptr;
  for (Camera* camera : All()) {
    // All is in drawing order, so the last match lies on top.
    if (!camera->m_Target && camera->Shows(layer)) last = camera;
  }
  return last;
}

void Camera::OnEnable() { Global<EnabledCameras>().push_back(this); }
void Camera::OnDisable() { std::erase(Global<EnabledCameras>(), this); }

bool Camera::Shows(int layer) const { return std::ranges::count(m_Layers, layer) > 0; }

void Camera::Render() const {
  if (m_Target) m_Target->SetContent(PaintStill(RecordCamera(*this), m_Target->Size()));
}

Vec2 Camera::PixelSize() const { return m_Target ? m_Target->Size() : Screen::Current().Size(); }

float Camera::PixelsPerUnit() const {
  const Vec2 pixels = PixelSize();
  // The smaller ratio keeps the whole design area in view. At 1334 by 750 pixels and the default
  // size, 1 * 750 / 7.5 gives 100 pixels a unit.
  const float magnification = std::min(pixels.x / Screen::kDesignSize.x, pixels.y / Screen::kDesignSize.y);
  return magnification * (Screen::kDesignSize.y / (2 * m_Size));
}

Rect Camera::WorldRect() const { return Rect::Around(GetNode().Position().XY(), PixelSize() / PixelsPerUnit()); }

Vec2 Camera::WorldToViewportPoint(Vec3 world) const {
  const Rect view = WorldRect();
  return {(world.x - view.x) / view.width, (world.y - view.y) / view.height};
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const { return WorldRect().Min() + screen / PixelsPerUnit(); }

}  // namespace Tovane
