// Remembers what one owner registered on a bus, so that all of it can be taken off at once.
#pragma once

#include "core/events/EventSystem.h"

namespace Tovane {

class EventRegisterHelper : public ICacheAble {
 public:
  explicit EventRegisterHelper(EventSystem* bus = nullptr) : m_EventSystem(bus) {}

  EventSystem* eventSystem() const { return m_EventSystem.Get(); }
  void SetEventSystem(EventSystem* bus) { m_EventSystem = bus; }

  // A listener that the bus refuses is somebody else's to remove.
  void Register(const IntKey& key, const OnEvent& listener) {
    if (m_EventSystem->Register(key, listener)) m_DataList.push_back({key.Number(), listener});
  }

  void UnRegisterAll() {
    for (; !m_DataList.empty(); m_DataList.pop_back()) {
      if (m_EventSystem) m_EventSystem->UnRegister(m_DataList.back().key, m_DataList.back().listener);
    }
  }

  void Reset() {
    UnRegisterAll();
    m_EventSystem = nullptr;
  }

  void OnCacheReset() override { Reset(); }

 private:
  struct EventRegisterUnit {
    int key;
    OnEvent listener;
  };

  std::vector<EventRegisterUnit> m_DataList;
  Ref<EventSystem> m_EventSystem;
};

}  // namespace Tovane
