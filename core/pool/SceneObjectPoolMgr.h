// The default group of scene-object pools, and the node under which other owners' pools keep their containers.
#pragma once

#include "core/pool/SceneObjectPoolGroup.h"
#include "core/singleton/TTetherSingleton.h"

namespace Tovane {

// A scene-held singleton that is itself a pool group, with its own node as the parent of its
// containers. It also makes separate groups and pools under that node, which belong to the caller
// and are not entered in its own map.
class SceneObjectPoolMgr : public TTetherSingleton<SceneObjectPoolMgr>, public SceneObjectPoolGroup {
 public:
  static constexpr TTetherSingletonAttribute kPlace{"[Tools]/PoolMgr"};

  // The base group starts without a parent and gets the node here. Assigning through group()
  // replaces only the group part, including its map, and leaves the behaviour part alone.
  void OnSingletonInit() override { group() = SceneObjectPoolGroup(&GetNode()); }

  SceneObjectPoolGroup& group() { return *this; }

  std::unique_ptr<SceneObjectPoolGroup> CreatePoolGroup(ISceneObjectPoolStrategy* strategy = nullptr) {
    return std::make_unique<SceneObjectPoolGroup>(&GetNode(), strategy);
  }

  std::unique_ptr<SceneObjectPool> CreatePool(std::string poolName, Node* source, int maxCount, int initCount,
                                              ISceneObjectPoolStrategy* strategy = nullptr) {
    auto pool = std::make_unique<SceneObjectPool>();
    pool->InitPool(std::move(poolName), &GetNode(), source, maxCount, initCount, strategy);
    return pool;
  }
};

}  // namespace Tovane
