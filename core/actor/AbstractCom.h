// The components of an actor. A plain one gets its frames from the actor; a scene-held one is a behaviour on the
// actor's node and gets them from the scene. A module is a component that a module manager also files by name.
#pragma once

#include "platform/scene/Behaviour.h"

namespace Tovane {

class AbstractActor;

namespace ComOrderDefine {
inline constexpr int FIRST = 0, DEFAULT = 100, LAST = 9999;
}

class ICom {
 public:
  // Null while unattached.
  AbstractActor* actor() const { return m_Actor; }

  // Higher runs earlier in a frame.
  virtual int comOrder() const { return ComOrderDefine::DEFAULT; }

  void AwakeCom(AbstractActor& actor) {
    m_Actor = &actor;
    OnActorBind(actor);
    OnComAwake();
  }

  virtual void DestroyCom() {
    OnComDestroy();
    m_Actor = nullptr;
  }

  // In the actor's first frame, or on being added after that.
  virtual void OnComStart() {}
  virtual void OnComEnable() {}
  virtual void OnComUpdate(float /*dt*/) {}
  virtual void OnComLateUpdate(float /*dt*/) {}
  virtual void OnComDisable() {}

 protected:
  virtual ~ICom() = default;

  virtual void OnActorBind(AbstractActor&) {}
  virtual void OnComAwake() {}
  virtual void OnComDestroy() {}

  AbstractActor* m_Actor = nullptr;
};

// Once it is removed from its actor, its listeners, timers and delays no longer run.
class AbstractCom : public Object, public ICom {};

class AbstractTetherCom : public Behaviour, public ICom {
 public:
  void DestroyCom() final {
    ICom::DestroyCom();
    Destroy();
  }

  void OnComUpdate(float) final { throw std::logic_error("OnComUpdate is not supported: use OnFrame"); }
  void OnComLateUpdate(float) final { throw std::logic_error("OnComLateUpdate is not supported: use OnLateFrame"); }
};

class IModule {
 protected:
  virtual ~IModule() = default;
};

class AbstractModule : public AbstractCom, public IModule {};
class AbstractTetherModule : public AbstractTetherCom, public IModule {};

}  // namespace Tovane
