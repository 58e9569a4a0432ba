/*
 * Holds the global quitting flag and picks the node that a scene-held singleton is added to.
 */
#include "core/singleton/TTetherSingleton.h"

#include "core/singleton/SceneObjectHelper.h"
#include "platform/base/TypeName.h"

namespace Tovane::TetherSingleton {
namespace {

struct Quitting {
  bool begun = false;
};

}  // namespace

bool isApplicationQuit() { return Global<Quitting>().begun; }
void SetIsApplicationQuit(bool quitting) { Global<Quitting>().begun = quitting; }

Node& NodeFor(const std::type_info& type, std::string_view path, bool dontDestroy) {
  // Missing nodes are built, so an empty path is what leads to the new node below, which is made
  // without searching for an existing one.
  if (Node* placed = SceneObjectHelper::FindSceneObject(path, true, dontDestroy)) return *placed;
  Node& node = Node::Create("Singleton of " + ShortTypeName(type));
  if (dontDestroy) node.Add<DontDestroyOnLoad>();
  return node;
}

}  // namespace Tovane::TetherSingleton
