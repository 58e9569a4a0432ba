// The event bus. EventSystem::S() carries the notices between subsystems; further buses carry private traffic. Main
// thread only.
//
//   EventSystem::S().Register(EngineEventID::OnDateUpdate, {this, &ShopPanel::Refresh});
//   EventSystem::S().Send(EngineEventID::OnApplicationPauseChange, {true});
#pragma once

#include <unordered_map>

#include "core/events/EngineEventID.h"
#include "core/events/IntKey.h"
#include "core/pool/ObjectPool.h"
#include "platform/base/Signal.h"

namespace Tovane {

// A listener takes (int key, const Args& args), or nothing at all.
using OnEvent = Callback<void(int, const Args&)>;

class EventSystem : public TSingleton<EventSystem>, public ICacheAble {
 public:
  // Refuses, with a warning, a listener that the key already has.
  bool Register(const IntKey& key, OnEvent listener);
  void UnRegister(const IntKey& key, const OnEvent& listener);

  // Calls the key's listeners at once, by the rules of a Signal; a failing one fails the sender. False when nobody ever
  // registered for the key.
  bool Send(const IntKey& key, const Args& args = {});

  void OnCacheReset() override;

 private:
  std::unordered_map<int, Signal<int, const Args&>> m_AllListenerMap;
};

}  // namespace Tovane
