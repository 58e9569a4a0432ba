// A small TCP client for protocols that answer once and close, such as daytime: connect, read what comes, done. It
// blocks its caller, within a deadline for the whole exchange.
#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Tovane::Tcp {

// A failed name look-up, connection or read, or an answer over the cap.
class SocketError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Endpoint {
  std::string host;
  int port = 0;

  // "host", "host:port", "[::1]" or "[::1]:port". Throws SocketError for an empty host or a port outside 1 to 65535.
  static Endpoint Parse(std::string_view text, int defaultPort);
};

struct ReadLimits {
  std::chrono::milliseconds connect{5000};  // For the look-up and the connection.
  std::chrono::milliseconds total{5000};    // For all of it, from the call.
  size_t largestAnswer = 1024;
};

// Connects, sends nothing, and reads until the peer closes. Throws SocketError when a deadline passes or the answer
// grows beyond its cap.
std::string Exchange(const Endpoint& peer, const ReadLimits& limits = {});

}  // namespace Tovane::Tcp
