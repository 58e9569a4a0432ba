// Classes that are found by name: the behaviours of templates, and adapters that a setting picks. Nothing registers
// itself; each folder has one function that registers its classes.
#pragma once

#include <memory>
#include <string_view>
#include <typeinfo>

#include "platform/base/Object.h"

namespace Tovane::Classes {

using Factory = std::unique_ptr<Object> (*)();

// Throws when another class already has the same short name.
void Add(const std::type_info& type, Factory factory);

// One more name for a class, for callers that build names by a rule of their own. Throws as Add does.
void AddName(std::string_view name, Factory factory);

// By short name ("WinPanel") or full name ("Brindlecote.Game.WinPanel"); null for an unknown one.
Factory Find(std::string_view name);

// A class may have a say in how it is made through a static Make<T>(), as behaviours do.
template <std::derived_from<Object> T>
std::unique_ptr<Object> Make() {
  if constexpr (requires { T::template Make<T>(); }) {
    return T::template Make<T>();
  } else {
    return std::make_unique<T>();
  }
}

template <class... Ts>
void Register() {
  (Add(typeid(Ts), &Make<Ts>), ...);
}

// Null when the name is unknown or its class is no Base.
template <class Base>
std::unique_ptr<Base> Create(std::string_view name) {
  const Factory factory = Find(name);
  std::unique_ptr<Object> object = factory ? factory() : nullptr;
  if (!dynamic_cast<Base*>(object.get())) return nullptr;
  return std::unique_ptr<Base>(dynamic_cast<Base*>(object.release()));
}

}  // namespace Tovane::Classes
