/*
 * Walks a slash-separated path one name per call, passing each node found or built as the root of
 * the next step. The walk ends with the last node, or with null at the first missing name when
 * building is off.
 */
#include "core/singleton/SceneObjectHelper.h"

#include "platform/base/Strings.h"
#include "platform/scene/Scene.h"

namespace Tovane::SceneObjectHelper {

Node* FindSceneObject(std::string_view path, bool build, bool dontDestroy) {
  return path.empty() ? nullptr : FindSceneObject(nullptr, Split(path, '/'), 0, build, dontDestroy);
}

Node* FindSceneObject(Node* root, std::span<const std::string_view> subPath, size_t index, bool build,
                      bool dontDestroy) {
  if (index >= subPath.size()) return root;
  const std::string_view name = subPath[index];
  // Without a root, as for "[Tools]" in "[Tools]/Timer", the whole scene is searched.
  Node* node = root ? root->Find(name) : Scene::Current().Find(name);
  if (!node && !build) return nullptr;
  if (!node) {
    node = &Node::Create(std::string(name), root);
    if (index == 0 && dontDestroy) node->Add<DontDestroyOnLoad>();
  }
  return FindSceneObject(node, subPath, index + 1, build, dontDestroy);
}

}  // namespace Tovane::SceneObjectHelper
