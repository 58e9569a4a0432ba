// Finds states by key: those that were registered, or new ones from their creators.
#pragma once

#include <functional>
#include <map>
#include <memory>

#include "core/events/IntKey.h"
#include "core/fsm/FSMState.h"
#include "core/log/Log.h"

namespace Tovane {

template <class T>
class FSMStateFactory {
 public:
  using State = std::shared_ptr<FSMState<T>>;
  using StateCreator = std::function<State()>;

  explicit FSMStateFactory(bool alwaysCreate) : m_AlwaysCreate(alwaysCreate) {}

  void RegisterCreator(const IntKey& key, StateCreator creator) {
    if (!creator) return Log::e("Can not register null State Creator.");
    m_CreatorMap.emplace(key.Number(), std::move(creator));
    m_UsesCreators = true;
  }

  void UnRegisterCreator(const IntKey& key) { m_CreatorMap.erase(key.Number()); }

  // The first state under a key stays.
  void RegisterState(const IntKey& key, State state) {
    if (state) m_StateCache.emplace(key.Number(), std::move(state));
  }

  // A state that is forced new is not kept. Null for an unknown key.
  State GetState(const IntKey& key, bool forceCreate = false) {
    if (forceCreate || m_AlwaysCreate) return Create(key);
    if (const auto cached = m_StateCache.find(key.Number()); cached != m_StateCache.end()) return cached->second;
    State state = Create(key);
    RegisterState(key, state);
    return state;
  }

 private:
  State Create(const IntKey& key) const {
    if (const auto creator = m_CreatorMap.find(key.Number()); creator != m_CreatorMap.end()) return creator->second();
    if (m_UsesCreators) Log::w("Not Find State Creator For: {0}", key.Name());
    return nullptr;
  }

  bool m_AlwaysCreate;
  bool m_UsesCreators = false;
  std::map<int, State> m_StateCache;
  std::map<int, StateCreator> m_CreatorMap;
};

}  // namespace Tovane
