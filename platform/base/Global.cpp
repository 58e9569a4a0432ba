#include "platform/base/Global.h"

#include <vector>

namespace Tovane {
namespace {

std::vector<std::function<void()>> s_Resets;

}  // namespace

std::recursive_mutex& GlobalsLock() {
  static std::recursive_mutex lock;
  return lock;
}

void OnGlobalsReset(std::function<void()> forget) {
  const std::lock_guard lock(GlobalsLock());
  s_Resets.push_back(std::move(forget));
}

// A destructor may bring another global back; it joins the end of the list and goes next. The lock is let go in between
// because a destructor may wait for a thread.
void ResetGlobals() {
  std::unique_lock lock(GlobalsLock());
  while (!s_Resets.empty()) {
    const std::function<void()> forget = std::move(s_Resets.back());
    s_Resets.pop_back();
    lock.unlock();
    forget();
    lock.lock();
  }
}

}  // namespace Tovane
