// Stand-ins for a physics engine's parts. The game moves on a grid and nothing is simulated: they keep their settings,
// and boxes answer rays.
#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Behaviour.h"

namespace Tovane {

class Collider : public Behaviour {};

// A box around its node, upright in the world: its centre is a point of the node, and its size grows with the node's
// scale. Rotation is not followed.
class BoxCollider : public Collider {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_Center, m_Size); }

  Bounds WorldBounds() const;

  Vec3 m_Center;
  Vec3 m_Size = Vec3::All(1);
};

class RigidBody : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(isKinematic, drag, angularDrag); }

  bool isKinematic = false;
  float drag = 0, angularDrag = 0;
  Vec3 force;  // The sum of all that were applied.
};

struct RaycastHit {
  Node* node = nullptr;
  Collider* collider = nullptr;
  float distance = 0;
  Vec3 point;
};

namespace Physics {

// How far along the ray, whose direction is a unit vector, it enters the box; 0 when it starts inside.
std::optional<float> RayHitsBox(Vec3 origin, Vec3 direction, const Bounds& box);

// Every enabled box on an active node that the ray meets within that distance, nearest first.
std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance);

}  // namespace Physics
}  // namespace Tovane
