// Servers on the loopback interface that answer as a test tells them, or not at all. To put one in the place of the
// level service: Http::SetRouter(RouteTo(server.Address())).
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <vector>

#include "platform/net/Http.h"
#include "platform/net/HttpServer.h"

namespace Tovane {

inline Http::Router RouteTo(const HostAndPort& address) {
  return {kNoOwner, [address] { return std::optional(address.ToString()); }};
}

// Nothing listens here.
inline const HostAndPort kDeadAddress{"127.0.0.1", 1};

// Keeps every request. The handler runs on the server's threads.
class ScriptedServer {
 public:
  explicit ScriptedServer(HttpServer::Handler handler)
      : m_Server({}, [this, handler = std::move(handler)](const HttpServer::Request& request) {
          const std::lock_guard lock(m_Lock);
          m_Requests.push_back(request);
          return handler(request);
        }) {}

  ScriptedServer(int status, std::string body)
      : ScriptedServer([reply = HttpServer::Reply{status, std::move(body)}](const auto&) { return reply; }) {}

  const HostAndPort& Address() const { return m_Server.Address(); }
  std::string Url(const std::string& path = "/") const { return "http://" + Address().ToString() + path; }

  std::vector<HttpServer::Request> Requests() const {
    const std::lock_guard lock(m_Lock);
    return m_Requests;
  }

 private:
  mutable std::mutex m_Lock;
  std::vector<HttpServer::Request> m_Requests;
  HttpServer m_Server;
};

// Lets clients connect and never answers. While it lives, the stepped clock does not wait for web requests.
class StalledServer {
 public:
  StalledServer() {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(m_Socket, generic, size) || listen(m_Socket, SOMAXCONN) || getsockname(m_Socket, generic, &size)) {
      throw std::runtime_error("Cannot listen on the loopback interface");
    }
    m_Address.port = ntohs(address.sin_port);
    Http::SetPatience(0);
  }
  StalledServer(const StalledServer&) = delete;
  ~StalledServer() {
    close(m_Socket);
    Http::SetPatience(Http::kUsualPatience);
  }

  const HostAndPort& Address() const { return m_Address; }
  std::string Url(const std::string& path = "/") const { return "http://" + Address().ToString() + path; }

  // A connection that a client has made, without blocking, for a test that answers by hand; else -1.
  int Accept() const { return accept4(m_Socket, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC); }

 private:
  int m_Socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  HostAndPort m_Address;
};

}  // namespace Tovane
