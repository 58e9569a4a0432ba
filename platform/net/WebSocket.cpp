/*
 * Runs WebSocket connections on one Asio context that the main thread polls, so handlers run there
 * and need no locks. Connect parses the address, makes a Link or, when that cannot be tried, a
 * Refusal, gives it to the Client and starts it. A Link then goes from one asynchronous step to
 * the next, each completion starting its successor and holding a shared pointer that keeps the
 * Link alive. The end is reported at most once, as closed or failed. The Client drops ended
 * connections after each poll, upon which the weak pointer in a WebSocket finds nothing.
 */
#include "platform/net/WebSocket.h"

#include <curl/curl.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <chrono>
#include <deque>

#include "platform/base/Format.h"
#include "platform/base/PlatformLog.h"
#include "platform/base/Strings.h"
#include "platform/device/Device.h"
#include "platform/net/Http.h"
#include "platform/net/Trust.h"
#include "platform/scene/Scene.h"

namespace Tovane {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using error_code = beast::error_code;
using WallClock = std::chrono::steady_clock;

// The connect limit covers the TCP connection; the handshake limit applies first to TLS and then
// afresh to the websocket upgrade.
constexpr auto kConnectTimeout = std::chrono::seconds(15);
constexpr auto kHandshakeTimeout = std::chrono::seconds(15);
// The longest single sleep in Client::Wait, after which it looks again whether a connection is
// still worth waiting for.
constexpr auto kPollTime = std::chrono::milliseconds(50);

std::string ReasonOf(const websocket::close_reason& reason) { return {reason.reason.data(), reason.reason.size()}; }

// An address in the form the later steps take: the host without IPv6 brackets, the port as text
// for the resolver, and path and query joined for the request. Path "/a" with query "b=1" gives
// the target "/a?b=1".
struct Address {
  bool secure = false;
  std::string host, port, target;
};

// Throws on anything but a ws or wss address with a host.
Address Parse(const std::string& url) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), &curl_url_cleanup);
  const auto part = [&](CURLUPart which) {
    char* text = nullptr;
    if (curl_url_get(parsed.get(), which, &text, 0) != CURLUE_OK || !text) return std::string();
    // libcurl allocates the text, and curl_free must release it once it has been copied.
    const std::unique_ptr<char, void (*)(void*)> owned(text, &curl_free);
    return std::string(text);
  };
  // c_str() would end at a NUL, so the address parsed would be shorter than the one given. The
  // flag lets libcurl parse schemes it cannot transfer itself; the check below narrows them to
  // two.
  if (url.find('\0') != url.npos ||
      curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
    throw DataError("Malformed address " + url);
  }
  const std::string scheme = ToLower(part(CURLUPART_SCHEME));
  if (scheme != "ws" && scheme != "wss") throw DataError("Not a websocket address: " + url);

  Address address{.secure = scheme == "wss", .host = part(CURLUPART_HOST), .port = part(CURLUPART_PORT)};
  if (address.host.empty()) throw DataError("No host in " + url);
  if (address.port.empty()) address.port = address.secure ? "443" : "80";
  address.target = part(CURLUPART_PATH);
  if (address.target.empty()) address.target = "/";
  if (const std::string query = part(CURLUPART_QUERY); !query.empty()) address.target += "?" + query;
  // An IPv6 literal comes with its brackets, which the resolver does not take.
  if (address.host.starts_with('[')) address.host = address.host.substr(1, address.host.size() - 2);
  return address;
}

}  // namespace

// One connection and its streams. It lives as long as the library has work of its own under way, and the client
// keeps it until it has ended; a WebSocket only points at it.
class WebSocket::Connection : public std::enable_shared_from_this<WebSocket::Connection> {
 public:
  Connection(int id, WebSocketHandlers handlers) : m_Id(id), m_Handlers(std::move(handlers)) {}
  virtual ~Connection() = default;

  int Id() const { return m_Id; }
  bool Ended() const { return m_Ended; }
  bool IsOpen() const { return m_Open && !m_Ended; }

  // Whether a stepped frame should wait for it.
  bool WorthWaitingFor() const {
    // Busy counts the opening, a write and a close, but not the standing read, so an open
    // connection with nothing to send holds up no frame.
    return !m_Ended && m_Busy > 0 &&
           WallClock::now() - m_BusySince < std::chrono::duration<double>(Http::kUsualPatience);
  }

  virtual void Start(const Address& address, double pingSeconds) = 0;
  virtual void Send(std::string bytes, bool text) = 0;
  virtual void Close() = 0;

  // The run ends: nothing is reported any more, and every wait is cut short.
  virtual void Abandon() = 0;

 protected:
  // Counts what a stepped frame waits for.
  void Begin() {
    // The clock starts when the count leaves 0. Work that begins while other work is under way
    // does not restart it, so a steady stream of overlapping work cannot stretch the wait.
    if (m_Busy++ == 0) m_BusySince = WallClock::now();
  }
  void End() { --m_Busy; }

  void ReportOpened() {
    // Set before the handler runs, so that the handler can send at once.
    m_Open = true;
    Guarded([&] { m_Handlers.opened(); });
  }
  void ReportMessage(std::string bytes, bool text) {
    if (m_Ended) return;
    Guarded([&] { text ? m_Handlers.text(bytes) : m_Handlers.binary(bytes); });
  }
  void ReportClosed(int code, const std::string& reason) {
    // The exchange lets one ending through and drops later ones. It comes before the handler,
    // which therefore already sees the connection as ended.
    if (std::exchange(m_Ended, true)) return;
    Guarded([&] { m_Handlers.closed(code, reason); });
  }
  void ReportFailure(WebSocketFailure failure) {
    if (std::exchange(m_Ended, true)) return;
    Guarded([&] { m_Handlers.failed(failure); });
  }
  // Ends the connection without a report; the Report methods that come later find m_Ended set and
  // return.
  void Silence() { m_Ended = true; }

 private:
  int m_Id;
  WebSocketHandlers m_Handlers;
  bool m_Open = false, m_Ended = false;
  int m_Busy = 0;
  WallClock::time_point m_BusySince;
};

namespace {

// Every connection of the run, on one context that the main thread polls.
class Client : public Object {
 public:
  Client() {
    Scene::Current().frameBegins.Add({this, &Client::Poll});
    Scene::Current().settle.Add({this, &Client::Wait});
    Scene::Current().stopping.Add({this, &Client::AbandonAll});
  }
  ~Client() override { AbandonAll(); }

  asio::io_context& Context() { return m_Context; }

  // Made on first use, so that a game that never connects loads no certificates.
  asio::ssl::context& Tls() {
    if (!m_Tls) {
      m_Tls.emplace(asio::ssl::context::tls_client);
      // Checks that the certificate chain leads to a trusted root. Whether it belongs to the host
      // is checked by the Link for its own connection.
      m_Tls->set_verify_mode(asio::ssl::verify_peer);
      if (const char* file = TrustedCertificateFile()) {
        m_Tls->load_verify_file(file);
      } else {
        m_Tls->set_default_verify_paths();
      }
    }
    return *m_Tls;
  }

  int NextId() { return ++m_LastId; }

  void Keep(std::shared_ptr<WebSocket::Connection> connection) { m_Connections.push_back(std::move(connection)); }

 private:
  void Poll() {
    if (m_Connections.empty()) return;
    Run([this] { m_Context.poll(); });
    // Done after the poll, since a handler running in it may call Connect and add to this list. A
    // Link with operations still pending lives on through their pointers.
    std::erase_if(m_Connections, std::mem_fn(&WebSocket::Connection::Ended));
  }

  void Wait() {
    while (std::ranges::any_of(m_Connections, &WebSocket::Connection::WorthWaitingFor)) {
      // Handles at most one event, then asks again, so the wait ends as soon as the awaited work
      // is done.
      Run([this] { m_Context.run_one_for(kPollTime); });
    }
  }

  void AbandonAll() {
    // The list is emptied first, then the poll below runs the completions that Abandon cut short.
    // They find their connection ended, report nothing and let go of it.
    for (const auto& connection : std::exchange(m_Connections, {})) connection->Abandon();
    Run([this] { m_Context.poll(); });
  }

  // A context that ran out of work stops, and runs again only once restarted.
  template <class F>
  void Run(F work) {
    if (m_Context.stopped()) m_Context.restart();
    work();
  }

  // Declared first and so destroyed last, as the streams in m_Connections work on it.
  asio::io_context m_Context;
  std::optional<asio::ssl::context> m_Tls;
  std::vector<std::shared_ptr<WebSocket::Connection>> m_Connections;
  int m_LastId = 0;
};

Client& TheClient() { return Global<Client>(); }

// The connection proper, over plain TCP or TLS. Opening goes through Resolved, Connected, Secured
// for TLS, Upgrade and Upgraded; then Read and Received take turns until the end, while Send feeds
// a queue that is written one message at a time. The Begin in Start is matched by one End, in
// whichever step finishes the opening.
template <class Stream>
class Link final : public WebSocket::Connection {
 public:
  // SecureLink passes the TLS context as its one layer; PlainLink passes none.
  template <class... Layers>
  Link(int id, WebSocketHandlers handlers, Layers&... layers)
      : Connection(id, std::move(handlers)), m_Stream(TheClient().Context(), layers...) {}

  void Start(const Address& address, double pingSeconds) override {
    m_Address = address;
    m_PingSeconds = pingSeconds;
    Begin();
    m_Resolver.async_resolve(address.host, address.port,
                             [self = Self()](error_code error, tcp::resolver::results_type found) {
                               self->Resolved(error, std::move(found));
                             });
  }

  void Send(std::string bytes, bool text) override {
    // Messages sent before the connection is open, or after Close, are dropped.
    if (!IsOpen() || m_Closing) return;
    m_Outbox.push_back({std::move(bytes), text});
    // The message being written stays at the front until Written removes it, so a size of 1 means
    // that no write is under way. Beast allows one write at a time.
    if (m_Outbox.size() == 1) WriteNext();
  }

  void Close() override {
    if (Ended() || std::exchange(m_Closing, true)) return;
    if (!IsOpen()) return Abort();  // Nothing to agree on yet: it ends as closed, unopened.
    // With messages still queued, Written closes after the last of them.
    if (m_Outbox.empty()) CloseNow();
  }

  void Abandon() override {
    // Comes first, so that the completions caused by the lines below find the connection ended and
    // stay quiet.
    Silence();
    error_code ignored;
    m_Resolver.cancel();
    beast::get_lowest_layer(m_Stream).socket().close(ignored);
  }

 private:
  struct Outgoing {
    std::string bytes;
    bool text;
  };

  std::shared_ptr<Link> Self() { return std::static_pointer_cast<Link>(shared_from_this()); }

  // Whatever happens after the connection ended is the library winding down. One let go of before it opened ends
  // at its next step, as closed.
  bool Over(error_code error, std::string_view step) {
    if (Ended()) return true;
    // Tested before the error, because the Abort in Close makes the pending step fail: that must
    // count as closed, not failed.
    if (m_Closing && !IsOpen()) {
      // Needed here as well, since the step may have succeeded just before Close and left a live
      // socket.
      Abort();
      ReportClosed(static_cast<int>(websocket::close_code::normal), "");
      return true;
    }
    if (!error) return false;
    ReportFailure({.what = Format("{0}: {1}", step, error.message())});
    return true;
  }

  void Resolved(error_code error, tcp::resolver::results_type found) {
    // Over has reported if there was something to report; what remains is to balance the Begin of
    // Start.
    if (Over(error, "Resolving " + m_Address.host)) return End();
    beast::get_lowest_layer(m_Stream).expires_after(kConnectTimeout);
    beast::get_lowest_layer(m_Stream).async_connect(
        found, [self = Self()](error_code error, const tcp::endpoint&) { self->Connected(error); });
  }

  void Connected(error_code error) {
    if (Over(error, "Connecting")) return End();
    // Decided at compile time, since a plain stream has no TLS layer for this code to use.
    if constexpr (kSecure) {
      auto& tls = m_Stream.next_layer();
      // Names the host in the handshake, so that a server with several certificates can pick the
      // right one. It has to be set before the handshake starts.
      if (!SSL_set_tlsext_host_name(tls.native_handle(), m_Address.host.c_str())) {
        ReportFailure({.what = "The host name cannot be sent"});
        return End();
      }
      // Without it a valid certificate of some other host would pass.
      tls.set_verify_callback(asio::ssl::host_name_verification(m_Address.host));
      beast::get_lowest_layer(m_Stream).expires_after(kHandshakeTimeout);
      tls.async_handshake(asio::ssl::stream_base::client, [self = Self()](error_code error) { self->Secured(error); });
    } else {
      Upgrade();
    }
  }

  void Secured(error_code error) {
    if (Over(error, "The secure handshake")) return End();
    Upgrade();
  }

  void Upgrade() {
    // From here on the websocket keeps its own time.
    beast::get_lowest_layer(m_Stream).expires_never();
    // Beast sends its keep-alive pings at half the idle time, hence the doubling: 20 ping seconds
    // give an idle time of 40 and a ping after 20 quiet seconds. A peer silent for the full 40
    // fails the connection.
    const auto idle = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(2 * m_PingSeconds));
    m_Stream.set_option(websocket::stream_base::timeout{kHandshakeTimeout, idle, true});
    m_Stream.set_option(websocket::stream_base::decorator(
        [](websocket::request_type& request) { request.set(beast::http::field::user_agent, "Brindlecote"); }));
    // The Host header names the port only if it is not the scheme's own, and an IPv6 address gets
    // its brackets back: "::1" with port "8080" becomes "[::1]:8080".
    const bool usualPort = m_Address.port == (kSecure ? "443" : "80");
    const std::string host =
        m_Address.host.find(':') != std::string::npos ? "[" + m_Address.host + "]" : m_Address.host;
    m_Stream.async_handshake(m_Answer, usualPort ? host : host + ":" + m_Address.port, m_Address.target,
                             [self = Self()](error_code error) { self->Upgraded(error); });
  }

  void Upgraded(error_code error) {
    // The opening is over either way, so this End stands before the checks, and the returns below
    // need none.
    End();
    // Hides the error from Over when the server's answer has a status. A 403 thus passes this line
    // and is reported below with its status and reason, not as a bare handshake error.
    if (Over(m_Answer.result_int() ? error_code() : error, "The websocket handshake")) return;
    if (error) {
      return ReportFailure({.status = static_cast<int>(m_Answer.result_int()),
                            .reason = std::string(m_Answer.reason()),
                            .what = Format("The server refused the websocket: {0} {1}", m_Answer.result_int(),
                                           std::string(m_Answer.reason()))});
    }
    // Reported before the first read starts, so no message can come ahead of it.
    ReportOpened();
    Read();
  }

  void Read() {
    m_Stream.async_read(m_Inbox, [self = Self()](error_code error, size_t) { self->Received(error); });
  }

  void Received(error_code error) {
    if (Ended()) return;
    // The peer closed with a close frame, whose code and reason are passed on.
    if (error == websocket::error::closed) {
      return ReportClosed(static_cast<int>(m_Stream.reason().code), ReasonOf(m_Stream.reason()));
    }
    if (error) {
      // Our own close cuts the read short, and reports when it ends.
      if (m_Closing && error == asio::error::operation_aborted) return;
      return ReportFailure({.what = Format("Receiving: {0}", error.message())});
    }
    std::string bytes = beast::buffers_to_string(m_Inbox.data());
    // Beast appends to the buffer, so a message left in it would turn up again at the front of the
    // next.
    m_Inbox.consume(m_Inbox.size());
    // Asked before the next read, which may change the answer.
    const bool text = m_Stream.got_text();
    // Started before the handler runs, so a read stays pending. Asio does not call a completion
    // from inside the starting call, so messages still arrive in order.
    Read();
    ReportMessage(std::move(bytes), text);
  }

  void WriteNext() {
    Begin();
    const Outgoing& next = m_Outbox.front();
    m_Stream.text(next.text);
    // The buffer only points at the bytes. They stay put while Send adds to the back of the deque,
    // and may go once Written runs.
    m_Stream.async_write(asio::buffer(next.bytes), [self = Self()](error_code error, size_t) { self->Written(error); });
  }

  void Written(error_code error) {
    End();
    if (Ended()) return;
    if (error) return ReportFailure({.what = Format("Sending: {0}", error.message())});
    m_Outbox.pop_front();
    // Keeps writing until the queue is empty, even after Close, and only then says goodbye.
    if (!m_Outbox.empty()) return WriteNext();
    if (m_Closing) CloseNow();
  }

  void CloseNow() {
    // Counted as busy, so that a stepped frame waits for the peer's answer to the close.
    Begin();
    m_Stream.async_close(websocket::close_code::normal, [self = Self()](error_code error) { self->Closed(error); });
  }

  void Closed(error_code error) {
    End();
    if (Ended()) return;
    // An operation cut short, or a connection that is already closed, counts as a normal end here;
    // other errors are failures.
    if (error && error != asio::error::operation_aborted && error != websocket::error::closed) {
      return ReportFailure({.what = Format("Closing: {0}", error.message())});
    }
    const websocket::close_reason& reason = m_Stream.reason();
    // The peer's code if it sent one, else 1000 for a normal closure.
    ReportClosed(reason.code ? static_cast<int>(reason.code) : static_cast<int>(websocket::close_code::normal),
                 ReasonOf(reason));
  }

  // Before the upgrade there is nobody to say goodbye to.
  void Abort() {
    // Cancels the look-up, and closes the socket for the later steps; the pending completion then
    // reaches Over, which reports the end.
    m_Resolver.cancel();
    error_code ignored;
    beast::get_lowest_layer(m_Stream).socket().close(ignored);
  }

  // True unless the websocket sits directly on a TCP stream.
  static constexpr bool kSecure = !std::is_same_v<Stream, websocket::stream<beast::tcp_stream>>;

  Stream m_Stream;
  tcp::resolver m_Resolver{TheClient().Context()};
  Address m_Address;
  double m_PingSeconds = WebSocket::kUsualPingSeconds;
  websocket::response_type m_Answer;
  beast::flat_buffer m_Inbox;
  std::deque<Outgoing> m_Outbox;
  bool m_Closing = false;
};

using PlainLink = Link<websocket::stream<beast::tcp_stream>>;
using SecureLink = Link<websocket::stream<beast::ssl_stream<beast::tcp_stream>>>;

// An address that cannot even be tried fails like any other, in a later frame.
class Refusal final : public WebSocket::Connection {
 public:
  Refusal(int id, WebSocketHandlers handlers, std::string why) : Connection(id, std::move(handlers)), m_Why(why) {}

  void Start(const Address&, double) override {
    // Posted, not called, so that the failed handler does not run inside Connect, before the
    // caller has its WebSocket. If Abandon comes first, ReportFailure stays quiet.
    asio::post(TheClient().Context(), [self = shared_from_this(), this] { ReportFailure({.what = m_Why}); });
  }
  void Send(std::string, bool) override {}
  void Close() override {}
  void Abandon() override { Silence(); }

 private:
  std::string m_Why;
};

}  // namespace

WebSocket WebSocket::Connect(const std::string& url, WebSocketHandlers handlers, double pingSeconds) {
  Client& client = TheClient();
  const int id = client.NextId();
  std::shared_ptr<Connection> connection;
  Address address;
  // A throw from Parse, the reachability check or Tls() comes before a constructor takes the
  // handlers, so they are still whole for the Refusal.
  try {
    address = Parse(url);
    if (!Device::IsReachable()) throw std::runtime_error("The network is unreachable");
    if (address.secure) {
      connection = std::make_shared<SecureLink>(id, std::move(handlers), client.Tls());
    } else {
      connection = std::make_shared<PlainLink>(id, std::move(handlers));
    }
  } catch (const std::exception& error) {
    connection = std::make_shared<Refusal>(id, std::move(handlers), error.what());
  }
  // The WebSocket returned below does not keep the connection alive, and Poll runs the context
  // only while the list holds something.
  client.Keep(connection);
  connection->Start(address, pingSeconds);
  return WebSocket(connection, id);
}

bool WebSocket::IsAlive() const {
  // Null once the Client and the pending operations have let go. Like the calls below, this then
  // does nothing but answer for a dead connection.
  const auto connection = m_Connection.lock();
  return connection && !connection->Ended();
}

bool WebSocket::IsOpen() const {
  const auto connection = m_Connection.lock();
  return connection && connection->IsOpen();
}

void WebSocket::SendText(std::string text) {
  if (const auto connection = m_Connection.lock()) connection->Send(std::move(text), true);
}

void WebSocket::SendBinary(std::string bytes) {
  if (const auto connection = m_Connection.lock()) connection->Send(std::move(bytes), false);
}

void WebSocket::Close() {
  if (const auto connection = m_Connection.lock()) connection->Close();
}

}  // namespace Tovane
