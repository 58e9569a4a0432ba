// A plain singleton: an ordinary object, made on first use, that lasts as long as the run.
//
//   class AdsMgr : public TSingleton<AdsMgr> { ... };
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/base/Global.h"
#include "platform/base/Object.h"

namespace Tovane {

class ISingleton {
 public:
  // Runs once, right after the instance is made. It may already ask for S().
  virtual void OnSingletonInit() {}

 protected:
  virtual ~ISingleton() = default;
};

template <class T>
class TSingleton : public Object, public ISingleton {
 public:
  // Any thread may ask; the others wait while the first one makes it.
  static T& S() {
    if (T* ready = Existing()) return *ready;
    Slot& slot = Global<Slot>();
    const std::lock_guard lock(slot.lock);
    return slot.instance ? *slot.instance : ResetInstance();
  }

  // Null until somebody has asked for S().
  static T* Existing() { return Global<Slot>().ready.load(std::memory_order_acquire); }

  // Replaces the instance, and frees the old one.
  static T& ResetInstance() {
    Slot& slot = Global<Slot>();
    slot.ready = nullptr;
    slot.instance = std::make_unique<T>();
    static_cast<ISingleton&>(*slot.instance).OnSingletonInit();
    slot.ready = slot.instance.get();
    return *slot.instance;
  }

 private:
  struct Slot {
    std::recursive_mutex lock;
    std::unique_ptr<T> instance;
    std::atomic<T*> ready = nullptr;
  };
};

}  // namespace Tovane
