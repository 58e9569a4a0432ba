/*
 * Keeps one Signal per key number: Register creates it on demand, and Send looks it up and calls
 * it. UnRegister leaves an emptied Signal in the map, so Send still answers true after a key's
 * last listener has gone.
 */
#include "core/events/EventSystem.h"

#include "core/log/Log.h"

namespace Tovane {

bool EventSystem::Register(const IntKey& key, OnEvent listener) {
  // Tested before the map is touched, because the lookup below would create an entry and make Send
  // answer true for a key without listeners.
  if (!listener) return false;
  const bool added = m_AllListenerMap[key.Number()].Add(std::move(listener));
  if (!added) Log::w("Already Register Same Event:{0}", key.Name());
  return added;
}

void EventSystem::UnRegister(const IntKey& key, const OnEvent& listener) {
  const auto entry = m_AllListenerMap.find(key.Number());
  if (entry != m_AllListenerMap.end()) entry->second.Remove(listener);
}

bool EventSystem::Send(const IntKey& key, const Args& args) {
  const auto entry = m_AllListenerMap.find(key.Number());
  if (entry == m_AllListenerMap.end()) return false;
  entry->second(key.Number(), args);
  return true;
}

// Each list is emptied first, which also ends a Send that is walking it.
void EventSystem::OnCacheReset() {
  for (auto& [key, listeners] : m_AllListenerMap) listeners.Clear();
  m_AllListenerMap.clear();
}

}  // namespace Tovane
