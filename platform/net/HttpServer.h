// A small HTTP server on threads of its own. It takes GET, POST and PUT, with plain bodies of a stated length.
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
    std::map<std::string, std::string> headers;  // By lower-case name.

    // Empty when there is none.
    std::string Header(const std::string& name) const { return headers.contains(name) ? headers.at(name) : ""; }
  };

  struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    std::map<std::string, std::string> headers;
  };

  struct Options {
    HostAndPort listen;
    int threads = 2;
    size_t largestBody = 1 << 20;
  };

  // Runs on the server's threads, several at once. Whatever escapes it is logged and answered with 500.
  using Handler = std::function<Reply(const Request&)>;

  // Listens by the time it returns. Throws when the address cannot be had.
  HttpServer(const Options& options, Handler handler);

  // Finishes the requests under way.
  ~HttpServer();

  const HostAndPort& Address() const { return m_Address; }

 private:
  struct Listener;

  HostAndPort m_Address;
  std::unique_ptr<Listener> m_Listener;
};

}  // namespace Tovane
