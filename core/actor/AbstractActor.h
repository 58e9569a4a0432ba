// A behaviour that owns components and drives them: the newest first, in every pass. Components may come and go at any
// time, also from inside their own hooks.
#pragma once

#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

#include "core/actor/AbstractCom.h"
#include "platform/scene/Node.h"

namespace Tovane {

class EventSystem;

class AbstractActor : public Behaviour {
 public:
  // Wakes and starts the component as far as the actor has come itself. A second one of the same class is refused with
  // a warning; a refused plain component lasts until the end of the frame.
  void AddCom(std::shared_ptr<AbstractCom> com);
  void AddCom(AbstractTetherCom& com) { Attach({&com, &com}); }

  template <class T>
  T& AddCom() {
    const auto com = std::make_shared<T>();
    AddCom(com);
    return *com;
  }

  template <class T>
  T& AddTetherCom() {
    T& com = GetNode().Add<T>();
    AddCom(com);
    return com;
  }

  // The newest component that is a T. Keep it beyond this frame as a Ref.
  template <class T>
  T* GetCom() const {
    for (auto entry = m_ComponentList.rbegin(); entry != m_ComponentList.rend(); ++entry) {
      if (T* match = dynamic_cast<T*>(entry->Get())) return match;
    }
    return nullptr;
  }

  // Of exactly that class.
  ICom* GetCom(const std::type_info& type) const;

  // Does nothing when there is no such component.
  void RemoveCom(ICom* com);
  template <class T>
  void RemoveCom() {
    RemoveCom(GetCom<T>());
  }

  void ProcessAllCom(const std::function<void(ICom&)>& action);

  // The actor's own bus.
  EventSystem& eventSystem();

  void OnWake() final;
  void OnFirstFrame() final;
  void OnFrame() final { UpdateComs(&ICom::OnComUpdate); }
  void OnLateFrame() final { UpdateComs(&ICom::OnComLateUpdate); }
  void OnDestroy() final;

 protected:
  virtual void OnActorAwake() {}
  virtual void OnActorStart() {}
  virtual void OnActorDestroy() {}
  virtual void OnAddCom(ICom&) {}
  virtual void OnRemoveCom(ICom&) {}

 private:
  enum class Stage { Attached, Awake, Started };

  struct Entry {
    ICom* com;
    Ref<Object> object;
    std::shared_ptr<AbstractCom> owned;  // None for a scene-held component, which its node owns.
    Stage stage = Stage::Attached;

    ICom* Get() const { return object ? com : nullptr; }
  };

  bool Attach(Entry entry);
  Entry* EntryOf(const ICom* com);
  void Advance(ICom* com, Stage stage);
  void AdvanceAll(Stage stage);
  void UpdateComs(void (ICom::*hook)(float));

  Stage m_Stage = Stage::Attached;
  std::vector<Entry> m_ComponentList;
  std::vector<Ref<AbstractCom>> m_UpdateComList;  // By ascending order.
  std::shared_ptr<EventSystem> m_EventSystem;
};

}  // namespace Tovane
