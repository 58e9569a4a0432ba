/*
 * Closes a round hole onto a target by easing one radius in canvas units. Setting up measures the
 * target and the canvas, stores the final radius and widens the current one; the frame callbacks
 * then damp the current radius towards the final one and write it to the material. Both behaviours
 * share the measuring and damping functions, but each keeps its own radius and velocity, which
 * carry over from frame to frame.
 */
#include "ui/effects/UIClipImage.h"

#include "core/log/Log.h"
#include "platform/render/Overlay.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

namespace Tovane {
namespace {

bool ApproximatelyEqual(float a, float b) {
  // The tolerance is absolute up to 1 and relative above it: around a radius of 500, a difference
  // below 0.005 counts as equal.
  return std::abs(a - b) < 1e-5f * std::max({1.0f, std::abs(a), std::abs(b)});
}

Canvas* CanvasNamed(std::string_view name) {
  Node* node = Scene::Current().Find(name);
  return node ? node->Get<Canvas>() : nullptr;
}

// Half the diagonal of the target, and how far the canvas's farthest corner lies from its centre.
struct Spot {
  Vec2 center;
  float radius = 0, open = 0;
};

Spot SpotOn(const Canvas& canvas, const Node& target) {
  const std::array<Vec3, 4> around = WorldCorners(target);
  // Corners 0 and 2 are opposite each other, so their distance is the diagonal: a target of 60 by
  // 80 canvas units gets a radius of 50.
  const Vec2 low = CanvasPositionOf(canvas, around[0]), high = CanvasPositionOf(canvas, around[2]);
  Spot spot{.center = CanvasPositionOf(canvas, (around[0] + around[2]) / 2), .radius = (high - low).Length() / 2};
  // Starting from the farthest corner lets the hole uncover the whole canvas: 500 for a target in
  // the middle of an 800 by 600 canvas.
  for (const Vec3& corner : WorldCorners(canvas.GetNode())) {
    spot.open = std::max(spot.open, (CanvasPositionOf(canvas, corner) - spot.center).Length());
  }
  return spot;
}

}  // namespace

Vec2 CanvasPositionOf(const Canvas& canvas, Vec3 world) { return canvas.GetNode().ToLocal(world).XY(); }

std::array<Vec3, 4> WorldCorners(const Node& node) {
  const Rect rect = node.LocalRect();
  return {node.ToWorld(Vec3(rect.Min())), node.ToWorld({rect.x, rect.Max().y, 0}), node.ToWorld(Vec3(rect.Max())),
          node.ToWorld({rect.Max().x, rect.y, 0})};
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // Keeps the division below from meeting zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime, x = omega * deltaTime;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float next = target + (change + temp) * decay;
  // Holds for a rise that ends above the target and for a fall that ends at or below it. The clamp
  // also brings the velocity to 0.
  if ((target - current > 0) == (next > target)) {  // It must not pass the target.
    next = target;
    velocity = deltaTime > 0 ? (next - target) / deltaTime : 0;
  }
  return next;
}

void UIClipImage::OnWake() {
  m_Image = GetNode().Get<Image>();
  if (!m_Image) return;
  m_Image->SetMaterial(Material(*FindShader("UI/UIClipImage")));
  m_HasMaterial = true;
}

void UIClipImage::ShowClip(const Node& target, float radius, Vec3 offset) {
  if (!m_HasMaterial || !m_Image) return;
  const Canvas* canvas = CanvasNamed("Canvas");
  if (!canvas) return Log::e("UIClipImage: no Canvas to light");
  const Spot spot = SpotOn(*canvas, target);
  m_Diameter = std::max(spot.radius, radius);
  m_Center = {spot.center.x, spot.center.y, 0, 0};
  // The maximum keeps the hole from jumping smaller when a new target is shown while it is still
  // wide.
  m_Current = std::max(m_Current, spot.open);
  Material& material = m_Image->GetMaterial();
  material.Set("_Center", Vec2(spot.center));
  // The offset goes to the shader alone; the radii above are measured from the target's unmoved
  // centre.
  material.Set("_Offset", Vec2(offset.x, offset.y));
  material.Set("_Silder", m_Current);
}

void UIClipImage::OnFrame() {
  if (!m_HasMaterial || !m_Image) return;
  const float next = SmoothDamp(m_Current, m_Diameter, m_VelocityY, kSmoothTime, Clock::GameDelta());
  // Once the radius has settled, the material is no longer written.
  if (ApproximatelyEqual(next, m_Current)) return;
  m_Current = next;
  m_Image->GetMaterial().Set("_Silder", m_Current);
}

// Takes the nearest canvas above its own node, not one found by name. The target is both the
// element measured and the image whose material gets the hole.
void UIClipMask::SetUp() {
  const Canvas* canvas = GetNode().GetInParents<Canvas>();
  if (!target || !canvas) return;
  const Spot spot = SpotOn(*canvas, target->GetNode());
  diameter = spot.radius;
  center = {spot.center.x, spot.center.y, 0, 0};
  current = std::max(current, spot.open);
  target->GetMaterial().Set("_Center", Vec2(spot.center));
  target->GetMaterial().Set("_Silder", current);
}

void UIClipMask::OnFrame() {
  constexpr Rect kTestButton{20, 20, 160, 64};
  // Pressing the button measures again and reopens the hole, which then closes in the frames that
  // follow.
  if (Overlay::Button(kTestButton, "Test")) SetUp();
  if (!target) return;
  const float next = SmoothDamp(current, diameter, yVelocity, UIClipImage::kSmoothTime, Clock::GameDelta());
  if (ApproximatelyEqual(next, current)) return;
  current = next;
  target->GetMaterial().Set("_Silder", current);
}

}  // namespace Tovane
