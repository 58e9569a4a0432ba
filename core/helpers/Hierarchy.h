// Helpers that search a tree of nodes, or change something throughout it.
#pragma once

#include <functional>

#include "platform/render/Material.h"
#include "platform/scene/Node.h"

namespace Tovane {

class Toggle;
class ToggleGroup;

namespace CustomExtensions {

template <class T>
T& AddMissingComponent(Node& node) {
  return node.GetOrAdd<T>();
}

inline std::vector<Node*> GetChildTrsList(const Node& node) { return node.Children(); }

// A child, or a path of children, of the node or else of a descendant, depth first.
Node* FindFunc(Node& node, std::string_view path);

template <class T>
T* FindWithSubString(Node& node, std::string_view path) {
  return NodeAs<T>(FindFunc(node, path));
}

// The group's first toggle that is on.
Toggle* GetActive(const ToggleGroup& group);

// The node and its descendants, breadth first.
void IterateSceneObject(Node& node, const std::function<void(Node&)>& handler);
void SetAllLayer(Node& node, int layer);

// A body on a node tagged "StayKinematic" becomes kinematic either way.
void SetRigidBodiesKinematic(Node& node, bool kinematic);
void AddRigidBodiesForce(Node& node, Vec3 force);
void SetRigidBodiesDrag(Node& node, float drag);
void SetRigidBodiesAngularDrag(Node& node, float drag);
void SetColliderEnable(Node& node, bool enabled);

// The size in the world of the node's own picture; zero without one.
Vec3 GetMeshSize(const Node& node);

// The mean of the centres of all the pictures in the tree; not a number without any.
Vec3 GetMeshCenter(Node& node);

}  // namespace CustomExtensions

namespace GameExtensions {

using CustomExtensions::AddMissingComponent, CustomExtensions::AddRigidBodiesForce, CustomExtensions::GetChildTrsList,
    CustomExtensions::GetMeshCenter, CustomExtensions::GetMeshSize, CustomExtensions::IterateSceneObject,
    CustomExtensions::SetAllLayer, CustomExtensions::SetColliderEnable, CustomExtensions::SetRigidBodiesAngularDrag,
    CustomExtensions::SetRigidBodiesDrag, CustomExtensions::SetRigidBodiesKinematic;

}  // namespace GameExtensions

namespace Helper {

template <class T>
T& AddComponent(Node& node) {
  return node.GetOrAdd<T>();
}

inline void DestroyChildren(Node& node) { node.DestroyChildren(); }
inline bool IsMyChild(const Node& parent, const Node& child) { return &child != &parent && child.IsWithin(parent); }

// The first descendant of that name, depth first.
Node* FindChildRecursively(Node& parent, std::string_view name);

// Every node of that name, the parent included, or the T that each has.
template <class T = Node>
std::vector<T*> FindChildrenRecursively(Node& parent, std::string_view name) {
  std::vector<T*> found;
  for (Node* node : parent.Subtree()) {
    if (T* match = node->Name() == name ? NodeAs<T>(node) : nullptr) found.push_back(match);
  }
  return found;
}

template <class T>
T* FindChildComponent(const Node& parent, std::string_view path) {
  return NodeAs<T>(parent.Find(path));
}

inline void SetLayerRecursively(Node& node, int layer) { CustomExtensions::SetAllLayer(node, layer); }
inline void PassLayer(const Node& source, Node& node) { SetLayerRecursively(node, source.Layer()); }

// Does nothing unless the node itself is on the old layer.
void SwitchLayerRecursively(Node& node, int newLayer, int oldLayer);

void SetShaderRecursively(Node& node, Shader shader);
inline void SetCollider(Node& node, bool enabled) { CustomExtensions::SetColliderEnable(node, enabled); }

}  // namespace Helper
}  // namespace Tovane
