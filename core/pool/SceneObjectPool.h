// Copies of one node that wait under a container until they are needed again.
#pragma once

#include <string>

#include "core/pool/ObjectPool.h"
#include "platform/scene/Node.h"

namespace Tovane {

// How a pool hides its container and the instances in it. A strategy outlives the pools that use it.
class ISceneObjectPoolStrategy {
 public:
  virtual void ProcessContainer(Node& container) = 0;
  virtual void OnAllocate(Node& /*instance*/) {}
  virtual void OnRecycle(Node& /*instance*/) {}

 protected:
  virtual ~ISceneObjectPoolStrategy() = default;
};

class DefaultPoolStrategy : public TSingleton<DefaultPoolStrategy>, public ISceneObjectPoolStrategy {
 public:
  void ProcessContainer(Node& container) override { container.SetActive(false); }
};

// An instance that carries one is told when it is given back.
class PoolObjectComponent : public Behaviour {
 public:
  virtual void OnReset2Cache() {}
};

class SceneObjectPool : public CacheStack<Ref<Node>> {
 public:
  SceneObjectPool() : CacheStack(kDefaultCap) {}

  // Without a template the pool stays uninitialised; without a strategy it takes the default one.
  void InitPool(std::string poolName, Node* parent, Node* source, int maxCount, int initCount,
                ISceneObjectPoolStrategy* strategy = nullptr);

  // The instance is still under the container, placed in the world as it was. Null when no more may be made, or when
  // somebody destroyed the cached one.
  Node* Allocate();

  // Destroys the instance when the cache is full.
  void Recycle(Node* instance);

  void RemoveAllObject(bool destroySelf, bool destroyTemplate);

  const std::string& poolName() const { return m_PoolName; }

  // 0 or less for any number.
  int maxCreateCount() const { return m_MaxCreateCount; }
  void SetMaxCreateCount(int cap) { m_MaxCreateCount = cap; }

 private:
  static constexpr int kDefaultCap = 10;

  Node* CreateNewSceneObject();

  std::string m_PoolName;
  Ref<Node> m_Root, m_Template;
  ISceneObjectPoolStrategy* m_Strategy = &DefaultPoolStrategy::S();
  int m_CreateCount = 0;
  int m_MaxCreateCount = -1;
};

}  // namespace Tovane
