// Switches for a whole subtree, inactive nodes included, and lookups by path that log what they miss.
#pragma once

#include "platform/scene/Node.h"

namespace Tovane {

namespace UITools {

void SetCanvasState(Node& root, bool state);
void SetGraphicRaycasterState(Node& root, bool state);
void SetSceneObjectLayer(Node& root, int layer);

}  // namespace UITools

namespace UIFinder {

// Logs `complaint` and the path on a miss. Without a parent it finds nothing and says nothing.
Node* FindOrComplain(const Node* parent, std::string_view path, std::string_view complaint);

inline Node* FindTransform(const Node* parent, std::string_view path) {
  return FindOrComplain(parent, path, "Error Not Find Obj:");
}

template <class T>
T* Find(const Node* parent, std::string_view path) {
  return NodeAs<T>(FindOrComplain(parent, path, "Error Not Find Compoment:"));
}

template <class T>
T* FindInChild(const Node* parent, std::string_view childName, std::string_view nodeName) {
  return Find<T>(FindTransform(parent, childName), nodeName);
}

template <class T>
T* FindInChildChildren(const Node* parent, std::string_view childName, bool includeInactive = false) {
  Node* child = FindTransform(parent, childName);
  if (!child) FindOrComplain(parent, childName, "Error Not Find:");
  return child ? child->GetInChildren<T>(includeInactive) : nullptr;
}

}  // namespace UIFinder
}  // namespace Tovane
