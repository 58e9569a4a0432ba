#include "platform/net/HttpServer.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>

namespace Tovane {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// A client that speaks raw bytes, from any loopback address, so that a test can be as rude as an attacker. Every wait
// is on the server: a read ends when it answers or closes, and at the latest after kPatience.
class RawClient {
 public:
  static constexpr timeval kPatience{30, 0};

  explicit RawClient(const HostAndPort& server, const char* from = "127.0.0.1") {
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, from, &address.sin_addr);
    setsockopt(m_Socket, SOL_SOCKET, SO_RCVTIMEO, &kPatience, sizeof kPatience);
    setsockopt(m_Socket, SOL_SOCKET, SO_SNDTIMEO, &kPatience, sizeof kPatience);
    const bool bound = bind(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    address.sin_port = htons(server.port);
    inet_pton(AF_INET, server.host.c_str(), &address.sin_addr);
    if (!bound || connect(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      throw std::runtime_error("cannot connect");
    }
  }
  RawClient(const RawClient&) = delete;
  ~RawClient() { close(m_Socket); }

  // False once the server has stopped listening.
  bool Send(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t count = send(m_Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (count <= 0) return false;
      bytes.remove_prefix(count);
    }
    return true;
  }

  // Up to the end of the stream.
  std::string ReadAll() {
    std::string bytes;
    char block[4096];
    for (ssize_t count; (count = recv(m_Socket, block, sizeof block, 0)) > 0;) bytes.append(block, count);
    return bytes;
  }

  // One reply whose body has the stated length, leaving the connection open.
  std::string ReadReply() {
    std::string bytes;
    char byte;
    while (!bytes.ends_with("\r\n\r\n") && recv(m_Socket, &byte, 1, 0) == 1) bytes += byte;
    const size_t length = bytes.find("Content-Length: ");
    size_t left = length == bytes.npos ? 0 : std::stoul(bytes.substr(length + 16));
    while (left > 0 && recv(m_Socket, &byte, 1, 0) == 1) bytes += byte, --left;
    return bytes;
  }

  // True when the server has closed the connection or sent something, within `milliseconds`.
  bool HearsWithin(int milliseconds) {
    pollfd watched{m_Socket, POLLIN, 0};
    return poll(&watched, 1, milliseconds) == 1;
  }

 private:
  int m_Socket = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
};

// In kB, as the system counts it.
long ResidentMemory() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
  }
  return 0;
}

constexpr long kTenMegabytes = 10 << 10;

const std::string kGet = "GET /ping HTTP/1.1\r\nHost: x\r\n\r\n";

class HttpServerTest : public testing::Test {
 protected:
  // Deadlines short enough to pass while the test waits for them.
  HttpServer::Options Quick() {
    return {.largestBody = 1000, .requestSeconds = 0.3, .idleSeconds = 0.2, .connectionsPerClient = 4};
  }

  void Start(const HttpServer::Options& options) {
    m_Server.emplace(options, [](const HttpServer::Request& request) {
      return HttpServer::Reply{200, request.method + " " + request.path + " " + request.body};
    });
  }

  std::string Exchange(const std::string& request, const char* from = "127.0.0.1") {
    RawClient client(m_Server->Address(), from);
    client.Send(request);
    return client.ReadAll();
  }

  std::optional<HttpServer> m_Server;
};

TEST_F(HttpServerTest, ARequestBeyondACapIsRefusedWithItsStatus) {
  Start(Quick());
  std::string manyLines;
  for (int i = 0; i < 101; ++i) manyLines += "A: b\r\n";
  struct Case {
    std::string request;
    const char* status;
  };
  for (const auto& [request, status] :
       std::vector<Case>{{"GET /" + std::string(9000, 'a') + " HTTP/1.1\r\n\r\n", "414"},
                         {"GET /" + std::string(9000, 'a'), "414"},
                         {"GET / HTTP/1.1\r\n" + manyLines + "\r\n", "431"},
                         {"GET / HTTP/1.1\r\nX: " + std::string(20000, 'x') + "\r\n\r\n", "431"},
                         {"POST / HTTP/1.1\r\nContent-Length: 1001\r\n\r\n", "413"},
                         {"POST / HTTP/1.1\r\n\r\n", "411"},
                         {"POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n", "411"},
                         {"DELETE / HTTP/1.1\r\n\r\n", "405"},
                         {"GET / HTTP/1.1\r\nRange: bytes=0-1,2-3\r\n\r\n", "416"},
                         {"GET / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", "400"},
                         {"GET / HTTP/1.1\r\nNo colon\r\n\r\n", "400"},
                         {"GET / SPDY/3\r\n\r\n", "505"}}) {
    EXPECT_THAT(Exchange(request), StartsWith(std::string("HTTP/1.1 ") + status)) << request.substr(0, 60);
  }
  EXPECT_THAT(Exchange("\r\nPOST /a%20b?x=1+2 HTTP/1.1\r\nContent-Length: 2\r\nConnection: close\r\n\r\nhi"),
              HasSubstr("POST /a b hi"));
}

// A client that never ends its header block is cut off at the cap, however much it sends, and the server's memory
// does not grow meanwhile.
TEST_F(HttpServerTest, AnEndlessHeaderBlockIsCutOffAtTheCap) {
  Start({});
  const long before = ResidentMemory();
  RawClient flood(m_Server->Address());
  const std::string lines = [] {
    std::string block;
    while (block.size() < (64 << 10)) block += "X-Flood: " + std::string(40, 'f') + "\r\n";
    return block;
  }();
  size_t sent = 0;
  for (bool open = flood.Send("GET / HTTP/1.1\r\n"); open && sent < (200u << 20); sent += lines.size()) {
    open = flood.Send(lines);
  }
  EXPECT_LT(sent, 200u << 20);
  EXPECT_THAT(flood.ReadAll(), StartsWith("HTTP/1.1 431"));
  EXPECT_LT(ResidentMemory() - before, kTenMegabytes);
}

// Slow clients hold no thread: while they trickle, others are answered, and each is cut off at its deadline. A client
// address holds only a few connections.
TEST_F(HttpServerTest, SlowClientsAreCutOffAndKeepNobodyWaiting) {
  Start(Quick());
  const long before = ResidentMemory();
  std::vector<std::unique_ptr<RawClient>> slow;
  for (int i = 0; i < 4; ++i) {
    slow.push_back(std::make_unique<RawClient>(m_Server->Address(), "127.0.0.2"));
    slow.back()->Send("GET / HTTP/1.1\r\n");
  }
  EXPECT_THAT(Exchange(kGet, "127.0.0.2"), StartsWith("HTTP/1.1 503"));
  EXPECT_THAT(Exchange(kGet), HasSubstr("GET /ping"));

  for (const auto& client : slow) {
    int bytes = 0;
    while (!client->HearsWithin(20) && client->Send("X")) ++bytes;
    EXPECT_THAT(client->ReadAll(), StartsWith("HTTP/1.1 408"));
    EXPECT_LT(bytes, 1000);
  }
  EXPECT_LT(ResidentMemory() - before, kTenMegabytes);
  EXPECT_THAT(Exchange(kGet, "127.0.0.2"), HasSubstr("GET /ping"));
}

TEST_F(HttpServerTest, AConnectionServesRequestsInTurnAndClosesOnceIdle) {
  Start(Quick());
  RawClient client(m_Server->Address());
  client.Send(kGet + "PUT /b HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\n");
  EXPECT_THAT(client.ReadReply(), HasSubstr("GET /ping"));
  EXPECT_THAT(client.ReadReply(), StartsWith("HTTP/1.1 100 Continue"));
  client.Send("abc");
  EXPECT_THAT(client.ReadReply(), HasSubstr("PUT /b abc"));
  EXPECT_EQ(client.ReadAll(), "");

  EXPECT_EQ(RawClient(m_Server->Address()).ReadAll(), "");
}

}  // namespace
}  // namespace Tovane
