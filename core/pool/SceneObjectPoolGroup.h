// Scene-object pools by name, with one parent and one strategy between them.
#pragma once

#include <map>

#include "core/pool/SceneObjectPool.h"

namespace Tovane {

class SceneObjectPoolGroup {
 public:
  explicit SceneObjectPoolGroup(Node* parent = nullptr, ISceneObjectPoolStrategy* strategy = nullptr)
      : m_Parent(parent), m_Strategy(strategy) {}

  bool HasPool(const std::string& poolName) const { return m_PoolMap.contains(poolName); }
  void AddPool(const std::string& poolName, Node* source, int maxCount, int initCount);
  void AddPool(std::unique_ptr<SceneObjectPool> pool);
  void RemovePool(const std::string& poolName, bool destroyTemplate);
  void RemoveAllPool(bool destroyTemplate);

  Node* Allocate(const std::string& poolName);
  void Recycle(const std::string& poolName, Node* instance);

  // Into the pool that the instance is named after.
  void Recycle(Node& instance) { Recycle(instance.Name(), &instance); }

 private:
  SceneObjectPool* FindPool(const std::string& poolName, std::string_view operation) const;

  Ref<Node> m_Parent;
  ISceneObjectPoolStrategy* m_Strategy;
  std::map<std::string, std::unique_ptr<SceneObjectPool>> m_PoolMap;
};

}  // namespace Tovane
