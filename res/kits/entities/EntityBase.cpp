/*
 * Takes entities through their states inside the registry's sweep: one tick starts the components,
 * later ones tick them, and a tick after DestorySelf ends them and unregisters the entity.
 */
#include "res/kits/entities/EntityBase.h"

#include <algorithm>

namespace Tovane {

void EntityBase::DestorySelf(EntityBase* tar) {
  if (tar) tar->OnDesotrySelf();
}

void EntityBase::Start() {
  // Walks a copy, because a component that adds another one here would invalidate an iteration
  // over the list itself.
  for (const std::shared_ptr<BaseComponent>& component : std::vector(_components)) component->Start();
}

void EntityBase::Tick(float deltaTime) {
  switch (_eEntityState) {
    case EntityStateEnum::BeforeStart:
      Start();
      _eEntityState = EntityStateEnum::Active;
      break;
    case EntityStateEnum::Active:
      for (const std::shared_ptr<BaseComponent>& component : std::vector(_components)) component->Tick(deltaTime);
      break;
    case EntityStateEnum::WaitingDestory:
      // Set first, so that a nested Tick from a component's OnDestory finds Destroyed and does
      // nothing.
      _eEntityState = EntityStateEnum::Destroyed;
      for (const std::shared_ptr<BaseComponent>& component : std::vector(_components)) component->OnDestory();
      EntityMgr::S().UnRegisterEntity(*this);
      break;
    case EntityStateEnum::None:
    case EntityStateEnum::Destroyed: break;
  }
}

void EntityMgr::RegisterEntity(std::shared_ptr<EntityBase> entity) {
  entity->_entityId = _nCounter++;
  _entities.push_back(std::move(entity));
}

void EntityMgr::UnRegisterEntity(EntityBase& entity) {
  const auto found = std::ranges::find(_entities, &entity, &std::shared_ptr<EntityBase>::get);
  if (found == _entities.end()) return;
  // Holds the entity past the erase, so that Dispose runs on a live object that the list already
  // lacks.
  std::shared_ptr<EntityBase> leaving = std::move(*found);
  _entities.erase(found);
  leaving->Dispose();
  if (m_Sweeps > 0) m_Retired.push_back(std::move(leaving));
}

void EntityMgr::Tick(float fDeltaTime) {
  // A count and not a flag, since an entity's tick may run a sweep of its own: the inner one goes
  // from 2 back to 1 and leaves the retired entities to the outer one.
  ++m_Sweeps;
  for (size_t i = 0; i < _entities.size(); ++i) {
    const std::shared_ptr<EntityBase> entity = _entities[i];  // Kept alive while it ticks.
    entity->Tick(fDeltaTime);
  }
  if (--m_Sweeps == 0) m_Retired.clear();
}

void EntityFSM::InitComponent(EntityBase& owner) {
  BaseComponent::InitComponent(owner);
  m_FSMEntity = std::make_unique<FSMStateMachine<EntityBase>>(owner);
  m_FSMEntity->SetStateFactory(std::make_shared<FSMStateFactory<EntityBase>>(false));
  RegisterState();
}

void EntityFSM::Tick(float deltaTime) {
  if (m_FSMEntity) m_FSMEntity->UpdateState(deltaTime);
}

void EntityModel::OnDestory() {
  m_Loader = nullptr;
  m_ObjModel = nullptr;
}

}  // namespace Tovane
