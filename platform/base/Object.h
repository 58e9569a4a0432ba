// Lifetime. A parent owns its children; everyone else holds a Ref, which reads as null once its target is gone and
// throws when it is followed after that.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace Tovane {

// True for as long as an Object lives. Whoever must know shares it.
using LifeSign = std::shared_ptr<const bool>;

// The base of whatever can be referred to or can own a callback. A plain Object also makes a handy owner for work that
// should end together: assign it a new Object and everything that the old one owned falls silent.
class Object {
 public:
  Object() = default;
  Object(const Object&) {}  // A copy is another object, with a life of its own.
  Object& operator=(const Object& other) {
    if (this != &other) Renew();
    return *this;
  }
  virtual ~Object() { Expire(); }

  LifeSign Life() const { return m_Alive; }

  // Ends the object's life ahead of its memory: references read as null and its callbacks no longer run.
  void Expire() { *m_Alive = false; }

  // Ends this life and starts another, for an object that a pool hands out again.
  void Renew() {
    Expire();
    m_Alive = std::make_shared<bool>(true);
  }

 private:
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowNullRef(const std::type_info& target);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : m_Target(target), m_Life(target ? target->Life() : nullptr) {}
  template <class U>
  requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return m_Life && *m_Life ? m_Target : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T& operator*() const {
    if (!Get()) ThrowNullRef(typeid(T*));
    return *m_Target;
  }
  T* operator->() const { return &**this; }

  // Null when the target is no U.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

 private:
  T* m_Target = nullptr;
  LifeSign m_Life;
};

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

}  // namespace Tovane
