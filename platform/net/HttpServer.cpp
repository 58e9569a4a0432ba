#include "platform/net/HttpServer.h"

#include <httplib.h>

#include "platform/base/PlatformLog.h"
#include "platform/base/Strings.h"
#include "platform/base/Value.h"

namespace Tovane {
namespace {

using Verdict = httplib::Server::HandlerResponse;

// How long a silent client may hold a thread, and with it the server's stop.
constexpr time_t kPatienceSeconds = 2;

// The library caps only a body of a stated length that it need not unpack, so no other kind gets as far as being read.
Verdict Screen(const httplib::Request& request, httplib::Response& response) {
  const bool carriesBody = request.method == "POST" || request.method == "PUT";
  if (!carriesBody && request.method != "GET") {
    response.status = 405;
  } else if (carriesBody && (!request.has_header("Content-Length") || request.has_header("Transfer-Encoding"))) {
    response.status = 411;
  } else if (request.has_header("Content-Encoding")) {
    response.status = 415;
  } else if (request.ranges.size() > 1) {
    response.status = 416;  // Thousands of them would multiply the reply.
  } else {
    return Verdict::Unhandled;
  }
  return Verdict::Handled;
}

// For the refusals that never reach the handler.
void Explain(const httplib::Request&, httplib::Response& response) {
  static const std::map<int, const char*> kReasons = {{405, "Only GET, POST and PUT are taken."},
                                                      {411, "The body must come with its length."},
                                                      {413, "The body is too large."},
                                                      {415, "The body must not be compressed."}};
  if (response.body.empty() && kReasons.contains(response.status)) {
    response.set_content(kReasons.at(response.status), "text/plain");
  }
}

void Serve(const HttpServer::Handler& handler, const httplib::Request& from, httplib::Response& to) {
  HttpServer::Request request{from.method, from.path, from.body, {from.params.begin(), from.params.end()}};
  for (const auto& [name, value] : from.headers) request.headers.emplace(ToLower(name), value);

  HttpServer::Reply reply{500, "The server failed.", "text/plain"};
  Guarded([&] { reply = handler(request); });
  to.status = reply.status;
  to.set_content(reply.body, reply.contentType);
  for (const auto& [name, value] : reply.headers) to.set_header(name, value);
}

// The library's own choice would let a second server share the port, each getting half of the requests.
void ReuseAddressOnly(socket_t socket) {
  const int on = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

HostAndPort HostAndPort::Parse(const std::string& text) {
  const size_t colon = text.rfind(':');
  const auto port = colon == text.npos ? std::nullopt : ParseNumber<uint16_t>(text.substr(colon + 1));
  std::string host = text.substr(0, colon);
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  if (!port || host.empty() || host.find_first_of("/ ") != host.npos) {
    throw DataError("expected HOST:PORT, found \"" + text + "\"");
  }
  return {host, *port};
}

std::string HostAndPort::ToString() const {
  return (host.find(':') == host.npos ? host : "[" + host + "]") + ":" + std::to_string(port);
}

struct HttpServer::Listener {
  httplib::Server server;
  std::atomic<bool> ended = false;
  std::thread thread;
};

HttpServer::HttpServer(const Options& options, Handler handler)
    : m_Address(options.listen), m_Listener(std::make_unique<Listener>()) {
  httplib::Server& server = m_Listener->server;
  const httplib::Server::Handler serve = std::bind_front(&Serve, std::move(handler));
  const std::string anyPath = "[^]*";
  server.Get(anyPath, serve).Post(anyPath, serve).Put(anyPath, serve);
  server.set_pre_routing_handler(&Screen).set_error_handler(httplib::Server::Handler(&Explain));
  server.set_payload_max_length(options.largestBody).set_socket_options(&ReuseAddressOnly).set_tcp_nodelay(true);
  server.set_keep_alive_max_count(1).set_keep_alive_timeout(kPatienceSeconds).set_read_timeout(kPatienceSeconds);
  server.new_task_queue = [threads = options.threads] { return new httplib::ThreadPool(threads); };

  if (m_Address.port == 0) {
    m_Address.port = server.bind_to_any_port(m_Address.host);
  } else if (!server.bind_to_port(m_Address.host, m_Address.port)) {
    m_Address.port = -1;
  }
  if (m_Address.port < 0) throw std::runtime_error("Cannot listen on " + options.listen.ToString());

  m_Listener->thread = std::thread([&listener = *m_Listener] {
    listener.server.listen_after_bind();
    listener.ended = true;
  });
  // A stop that came sooner would go unheard.
  while (!server.is_running() && !m_Listener->ended) std::this_thread::yield();
}

HttpServer::~HttpServer() {
  m_Listener->server.stop();
  m_Listener->thread.join();
}

}  // namespace Tovane
