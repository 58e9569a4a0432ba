// A list of callbacks that may change while it is being called: one that is removed before its turn is skipped, and one
// that is added meanwhile is called in the same round.
#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/base/Callback.h"
#include "platform/base/PlatformLog.h"

namespace Tovane {

template <class... Params>
class Signal {
 public:
  using Listener = Callback<void(Params...)>;

  Signal() = default;
  Signal(Signal&&) = default;
  Signal& operator=(Signal&&) = default;

  // Refuses an empty listener and one that is already there.
  bool Add(Listener listener) {
    if (!listener || Contains(listener)) return false;
    if (!m_List) m_List = std::make_shared<List>();
    m_List->Compact();
    m_List->listeners.push_back(std::move(listener));
    return true;
  }

  void Remove(const Listener& listener) {
    if (m_List) std::ranges::replace(m_List->listeners, Listener(listener), Listener());
  }

  void Clear() {
    if (m_List) std::ranges::fill(m_List->listeners, Listener());
  }

  bool Contains(const Listener& listener) const {
    return m_List && std::ranges::count(m_List->listeners, listener) > 0;
  }

  bool Empty() const {
    return !m_List || std::ranges::none_of(m_List->listeners, [](const Listener& listener) { return bool(listener); });
  }

  // Calls the listeners in the order they were added. An exception ends the round and reaches the caller.
  void operator()(Params... params) const {
    ForEach([&](const Listener& listener) { listener(params...); });
  }

  // The same, but an exception is logged and the round goes on.
  void CallGuarded(Params... params) const {
    ForEach([&](const Listener& listener) { Guarded([&] { listener(params...); }); });
  }

 private:
  struct List {
    std::vector<Listener> listeners;
    int rounds = 0;  // While a round is under way, a removed listener leaves a gap, so that the indexes hold.

    void Compact() {
      if (rounds == 0) std::erase_if(listeners, [](const Listener& listener) { return !listener; });
    }
  };

  // Keeps the list alive, since a listener may destroy the signal.
  struct Round {
    explicit Round(std::shared_ptr<List> called) : list(std::move(called)) { ++list->rounds; }
    ~Round() { --list->rounds; }
    std::shared_ptr<List> list;
  };

  template <class Visit>
  void ForEach(Visit visit) const {
    if (!m_List) return;
    const Round round(m_List);
    for (size_t i = 0; i < round.list->listeners.size(); ++i) visit(round.list->listeners[i]);
  }

  std::shared_ptr<List> m_List;
};

}  // namespace Tovane
