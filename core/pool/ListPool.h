// Empty lists that keep their memory, for code that builds one on every redraw.
#pragma once

#include <vector>

#include "platform/base/Global.h"

namespace Tovane {

template <class T>
class ListPool {
 public:
  static std::vector<T> Allocate() {
    auto& cached = Global<ListPool>().m_CacheStack;
    if (cached.empty()) return {};
    std::vector<T> list = std::move(cached.back());
    cached.pop_back();
    return list;
  }

  static void Recycle(std::vector<T>&& list) {
    list.clear();
    Global<ListPool>().m_CacheStack.push_back(std::move(list));
  }

 private:
  std::vector<std::vector<T>> m_CacheStack;
};

}  // namespace Tovane
