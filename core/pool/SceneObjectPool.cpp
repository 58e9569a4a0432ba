/*
 * Clones a template node and keeps idle clones on a stack, parented to a container node. InitPool
 * must come first, as it sets the template and container that cloning needs. Allocate prefers the
 * stack over a new clone, and Recycle puts an instance back or destroys it.
 */
#include "core/pool/SceneObjectPool.h"

#include "core/log/Log.h"

namespace Tovane {
namespace {

Node* Standing(Node* node) { return node && !node->IsDestroyed() ? node : nullptr; }

void DestroyAndForget(Ref<Node>& node) {
  if (node) node->Destroy();
  node = nullptr;
}

}  // namespace

void SceneObjectPool::InitPool(std::string poolName, Node* parent, Node* source, int maxCount, int initCount,
                               ISceneObjectPoolStrategy* strategy) {
  // The template marks the pool as initialised, so a pool whose template was destroyed through
  // RemoveAllObject accepts InitPool again.
  if (m_Template) return Log::e("Already Init SceneObjectPool.");
  if (!source) return;

  if (strategy) m_Strategy = strategy;
  m_PoolName = std::move(poolName);
  m_Root = &Node::Create(m_PoolName);
  m_Root->SetParent(parent, true);
  m_Strategy->ProcessContainer(*m_Root);

  m_Template = source;
  SetMaxCacheCount(maxCount);
  // Needs the template and cap set above. Capping the count keeps Recycle from destroying surplus
  // clones: a cap of 10 with 20 requested makes 10.
  for (int i = 0; i < Capped(initCount); ++i) Recycle(CreateNewSceneObject());
}

Node* SceneObjectPool::CreateNewSceneObject() {
  // Prefilled instances count towards this limit too, and destroying one does not give its place
  // back.
  if (m_MaxCreateCount > 0 && m_CreateCount >= m_MaxCreateCount) return nullptr;
  ++m_CreateCount;
  Node& instance = m_Template->Clone(m_Root.Get());
  instance.SetName(m_PoolName);
  instance.SetWorldPlacement(m_Template->Position(), m_Template->Rotation(), m_Template->WorldScale());
  return &instance;
}

Node* SceneObjectPool::Allocate() {
  if (m_CacheStack.empty() && !m_Template) {
    Log::e("SceneObjectPool Not Init With Prefab.");
    return nullptr;
  }
  // A destroyed instance has still been popped, so the next call moves on to the one beneath it.
  Node* instance = m_CacheStack.empty() ? CreateNewSceneObject() : Standing(Pop().Get());
  if (instance) m_Strategy->OnAllocate(*instance);
  return instance;
}

void SceneObjectPool::Recycle(Node* instance) {
  if (!Standing(instance)) return;
  // Decided before the push, which may itself fill the cache.
  const bool kept = !IsFull();
  if (kept) {
    instance->SetParent(m_Root.Get(), true);
    m_Strategy->OnRecycle(*instance);
    m_CacheStack.emplace_back(instance);
  }
  // The listener hears of the return in both cases, and before a surplus instance is destroyed.
  if (auto* listener = instance->Get<PoolObjectComponent>()) listener->OnReset2Cache();
  if (!kept) instance->Destroy();
}

void SceneObjectPool::RemoveAllObject(bool destroySelf, bool destroyTemplate) {
  if (destroyTemplate) DestroyAndForget(m_Template);
  if (destroySelf) DestroyAndForget(m_Root);
  // The stack is emptied first, so the pool holds none of these instances while they are being
  // destroyed.
  for (Ref<Node>& instance : std::exchange(m_CacheStack, {})) DestroyAndForget(instance);
}

}  // namespace Tovane
