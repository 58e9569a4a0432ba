// A scene-held singleton: a behaviour, so that it hears the frames and the application's notices. Main thread only.
//
//   class Timer : public TTetherSingleton<Timer> {
//    public:
//     static constexpr TTetherSingletonAttribute kPlace{"[Tools]/Timer"};  // Without one: "Singleton of Timer".
#pragma once

#include <string_view>

#include "core/singleton/TSingleton.h"
#include "platform/scene/Scene.h"

namespace Tovane {

struct TTetherSingletonAttribute {
  std::string_view AbsolutePath;
};

namespace TetherSingleton {

// Once the application is quitting, no further singleton is made.
bool isApplicationQuit();
void SetIsApplicationQuit(bool quitting);

// The node at `path`, built if need be; for an empty path, a new one named after the class.
Node& NodeFor(const std::type_info& type, std::string_view path, bool dontDestroy);

template <class K>
K& CreateComponentOnSceneObject(std::string_view path, bool dontDestroy) {
  return NodeFor(typeid(K), path, dontDestroy).Add<K>();
}

// Adopts the K that is in the scene already or adds one, and initialises it. Null once the application is quitting.
template <class K>
K* CreateTetherSingleton() {
  if (isApplicationQuit()) return nullptr;
  K* instance = Scene::Current().FindBehaviour<K>();
  if (!instance) instance = &CreateComponentOnSceneObject<K>(K::kPlace.AbsolutePath, true);
  static_cast<ISingleton*>(instance)->OnSingletonInit();
  return instance;
}

}  // namespace TetherSingleton

template <class T, class Base = Behaviour>
class TTetherSingleton : public Base, public ISingleton {
 public:
  static constexpr TTetherSingletonAttribute kPlace{};

  // Makes the instance on first use. Throws where TryS() gives null.
  static T& S() {
    T* instance = TryS();
    if (!instance) ThrowNullRef(typeid(T*));
    return *instance;
  }

  // Null when there is none and the application is quitting.
  static T* TryS() {
    if (T* instance = Existing()) return instance;
    Slot& slot = Global<Slot>();
    if (slot.creating) return Scene::Current().FindBehaviour<T>();  // Its own first hooks are asking.

    const Creation creation(slot);
    slot.instance = TetherSingleton::CreateTetherSingleton<T>();
    return slot.instance.Get();
  }

  // Never makes one: for destructors and other clean-up.
  static T* Existing() {
    T* instance = Global<Slot>().instance.Get();
    return instance && !instance->IsDestroyed() ? instance : nullptr;
  }

 private:
  struct Slot {
    Ref<T> instance;
    bool creating = false;
  };

  struct Creation {
    explicit Creation(Slot& filled) : slot(filled) { slot.creating = true; }
    ~Creation() { slot.creating = false; }
    Slot& slot;
  };
};

}  // namespace Tovane
