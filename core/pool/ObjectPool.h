// Plain objects that are reused instead of rebuilt: one pool for each class. Main thread only.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "core/singleton/TSingleton.h"

namespace Tovane {

class ICacheAble {
 public:
  // Clears the object for its next user.
  virtual void OnCacheReset() = 0;

  // True while it lies in a pool.
  bool cacheFlag() const { return m_CacheFlag; }
  void SetCacheFlag(bool cached) { m_CacheFlag = cached; }

 protected:
  virtual ~ICacheAble() = default;

 private:
  bool m_CacheFlag = false;
};

class CountObserverAble {
 public:
  virtual int currentCount() const = 0;

 protected:
  virtual ~CountObserverAble() = default;
};

// The idle items of a pool, newest on top. A cap of 0 or less is none.
template <class Item>
class CacheStack : public CountObserverAble {
 public:
  int currentCount() const override { return static_cast<int>(m_CacheStack.size()); }

  int maxCacheCount() const { return m_MaxCount; }
  void SetMaxCacheCount(int cap) {
    m_MaxCount = cap;
    m_CacheStack.resize(Capped(currentCount()));
  }

 protected:
  explicit CacheStack(int cap = 0) : m_MaxCount(cap) {}

  int Capped(int count) const { return m_MaxCount > 0 ? std::min(count, m_MaxCount) : count; }
  bool IsFull() const { return m_MaxCount > 0 && currentCount() >= m_MaxCount; }

  Item Pop() {
    Item item = std::move(m_CacheStack.back());
    m_CacheStack.pop_back();
    return item;
  }

  std::vector<Item> m_CacheStack;

 private:
  int m_MaxCount;
};

template <class T>
class ObjectPool : public TSingleton<ObjectPool<T>>, public CacheStack<std::shared_ptr<T>> {
 public:
  // Sets the cap and fills the cache, outside the creation budget.
  void Init(int maxCount, int initCount) {
    this->SetMaxCacheCount(maxCount);
    while (this->currentCount() < this->Capped(initCount)) Recycle(std::make_shared<T>());
  }

  // Null when the cache is empty and the creation budget spent.
  std::shared_ptr<T> Allocate() {
    if (this->currentCount() > 0) {
      std::shared_ptr<T> object = this->Pop();
      object->SetCacheFlag(false);
      return object;
    }
    if (m_MaxCreateCount != 0 && m_CreateCount >= m_MaxCreateCount) return nullptr;
    ++m_CreateCount;
    return std::make_shared<T>();
  }

  // Resets the object and tells whether it was kept. If it is an Object, the references and callbacks of its last use
  // end here. One that is in the pool already is left alone.
  bool Recycle(std::shared_ptr<T> object) {
    if (!object || object->cacheFlag()) return false;
    const bool kept = !this->IsFull();
    object->SetCacheFlag(kept);
    static_cast<ICacheAble&>(*object).OnCacheReset();
    if constexpr (std::derived_from<T, Object>) object->Renew();
    if (kept) this->m_CacheStack.push_back(std::move(object));
    return kept;
  }

  // How many objects Allocate may ever make: 0 for any number, less for none.
  int maxCreateCount() const { return m_MaxCreateCount; }
  void SetMaxCreateCount(int budget) { m_MaxCreateCount = budget; }

 private:
  int m_CreateCount = 0;
  int m_MaxCreateCount = 0;
};

}  // namespace Tovane
