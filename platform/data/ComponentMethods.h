// Methods of behaviours that data can call by name: the behaviour's full type name ("Brindlecote.Game.LevelPanel"),
// the method's name, and texts as its arguments. Nothing registers itself; each folder's register function adds its
// own.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/TypeName.h"
#include "platform/base/Value.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Node.h"

namespace Tovane::ComponentMethods {

using Method = std::function<Value(Behaviour&, const std::vector<std::string>&)>;
using Finder = Behaviour* (*)(const Node&);

void AddType(std::string fullName, Finder finder);
void AddMethod(const std::string& fullName, std::string method, Method call);

template <class T>
void Register(std::string method, std::function<Value(T&, const std::vector<std::string>&)> call) {
  const std::string type = FullTypeName(typeid(T));
  AddType(type, [](const Node& node) -> Behaviour* { return node.Get<T>(); });
  AddMethod(type, std::move(method), [call = std::move(call)](Behaviour& self, const std::vector<std::string>& args) {
    return call(static_cast<T&>(self), args);
  });
}

// Null for an unknown type or method.
Finder FindType(std::string_view fullName);
const Method* FindMethod(std::string_view fullName, std::string_view method);

}  // namespace Tovane::ComponentMethods
