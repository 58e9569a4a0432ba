/*
 * Finds the box colliders that a ray meets. RaycastAll tests the ray against the world bounds of
 * the running colliders in the scene and returns the hits with the nearest first.
 */
#include "platform/scene/Physics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace Tovane {
namespace {

float Axis(Vec3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

}  // namespace

Bounds BoxCollider::WorldBounds() const {
  const Node& node = GetNode();
  const Vec3 scale = node.WorldScale();
  // A mirrored node has a negative scale; without abs the low side of the box would lie above its
  // high side. The node's rotation does not turn the size.
  const Vec3 size{std::abs(m_Size.x * scale.x), std::abs(m_Size.y * scale.y), std::abs(m_Size.z * scale.z)};
  return {node.ToWorld(m_Center), size};
}

namespace Physics {

// The slab test: the ray enters the box when it has entered the slabs of all three axes, and leaves it when it leaves
// the first of them.
std::optional<float> RayHitsBox(Vec3 origin, Vec3 direction, const Bounds& box) {
  // Starting at 0 makes a ray that begins inside the box hit at distance 0, and rejects a box
  // behind it, whose leave is negative.
  float enter = 0;
  float leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    const float start = Axis(origin, axis), step = Axis(direction, axis);
    const float low = Axis(box.center, axis) - Axis(box.size, axis) / 2;
    const float high = Axis(box.center, axis) + Axis(box.size, axis) / 2;
    // Parallel to this slab, the ray is within it everywhere or nowhere, and dividing by step
    // would be meaningless.
    if (step == 0) {
      if (start < low || start > high) return std::nullopt;
      continue;
    }
    // From x = 0 along +x, a box with center 5 and size 2 gives near 4 and far 6. Along a negative
    // axis the two come out reversed.
    float near = (low - start) / step, far = (high - start) / step;
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
    if (enter > leave) return std::nullopt;
  }
  return enter;
}

std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance) {
  std::vector<RaycastHit> hits;
  const Vec3 unit = direction.Normalized();
  if (unit == Vec3()) return hits;
  for (BoxCollider* box : Scene::Current().Root().GetAllInChildren<BoxCollider>()) {
    if (!box->IsActiveAndEnabled()) continue;
    const std::optional<float> distance = RayHitsBox(origin, unit, box->WorldBounds());
    if (distance && *distance <= maxDistance)
      hits.push_back({&box->GetNode(), box, *distance, origin + unit * *distance});
  }
  std::ranges::sort(hits, {}, &RaycastHit::distance);
  return hits;
}

}  // namespace Physics
}  // namespace Tovane
