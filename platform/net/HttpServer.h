// A small HTTP/1.1 server on one thread of its own, for peers that may be hostile. It takes GET, POST and PUT, with
// plain bodies of a stated length, and keeps connections alive.
//
// One thread waits on all connections at once, so a client that sends slowly holds no thread and keeps nobody else
// waiting. Each request must arrive whole within a deadline and within caps on its URL, its header lines and its body;
// a connection that stays idle is closed, and each client address may hold only a few connections.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Tovane {

struct HostAndPort {
  std::string host = "127.0.0.1";
  int port = 0;  // To a server: any free one.

  // "127.0.0.1:8080" or "[::1]:8080". Throws DataError.
  static HostAndPort Parse(const std::string& text);
  std::string ToString() const;
};

class HttpServer {
 public:
  struct Request {
    std::string method, path, body;              // The path is decoded.
    std::map<std::string, std::string> query;    // Decoded too.
    std::map<std::string, std::string> headers;  // By lower-case name; of two with one name, the first.

    // Empty when there is none.
    std::string Header(const std::string& name) const { return headers.contains(name) ? headers.at(name) : ""; }
  };

  struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::map<std::string, std::string> headers;  // One that holds a line break is left out.
  };

  struct Options {
    HostAndPort listen;
    size_t largestBody = 1 << 20;   // Beyond it: 413.
    size_t longestUrl = 8 << 10;    // 414.
    size_t largestHead = 16 << 10;  // The request line and the header lines together: 431.
    int mostHeaderLines = 100;      // 431.

    // A request must have arrived whole this long after its first byte, and a reply must have left this long after it
    // was ready; otherwise the connection is closed.
    double requestSeconds = 10;
    double idleSeconds = 5;  // Between requests, and before the first one.

    int connectionsPerClient = 8;  // By address. Those beyond are answered 503 and closed.
    int mostConnections = 512;
  };

  // Runs on the server's thread, one request at a time. Whatever escapes it is logged and answered with 500.
  using Handler = std::function<Reply(const Request&)>;

  // Listens by the time it returns. Throws when the address cannot be had.
  HttpServer(const Options& options, Handler handler);

  // Lets a handler that is running finish, and closes every connection.
  ~HttpServer();

  const HostAndPort& Address() const { return m_Address; }

 private:
  class Loop;

  HostAndPort m_Address;
  std::unique_ptr<Loop> m_Loop;
};

}  // namespace Tovane
