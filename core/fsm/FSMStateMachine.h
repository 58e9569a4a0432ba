// A state machine for one entity: a current state, the one before it, and a global state that runs beside them. A state
// may switch the machine from inside its own hooks.
#pragma once

#include "core/fsm/FSMStateFactory.h"

namespace Tovane {

template <class T>
class FSMStateMachine {
 public:
  using State = std::shared_ptr<FSMState<T>>;
  using Factory = std::shared_ptr<FSMStateFactory<T>>;

  explicit FSMStateMachine(T& entity) : m_Entity(&entity) {}
  virtual ~FSMStateMachine() = default;

  const State& currentState() const { return m_CurrentState; }
  const State& previousState() const { return m_PreviousState; }
  const State& globalState() const { return m_GlobalState; }

  const Factory& stateFactory() const { return m_StateFactory; }
  void SetStateFactory(Factory factory) { m_StateFactory = std::move(factory); }

  // Only UpdateState heeds it.
  bool isRunning() const { return m_IsRunning; }
  void SetIsRunning(bool running) { m_IsRunning = running; }

  // Forgets the states without leaving them.
  void ResetStateMachine(T& entity, Factory factory) {
    m_CurrentState = m_PreviousState = m_GlobalState = nullptr;
    m_StateFactory = std::move(factory);
    m_Entity = &entity;
  }

  void SetCurrentState(State state) {
    if (state == m_CurrentState) return Log::i("Change To SameState!");
    if (const State left = m_CurrentState) {
      left->Exit(*m_Entity);
      m_PreviousState = left;
    }
    Enter(m_CurrentState, state);
    OnCurrentStateChange();
    OnPreviousStateChange();
  }

  void SetCurrentStateByID(const IntKey& key, bool forceCreate = false) {
    const State state = GetStateFromFactory(key, forceCreate);
    state ? SetCurrentState(state) : Log::w("Not Find State By ID:{0}", key.Name());
  }

  void RevertToPreviousState() { SetCurrentState(m_PreviousState); }

  void SetGlobalState(State state) {
    if (const State left = m_GlobalState) left->Exit(*m_Entity);
    Enter(m_GlobalState, state);
    OnGlobalStateChange();
  }

  void SetGlobalStateByID(const IntKey& key, bool forceCreate = false) {
    if (const State state = GetStateFromFactory(key, forceCreate)) SetGlobalState(state);
  }

  // The copies keep a state alive while it replaces itself.
  void UpdateState(float dt) {
    if (!m_IsRunning) return;
    if (const State global = m_GlobalState) global->Execute(*m_Entity, dt);
    if (const State current = m_CurrentState) current->Execute(*m_Entity, dt);
  }

  virtual void SendMsg(int /*key*/, const Args&) {}

 protected:
  virtual void OnGlobalStateChange() {}
  virtual void OnCurrentStateChange() {}
  virtual void OnPreviousStateChange() {}

 private:
  void Enter(State& place, const State& state) {
    place = state;
    if (state) state->Enter(*m_Entity);
  }

  State GetStateFromFactory(const IntKey& key, bool forceCreate) const {
    return m_StateFactory ? m_StateFactory->GetState(key, forceCreate) : nullptr;
  }

  T* m_Entity;
  State m_CurrentState, m_PreviousState, m_GlobalState;
  Factory m_StateFactory;
  bool m_IsRunning = true;
};

}  // namespace Tovane
