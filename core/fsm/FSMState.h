// One state of an entity of class T. It holds no link to its machine, and reaches it through the entity.
#pragma once

#include "platform/base/TypeName.h"
#include "platform/base/Value.h"

namespace Tovane {

template <class T>
class FSMState : public Object {
 public:
  virtual std::string stateName() const { return ShortTypeName(typeid(*this)); }

  virtual void Enter(T& /*entity*/) {}
  virtual void Execute(T& /*entity*/, float /*dt*/) {}
  virtual void Exit(T& /*entity*/) {}
  virtual void OnMsg(T& /*entity*/, int /*key*/, const Args&) {}
};

}  // namespace Tovane
