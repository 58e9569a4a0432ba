// The daytime peer of tests/peers/daytime-peer.py on a free loopback port, in one of its modes, for as long as this
// lives.
#pragma once

#include <string>

#include "tests/support/LoopbackPeer.h"

namespace Tovane {

class DaytimePeer {
 public:
  explicit DaytimePeer(const std::string& mode) : m_Peer({"python3", "tests/peers/daytime-peer.py", mode}) {}

  std::string Address() const { return "127.0.0.1:" + std::to_string(Port()); }
  int Port() const { return m_Peer.Port(); }

  // The time of the line that mode "nist" sends: 2024-03-14 12:34:56 UTC.
  static constexpr int64_t kNistSeconds = 1710419696;

 private:
  LoopbackPeer m_Peer;
};

}  // namespace Tovane
