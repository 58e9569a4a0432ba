/*
 * Carries an actor's components through attaching, waking, starting, updating and destruction.
 * Attach files a component and brings it up to the stage the actor has reached; OnWake and
 * OnFirstFrame move the actor on and take along whatever is behind. Passes run over copies of the
 * lists, so a hook that adds or removes a component leaves the iteration intact.
 */
#include "core/actor/AbstractActor.h"

#include "core/events/EventSystem.h"
#include "core/log/Log.h"
#include "platform/base/Reversed.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

namespace Tovane {

void AbstractActor::AddCom(std::shared_ptr<AbstractCom> com) {
  if (!com || Attach({com.get(), com.get(), com})) return;
  // The same object added twice is refused too, but it is still attached and must not be deleted.
  if (!EntryOf(com.get())) Scene::Current().DeleteLater(std::move(com));
}

bool AbstractActor::Attach(Entry entry) {
  ICom& com = *entry.com;
  if (GetCom(typeid(com))) {
    Log::w("Already Add Component:{0}", GetNode().Name());
    return false;
  }
  if (entry.owned) {
    m_UpdateComList.emplace_back(entry.owned.get());
    // UpdateComs walks this backwards: A, B, C added with orders 100, 0, 100 lie as B, A, C and
    // run as C, A, B.
    std::ranges::stable_sort(m_UpdateComList, {}, [](const Ref<AbstractCom>& each) { return each->comOrder(); });
  }
  m_ComponentList.push_back(std::move(entry));
  OnAddCom(com);
  if (m_Stage >= Stage::Awake) Advance(&com, Stage::Awake);
  if (m_Stage >= Stage::Started) Advance(&com, Stage::Started);
  return true;
}

ICom* AbstractActor::GetCom(const std::type_info& type) const {
  for (const Entry& entry : m_ComponentList) {
    if (ICom* com = entry.Get(); com && typeid(*com) == type) return com;
  }
  return nullptr;
}

AbstractActor::Entry* AbstractActor::EntryOf(const ICom* com) {
  const auto entry = std::ranges::find(m_ComponentList, com, &Entry::Get);
  // An entry whose object is gone reads as null, so a null com could match it.
  return com && entry != m_ComponentList.end() ? &*entry : nullptr;
}

void AbstractActor::RemoveCom(ICom* com) {
  const Entry* entry = EntryOf(com);
  if (!entry) return;
  // Keeps a plain component alive through the hooks below, once its entry is erased.
  const std::shared_ptr<AbstractCom> owned = entry->owned;
  m_ComponentList.erase(m_ComponentList.begin() + (entry - m_ComponentList.data()));
  std::erase(m_UpdateComList, Ref(owned.get()));

  OnRemoveCom(*com);
  com->DestroyCom();
  Scene::Current().DeleteLater(owned);
}

void AbstractActor::ProcessAllCom(const std::function<void(ICom&)>& action) {
  const std::vector<Entry> entries = m_ComponentList;
  for (const Entry& entry : Reversed(entries)) {
    if (EntryOf(entry.Get())) action(*entry.com);
  }
}

EventSystem& AbstractActor::eventSystem() {
  if (!m_EventSystem) m_EventSystem = ObjectPool<EventSystem>::S().Allocate();
  return *m_EventSystem;
}

// An earlier hook may have removed the component.
void AbstractActor::Advance(ICom* com, Stage stage) {
  Entry* entry = EntryOf(com);
  if (!entry || entry->stage >= stage) return;
  // Set before the hook runs, so that a hook leading back here does not run twice.
  entry->stage = stage;
  stage == Stage::Awake ? com->AwakeCom(*this) : com->OnComStart();
}

// Goes on until none is left behind, since a hook may attach further components.
void AbstractActor::AdvanceAll(Stage stage) {
  const auto isBehind = [stage](const Entry& entry) { return entry.Get() && entry.stage < stage; };
  while (std::ranges::any_of(m_ComponentList, isBehind)) ProcessAllCom([&](ICom& com) { Advance(&com, stage); });
  m_Stage = stage;
}

void AbstractActor::OnWake() {
  for (AbstractTetherCom* com : GetNode().GetAll<AbstractTetherCom>()) {
    // Those added before the wake are filed already. The others are only filed here, since m_Stage
    // is still Attached, and wake after OnActorAwake.
    if (!EntryOf(com)) AddCom(*com);
  }
  OnActorAwake();
  AdvanceAll(Stage::Awake);
}

void AbstractActor::OnFirstFrame() {
  OnActorStart();
  AdvanceAll(Stage::Started);
}

// On a copy, since a component may come or go meanwhile; most actors have none to update.
void AbstractActor::UpdateComs(void (ICom::*hook)(float)) {
  if (m_UpdateComList.empty()) return;
  const float dt = Clock::GameDelta();
  const std::vector<Ref<AbstractCom>> coms = m_UpdateComList;
  for (const Ref<AbstractCom>& com : Reversed(coms)) {
    if (com) (*com.*hook)(dt);
  }
}

void AbstractActor::OnDestroy() {
  // The list stays whole during this pass, so a hook can still find the other components;
  // OnActorDestroy finds none.
  ProcessAllCom(&ICom::DestroyCom);
  m_UpdateComList.clear();
  for (const Entry& entry : std::exchange(m_ComponentList, {})) Scene::Current().DeleteLater(entry.owned);
  OnActorDestroy();
}

}  // namespace Tovane
