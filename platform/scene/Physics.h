// Stand-ins for a physics engine's parts. The game moves on a grid and nothing is simulated: they only keep their
// settings.
#pragma once

#include "platform/scene/Behaviour.h"

namespace Tovane {

class Collider : public Behaviour {};

class RigidBody : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(isKinematic, drag, angularDrag); }

  bool isKinematic = false;
  float drag = 0, angularDrag = 0;
  Vec3 force;  // The sum of all that were applied.
};

}  // namespace Tovane
