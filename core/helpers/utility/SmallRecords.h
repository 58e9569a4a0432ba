// Small types that other code names: the letters of the phone platforms, a transition between two named states, and
// the empty bases of a client and a server behaviour.
#pragma once

#include <string>

#include "platform/scene/Behaviour.h"

namespace Tovane {

namespace PhonePlatform {
inline constexpr char Android[] = "a";
inline constexpr char Ios[] = "i";
}  // namespace PhonePlatform

template <class T>
class FSMStateTransition {
 public:
  FSMStateTransition(std::string sourceStateName, std::string targetStateName)
      : m_SourceStateName(std::move(sourceStateName)), m_TargetStateName(std::move(targetStateName)) {}

  const std::string& sourceStateName() const { return m_SourceStateName; }
  const std::string& targetStateName() const { return m_TargetStateName; }

 private:
  std::string m_SourceStateName;
  std::string m_TargetStateName;
};

class AbstractClient : public Behaviour {};
class AbstractServer : public Behaviour {};

}  // namespace Tovane
