#include "core/helpers/Hierarchy.h"

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Physics.h"
#include "platform/widgets/Toggle.h"

namespace Tovane {
namespace CustomExtensions {

Node* FindFunc(Node& node, std::string_view path) {
  for (const Node* scope : node.Subtree()) {
    if (Node* found = scope->Find(path)) return found;
  }
  return nullptr;
}

Toggle* GetActive(const ToggleGroup& group) {
  for (Toggle* toggle : group.GetNode().GetAllInChildren<Toggle>()) {
    if (toggle->IsOn()) return toggle;
  }
  return nullptr;
}

void IterateSceneObject(Node& node, const std::function<void(Node&)>& handler) {
  std::vector<Node*> queue = {&node};
  for (size_t i = 0; i < queue.size(); ++i) {
    handler(*queue[i]);
    std::ranges::copy(queue[i]->Children(), std::back_inserter(queue));
  }
}

void SetAllLayer(Node& node, int layer) {
  for (Node* each : node.Subtree()) each->SetLayer(layer);
}

void SetRigidBodiesKinematic(Node& node, bool kinematic) {
  for (RigidBody* body : node.GetAllInChildren<RigidBody>(true)) {
    body->isKinematic = kinematic || body->GetNode().Tag() == "StayKinematic";
  }
}

void AddRigidBodiesForce(Node& node, Vec3 force) {
  for (RigidBody* body : node.GetAllInChildren<RigidBody>(true)) body->force += force;
}

void SetRigidBodiesDrag(Node& node, float drag) {
  for (RigidBody* body : node.GetAllInChildren<RigidBody>(true)) body->drag = drag;
}

void SetRigidBodiesAngularDrag(Node& node, float drag) {
  for (RigidBody* body : node.GetAllInChildren<RigidBody>(true)) body->angularDrag = drag;
}

void SetColliderEnable(Node& node, bool enabled) {
  for (Collider* collider : node.GetAllInChildren<Collider>(true)) collider->SetEnabled(enabled);
}

Vec3 GetMeshSize(const Node& node) {
  const auto* renderer = node.Get<SpriteRenderer>();
  return renderer ? renderer->WorldBounds().Size() : Vec2();
}

Vec3 GetMeshCenter(Node& node) {
  const std::vector<SpriteRenderer*> renderers = node.GetAllInChildren<SpriteRenderer>();
  Vec3 sum;
  for (const SpriteRenderer* renderer : renderers) {
    sum += {renderer->WorldBounds().Center(), renderer->GetNode().Position().z};
  }
  return sum / static_cast<float>(renderers.size());
}

}  // namespace CustomExtensions

namespace Helper {

Node* FindChildRecursively(Node& parent, std::string_view name) {
  for (Node* node : FindChildrenRecursively(parent, name)) {
    if (node != &parent) return node;
  }
  return nullptr;
}

void SwitchLayerRecursively(Node& node, int newLayer, int oldLayer) {
  if (node.Layer() != oldLayer) return;
  for (Node* each : node.Subtree()) {
    if (each->Layer() == oldLayer) each->SetLayer(newLayer);
  }
}

void SetShaderRecursively(Node& node, Shader shader) {
  for (Renderer* renderer : node.GetAllInChildren<Renderer>(true)) renderer->GetMaterial().SetShader(shader);
}

}  // namespace Helper
}  // namespace Tovane
