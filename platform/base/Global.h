// Process-wide state. All of it lives behind Global<T>(), so that ResetGlobals() returns the process to how it started
// and a test can boot one game after another.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>

namespace Tovane {

// Destroys every global, newest first. No other thread may be using one.
void ResetGlobals();

// Runs `forget` during the next ResetGlobals(), for state that Global<T>() cannot hold.
void OnGlobalsReset(std::function<void()> forget);

std::recursive_mutex& GlobalsLock();

// The one T of this run, made on first use. Give each user a type of its own: Global<TimerState>(), not Global<int>().
template <class T>
T& Global() {
  static constinit std::atomic<T*> instance = nullptr;
  if (T* existing = instance.load(std::memory_order_acquire)) return *existing;

  const std::lock_guard lock(GlobalsLock());
  if (!instance) {
    instance = new T();
    OnGlobalsReset([] { delete instance.exchange(nullptr); });
  }
  return *instance;
}

}  // namespace Tovane
