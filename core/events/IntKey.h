// A key that is an int or any enumeration's member, and that remembers its name for the log.
#pragma once

#include "platform/base/Value.h"

namespace Tovane {

class IntKey {
 public:
  IntKey(int number) : m_Key(number) {}
  template <class E>
  requires std::is_enum_v<E> IntKey(E member) : m_Key(member) {}
  IntKey(Value boxed) : m_Key(std::move(boxed)) {}

  int Number() const { return m_Key.As<int>(); }
  std::string Name() const { return m_Key.ToString(); }

 private:
  Value m_Key;
};

}  // namespace Tovane
