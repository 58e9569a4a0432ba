/*
 * Reads one whole answer from a TCP peer under fixed deadlines. Exchange works out the points in
 * time, Connect gets the addresses from Resolve and tries them in turn, and the read loop gathers
 * bytes until the peer closes. The sockets do not block, so the waiting happens in Socket::Wait,
 * which takes a point in time and not a length; repeated waits therefore cannot add up beyond it.
 * Failures leave as SocketError.
 */
#include "platform/net/TcpClient.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fcntl.h>
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

namespace Tovane::Tcp {
namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void Fail(const std::string& what) { throw SocketError(what); }

// To be called straight after the failed step, since later calls may change errno.
std::string SystemError(const char* step) { return std::string(step) + ": " + std::strerror(errno); }

int MillisecondsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  // Never negative, because poll takes a negative timeout as no limit at all. At 0 it still
  // reports what is ready already.
  return left > 0 ? static_cast<int>(left) : 0;
}

struct AddressList {
  ~AddressList() {
    if (list) freeaddrinfo(list);
  }
  addrinfo* list = nullptr;
};

// The look-up runs on a thread of its own, since the system's resolver has no deadline; one that outlasts the wait
// finishes alone and is forgotten.
std::shared_ptr<AddressList> Resolve(const Endpoint& peer, Clock::time_point deadline) {
  // Shared by the waiting caller and the look-up thread, so whichever finishes last frees it, and
  // the address list with it.
  struct Lookup {
    std::mutex lock;
    std::condition_variable done;
    bool finished = false;
    int status = 0;
    std::shared_ptr<AddressList> addresses = std::make_shared<AddressList>();
  };
  auto lookup = std::make_shared<Lookup>();
  // Host and port are copied in, as the thread may outlive `peer`.
  std::thread([lookup, host = peer.host, port = std::to_string(peer.port)] {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Without a socket type the resolver would list an address once for each type.
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* list = nullptr;
    const int status = getaddrinfo(host.c_str(), port.c_str(), &hints, &list);
    const std::lock_guard guard(lookup->lock);
    lookup->addresses->list = list;
    lookup->status = status;
    lookup->finished = true;
    lookup->done.notify_all();
  }).detach();

  std::unique_lock guard(lookup->lock);
  // The predicate covers a look-up that finished before the wait began, and wakeups without cause.
  if (!lookup->done.wait_until(guard, deadline, [&] { return lookup->finished; })) {
    Fail("no address for " + peer.host + " in time");
  }
  if (lookup->status != 0) Fail("no address for " + peer.host + ": " + gai_strerror(lookup->status));
  return lookup->addresses;
}

class Socket {
 public:
  explicit Socket(const addrinfo& address) : m_Fd(socket(address.ai_family, address.ai_socktype, address.ai_protocol)) {
    if (m_Fd < 0) Fail(SystemError("socket"));
    // Non-blocking, so that connect returns at once and the deadline is kept by Wait.
    if (fcntl(m_Fd, F_SETFL, fcntl(m_Fd, F_GETFL) | O_NONBLOCK) != 0) Fail(SystemError("fcntl"));
  }
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  ~Socket() { close(m_Fd); }

  int fd() const { return m_Fd; }

  // False when the deadline passed first.
  bool Wait(short events, Clock::time_point deadline) const {
    pollfd entry{m_Fd, events, 0};
    while (true) {
      const int ready = poll(&entry, 1, MillisecondsUntil(deadline));
      // Also reached on an error or a hang-up; the caller learns which from SO_ERROR or recv.
      if (ready > 0) return true;
      if (ready == 0) return false;
      // A signal only interrupts the wait: the loop polls again for the time that is left.
      if (errno != EINTR) Fail(SystemError("poll"));
    }
  }

 private:
  int m_Fd;
};

std::unique_ptr<Socket> Connect(const Endpoint& peer, Clock::time_point deadline) {
  const std::shared_ptr<AddressList> addresses = Resolve(peer, deadline);
  std::string lastError = "no address for " + peer.host;
  for (const addrinfo* address = addresses->list; address; address = address->ai_next) {
    auto socket = std::make_unique<Socket>(*address);
    if (connect(socket->fd(), address->ai_addr, address->ai_addrlen) == 0) return socket;
    // EINPROGRESS is the usual answer of a non-blocking connect. Other errors rule out this
    // address, and the next is tried.
    if (errno != EINPROGRESS) {
      lastError = SystemError("connect");
      continue;
    }
    // The addresses share one deadline, so once it has passed there is no time for another.
    if (!socket->Wait(POLLOUT, deadline)) Fail("no connection to " + peer.host + " in time");
    int error = 0;
    socklen_t length = sizeof error;
    // The socket also turns writable when the connection fails; SO_ERROR tells the two apart.
    getsockopt(socket->fd(), SOL_SOCKET, SO_ERROR, &error, &length);
    if (error == 0) return socket;
    lastError = std::string("connect: ") + std::strerror(error);
  }
  Fail(lastError);
}

}  // namespace

Endpoint Endpoint::Parse(std::string_view text, int defaultPort) {
  Endpoint endpoint{.port = defaultPort};
  std::string_view host = text, port;
  // For "[::1]:80" the bracket closes at 4, which leaves "::1" as the host and ":80", then "80",
  // as the port. Unbracketed, the last colon starts the port, so an IPv6 address needs its
  // brackets.
  if (host.starts_with('[')) {
    const size_t close = host.find(']');
    if (close == std::string_view::npos) Fail("bad address: " + std::string(text));
    port = host.substr(close + 1);
    host = host.substr(1, close - 1);
    if (!port.empty() && !port.starts_with(':')) Fail("bad address: " + std::string(text));
    if (!port.empty()) port.remove_prefix(1);
  } else if (const size_t colon = host.rfind(':'); colon != std::string_view::npos) {
    port = host.substr(colon + 1);
    host = host.substr(0, colon);
  }
  if (host.empty()) Fail("no host in: " + std::string(text));
  // An empty port, as in "host:", keeps the default.
  if (!port.empty()) {
    const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), endpoint.port);
    // The whole text must be the number, so "80x" is refused. A negative one parses, but fails the
    // range check below.
    if (error != std::errc() || end != port.data() + port.size()) Fail("bad port in: " + std::string(text));
  }
  if (endpoint.port < 1 || endpoint.port > 65535) Fail("bad port in: " + std::string(text));
  endpoint.host = host;
  return endpoint;
}

std::string Exchange(const Endpoint& peer, const ReadLimits& limits) {
  const Clock::time_point start = Clock::now(), end = start + limits.total;
  // The connection gets its own limit, but no more than the exchange as a whole has.
  const std::unique_ptr<Socket> socket = Connect(peer, std::min(end, start + limits.connect));

  std::string answer;
  char buffer[4096];
  while (true) {
    if (!socket->Wait(POLLIN, end)) Fail("no whole answer from " + peer.host + " in time");
    // With a cap of 1024 and 1000 bytes read, there is room for 25. It stays at least 1, since an
    // answer past the cap has already thrown; a recv of 0 bytes would look like the peer closing.
    const size_t room = std::min(sizeof buffer, limits.largestAnswer + 1 - answer.size());  // One past the cap tells.
    const ssize_t count = recv(socket->fd(), buffer, room, 0);
    if (count == 0) return answer;
    if (count < 0) {
      // Readiness can prove false, and signals can interrupt; both lead back to Wait, under the
      // same deadline.
      if (errno == EAGAIN || errno == EINTR) continue;
      Fail(SystemError("recv"));
    }
    answer.append(buffer, static_cast<size_t>(count));
    if (answer.size() > limits.largestAnswer) {
      Fail("the answer of " + peer.host + " is over " + std::to_string(limits.largestAnswer) + " bytes");
    }
  }
}

}  // namespace Tovane::Tcp
