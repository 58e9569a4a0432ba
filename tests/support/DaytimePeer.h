// The daytime peer of daytime.py on a free loopback port, in one of its modes, for as long as this lives.
#pragma once

#include <string>

#include "tests/support/Script.h"

namespace Tovane {

class DaytimePeer {
 public:
  explicit DaytimePeer(const std::string& mode) : m_Script({"python3", "tests/support/daytime.py", mode}) {}

  std::string Address() const { return "127.0.0.1:" + m_Script.Port(); }
  int Port() const { return std::stoi(m_Script.Port()); }

  // The time of the line that mode "nist" sends: 2024-03-14 12:34:56 UTC.
  static constexpr int64_t kNistSeconds = 1710419696;

 private:
  Script m_Script;
};

}  // namespace Tovane
