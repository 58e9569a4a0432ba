/*
 * Maps names to pools and forwards each request to the pool it names. Pools built here get the
 * group's parent and strategy, while a ready-made pool keeps its own. The group owns its pools,
 * and removing one also destroys its container and cached instances.
 */
#include "core/pool/SceneObjectPoolGroup.h"

#include "core/log/Log.h"

namespace Tovane {

void SceneObjectPoolGroup::AddPool(const std::string& poolName, Node* source, int maxCount, int initCount) {
  if (HasPool(poolName)) return Log::w("Already Init SceneObjectPool:{0}", poolName);
  auto pool = std::make_unique<SceneObjectPool>();
  pool->InitPool(poolName, m_Parent.Get(), source, maxCount, initCount, m_Strategy);
  m_PoolMap[poolName] = std::move(pool);
}

void SceneObjectPoolGroup::AddPool(std::unique_ptr<SceneObjectPool> pool) {
  const std::string poolName = pool->poolName();
  // A name already taken keeps its present pool, and the one passed in is not added.
  m_PoolMap.emplace(poolName, std::move(pool));
}

void SceneObjectPoolGroup::RemovePool(const std::string& poolName, bool destroyTemplate) {
  // The entry leaves the map before its nodes are destroyed, so a lookup made meanwhile no longer
  // finds it. An unknown name gives an empty handle and does nothing.
  if (const auto removed = m_PoolMap.extract(poolName)) removed.mapped()->RemoveAllObject(true, destroyTemplate);
}

void SceneObjectPoolGroup::RemoveAllPool(bool destroyTemplate) {
  // Iterates over a map already detached from the group, so changes to the group cannot disturb
  // the loop.
  for (const auto& [name, pool] : std::exchange(m_PoolMap, {})) pool->RemoveAllObject(true, destroyTemplate);
}

Node* SceneObjectPoolGroup::Allocate(const std::string& poolName) {
  SceneObjectPool* pool = FindPool(poolName, "Allocate");
  return pool ? pool->Allocate() : nullptr;
}

void SceneObjectPoolGroup::Recycle(const std::string& poolName, Node* instance) {
  if (SceneObjectPool* pool = FindPool(poolName, "Recycle")) pool->Recycle(instance);
}

// `operation` serves only to name the caller in the log.
SceneObjectPool* SceneObjectPoolGroup::FindPool(const std::string& poolName, std::string_view operation) const {
  if (HasPool(poolName)) return m_PoolMap.at(poolName).get();
  Log::e("{0} Not Find Pool:{1}", operation, poolName);
  return nullptr;
}

}  // namespace Tovane
