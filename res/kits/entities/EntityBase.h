// Plain entities that own a list of components. The registry numbers each one as it is made, and its sweep starts,
// ticks and destroys them; the owner of the registry drives the sweep once a frame.
//
//   Ref<Monster> monster = EntityBase::Create<Monster>();
//   monster->AddComponent(std::make_shared<EntityFSM>());
//   EntityMgr::S().Tick(Clock::GameDelta());
#pragma once

#include <memory>
#include <vector>

#include "core/fsm/FSMStateMachine.h"
#include "core/singleton/TSingleton.h"
#include "platform/scene/Node.h"
#include "res/loading/DisposableObject.h"
#include "res/loading/ResLoader.h"

namespace Tovane {

class EntityBase;

class BaseComponent {
 public:
  virtual ~BaseComponent() = default;
  virtual void InitComponent(EntityBase& owner) { m_Owner = &owner; }
  virtual void Start() {}
  virtual void Tick(float /*deltaTime*/) {}
  virtual void OnDestory() {}
  virtual void OnDrawGizmos() {}

  EntityBase* owner() const { return m_Owner; }

 protected:
  EntityBase* m_Owner = nullptr;
};

class EntityBase : public Object, public DisposableObject {
 public:
  enum class EntityStateEnum { None, BeforeStart, Active, WaitingDestory, Destroyed };

  // Makes the entity and registers it; the registry owns it.
  template <std::derived_from<EntityBase> T, class... Args>
  static Ref<T> Create(Args&&... args);

  EntityBase() = default;
  EntityBase(const EntityBase&) = delete;
  EntityBase& operator=(const EntityBase&) = delete;

  int EntityID() const { return _entityId; }
  EntityStateEnum state() const { return _eEntityState; }
  const std::vector<std::shared_ptr<BaseComponent>>& components() const { return _components; }

  template <std::derived_from<BaseComponent> T>
  std::shared_ptr<T> AddComponent(std::shared_ptr<T> comp) {
    comp->InitComponent(*this);
    _components.push_back(comp);
    return comp;
  }

  // Marks the entity for destruction in its next tick; nothing for no entity.
  static void DestorySelf(EntityBase* tar);

  virtual void Tick(float deltaTime);

 protected:
  void DisposeGC() override { _components.clear(); }
  virtual void OnDesotrySelf() { _eEntityState = EntityStateEnum::WaitingDestory; }
  virtual void Start();

 private:
  friend class EntityMgr;

  int _entityId = -1;
  EntityStateEnum _eEntityState = EntityStateEnum::BeforeStart;
  std::vector<std::shared_ptr<BaseComponent>> _components;
};

// Entities in registration order. Numbers only grow, so none is reused.
class EntityMgr : public TSingleton<EntityMgr> {
 public:
  void RegisterEntity(std::shared_ptr<EntityBase> entity);

  // Takes the entity out and disposes of it. Its memory goes at the end of the sweep that runs, or at once when none
  // does, so an entity may unregister itself inside its own tick.
  void UnRegisterEntity(EntityBase& entity);

  // Walks by index: an entity that leaves during its tick moves the next one into its place, and that one waits for
  // the next sweep.
  void Tick(float fDeltaTime);

  int Count() const { return static_cast<int>(_entities.size()); }

 private:
  int _nCounter = 0;
  std::vector<std::shared_ptr<EntityBase>> _entities;
  std::vector<std::shared_ptr<EntityBase>> m_Retired;
  int m_Sweeps = 0;
};

template <std::derived_from<EntityBase> T, class... Args>
Ref<T> EntityBase::Create(Args&&... args) {
  auto entity = std::make_shared<T>(std::forward<Args>(args)...);
  Ref<T> handle(entity.get());
  EntityMgr::S().RegisterEntity(std::move(entity));
  return handle;
}

// A state machine over the entity, which the component ticks. Subclasses register their states in RegisterState.
class EntityFSM : public BaseComponent {
 public:
  void InitComponent(EntityBase& owner) override;
  void Tick(float deltaTime) override;

  FSMStateMachine<EntityBase>* fsmMachine() const { return m_FSMEntity.get(); }

 protected:
  virtual void RegisterState() {}

 private:
  std::unique_ptr<FSMStateMachine<EntityBase>> m_FSMEntity;
};

// The entity's picture in the scene. Nothing in the kit loads it: a subclass does, with the loader it was given.
class EntityModel : public BaseComponent {
 public:
  explicit EntityModel(Ref<ResLoader> loader) : m_Loader(std::move(loader)) {}

  void OnDestory() override;

  const Ref<Node>& ObjModel() const { return m_ObjModel; }
  void SetObjModel(Ref<Node> model) { m_ObjModel = std::move(model); }
  // The model's node, which is its transform; null without one.
  Node* TrsModel() const { return m_ObjModel.Get(); }
  const Ref<ResLoader>& loader() const { return m_Loader; }

 private:
  Ref<ResLoader> m_Loader;
  Ref<Node> m_ObjModel;
};

}  // namespace Tovane
