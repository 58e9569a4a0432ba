// Finds, and on request builds, the node at a path from the top of the scene.
#pragma once

#include <span>
#include <string_view>

#include "platform/scene/Node.h"
#include "platform/scene/Scenes.h"

namespace Tovane {

namespace SceneObjectHelper {

// "[Tools]/Timer". The first name may be any active node's; `dontDestroy` marks that node only if it is built here.
Node* FindSceneObject(std::string_view path, bool build, bool dontDestroy);

// Follows the names from `index` on, below `root` if there is one.
Node* FindSceneObject(Node* root, std::span<const std::string_view> subPath, size_t index, bool build,
                      bool dontDestroy);

}  // namespace SceneObjectHelper
}  // namespace Tovane
