#include "platform/net/HttpServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <list>
#include <thread>

#include "platform/base/Format.h"
#include "platform/base/PlatformLog.h"
#include "platform/base/Strings.h"
#include "platform/base/Value.h"

namespace Tovane {
namespace {

using Moment = std::chrono::steady_clock::time_point;
using Options = HttpServer::Options;

Moment Now() { return std::chrono::steady_clock::now(); }

Moment After(double seconds) {
  return Now() + std::chrono::duration_cast<Moment::duration>(std::chrono::duration<double>(seconds));
}

constexpr size_t kReadBlock = 16 << 10;
constexpr size_t kLongestMethodAndVersion = 32;  // What a request line holds beside its URL.
// After a refusal, what the client still sends is read and dropped for a while, so that it gets to read the refusal
// instead of having its connection reset.
constexpr double kDrainSeconds = 1;
constexpr size_t kLargestDrain = 64 << 10;

const char* ReasonOf(int status) {
  static const std::map<int, const char*> kReasons = {{100, "Continue"},
                                                      {200, "OK"},
                                                      {201, "Created"},
                                                      {204, "No Content"},
                                                      {301, "Moved Permanently"},
                                                      {302, "Found"},
                                                      {304, "Not Modified"},
                                                      {400, "Bad Request"},
                                                      {401, "Unauthorized"},
                                                      {403, "Forbidden"},
                                                      {404, "Not Found"},
                                                      {405, "Method Not Allowed"},
                                                      {408, "Request Timeout"},
                                                      {409, "Conflict"},
                                                      {411, "Length Required"},
                                                      {413, "Content Too Large"},
                                                      {414, "URI Too Long"},
                                                      {415, "Unsupported Media Type"},
                                                      {416, "Range Not Satisfiable"},
                                                      {429, "Too Many Requests"},
                                                      {431, "Request Header Fields Too Large"},
                                                      {500, "Internal Server Error"},
                                                      {501, "Not Implemented"},
                                                      {503, "Service Unavailable"},
                                                      {505, "HTTP Version Not Supported"}};
  const auto reason = kReasons.find(status);
  return reason == kReasons.end() ? "Status" : reason->second;
}

// A request that cannot be served as it stands. It is answered with its status, and the connection closes.
struct Refusal {
  int status;
  std::string reason;
};

// Percent escapes that are malformed stay as they stand.
std::string Decode(std::string_view text, bool plusIsBlank) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    uint8_t byte = 0;
    const char* digits = text.data() + i + 1;
    if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
      decoded += static_cast<char>(byte);
      i += 2;
    } else {
      decoded += plusIsBlank && text[i] == '+' ? ' ' : text[i];
    }
  }
  return decoded;
}

std::map<std::string, std::string> ParseQuery(std::string_view query) {
  std::map<std::string, std::string> parameters;
  for (const std::string_view pair : Split(query, '&')) {
    if (pair.empty()) continue;
    const size_t equals = pair.find('=');
    const std::string_view value = equals == pair.npos ? "" : pair.substr(equals + 1);
    parameters.emplace(Decode(pair.substr(0, equals), true), Decode(value, true));
  }
  return parameters;
}

// What the head of a request says, once it is whole.
struct Head {
  HttpServer::Request request;
  size_t bodyLength = 0;
  bool keepAlive = true;
  bool wantsContinue = false;
};

bool IsToken(std::string_view text) {
  constexpr std::string_view kSigns = "!#$%&'*+-.^_`|~";
  return !text.empty() && std::ranges::all_of(text, [&](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || kSigns.find(c) != kSigns.npos;
  });
}

// `lines` are those of the head without their line ends, the request line first.
Head ParseHead(const std::vector<std::string_view>& lines, const Options& options) {
  const std::vector<std::string_view> parts = Split(lines.front(), ' ');
  if (parts.size() != 3 || !parts[1].starts_with('/')) throw Refusal{400, "The request line is malformed."};
  if (parts[1].size() > options.longestUrl) throw Refusal{414, "The address is too long."};
  if (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0") throw Refusal{505, "Only HTTP/1.0 and 1.1 are spoken."};

  Head head;
  HttpServer::Request& request = head.request;
  request.method = parts[0];
  const std::string_view target = parts[1];
  const size_t question = target.find('?');
  request.path = Decode(target.substr(0, question), false);
  if (question != target.npos) request.query = ParseQuery(target.substr(question + 1));

  for (size_t i = 1; i < lines.size(); ++i) {
    const size_t colon = lines[i].find(':');
    const std::string_view name = lines[i].substr(0, colon);
    if (colon == lines[i].npos || !IsToken(name)) throw Refusal{400, "A header line is malformed."};
    const std::string value(Trim(lines[i].substr(colon + 1)));
    const auto [known, isNew] = request.headers.emplace(ToLower(name), value);
    if (!isNew && known->first == "content-length" && known->second != value) {
      throw Refusal{400, "The body has two lengths."};
    }
  }

  const bool carriesBody = request.method == "POST" || request.method == "PUT";
  if (!carriesBody && request.method != "GET") throw Refusal{405, "Only GET, POST and PUT are taken."};
  const std::string length = request.Header("content-length");
  if (request.headers.contains("transfer-encoding") || (carriesBody && length.empty())) {
    throw Refusal{411, "The body must come with its length."};
  }
  if (request.headers.contains("content-encoding")) throw Refusal{415, "The body must not be compressed."};
  // Thousands of ranges would multiply the reply; a single one is answered with the whole.
  if (request.Header("range").find(',') != std::string::npos) throw Refusal{416, "Only one range is served."};
  if (!length.empty()) {
    const std::optional<size_t> bytes = ParseNumber<size_t>(length);
    if (!bytes) throw Refusal{400, "The body's length is malformed."};
    if (*bytes > options.largestBody) throw Refusal{413, "The body is too large."};
    head.bodyLength = *bytes;
  }
  const std::string connection = ToLower(request.Header("connection"));
  head.keepAlive = parts[2] == "HTTP/1.1" ? connection != "close" : connection == "keep-alive";
  head.wantsContinue = EqualsIgnoringCase(request.Header("expect"), "100-continue");
  return head;
}

std::string Serialize(const HttpServer::Reply& reply, bool keepAlive) {
  std::string bytes = Format("HTTP/1.1 {0} {1}\r\n", reply.status, ReasonOf(reply.status));
  const auto add = [&](std::string_view name, std::string_view value) {
    if (name.find_first_of("\r\n:") == name.npos && value.find_first_of("\r\n") == value.npos) {
      bytes.append(name).append(": ").append(value).append("\r\n");
    }
  };
  if (!reply.contentType.empty()) add("Content-Type", reply.contentType);
  add("Content-Length", std::to_string(reply.body.size()));
  add("Connection", keepAlive ? "keep-alive" : "close");
  for (const auto& [name, value] : reply.headers) {
    const std::string lower = ToLower(name);
    if (lower != "content-length" && lower != "connection" && lower != "content-type") add(name, value);
  }
  return bytes.append("\r\n").append(reply.body);
}

HttpServer::Reply Plain(int status, std::string text) { return {status, std::move(text), "text/plain"}; }

// Best effort, for the last words to a client that is let go.
void SendNow(int socket, std::string_view bytes) { (void)send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

struct Connection {
  enum class Phase { Idle, Head, Body, Writing, Draining };

  int socket;
  std::string client;
  Phase phase = Phase::Idle;
  Moment deadline;

  std::string in;                                // From the start of the current request.
  size_t scanned = 0;                            // How much of `in` the head's scan has seen.
  size_t lineStart = 0;                          // Of the line that the scan is in.
  std::vector<std::pair<size_t, size_t>> lines;  // Of the head so far: start and length, without the line end.
  size_t headerBytes = 0;
  std::optional<Head> head;
  size_t headEnd = 0;

  std::string out;
  size_t sent = 0;
  bool closeAfterReply = false;
  bool drainAfterReply = false;
  size_t drained = 0;
};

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

class HttpServer::Loop {
 public:
  Loop(const Options& options, Handler handler, HostAndPort& address)
      : m_Options(options), m_Handler(std::move(handler)) {
    Listen(address);
    m_Thread = std::thread([this] { Run(); });
  }

  ~Loop() {
    const uint64_t one = 1;
    (void)write(m_Wake, &one, sizeof one);
    m_Thread.join();
    for (const Connection& connection : m_Connections) close(connection.socket);
    close(m_Listener);
    close(m_Wake);
  }

 private:
  using Phase = Connection::Phase;

  void Listen(HostAndPort& address) {
    addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    const std::string port = std::to_string(address.port);
    if (getaddrinfo(address.host.c_str(), port.c_str(), &hints, &found) != 0) found = nullptr;
    for (const addrinfo* each = found; each && m_Listener < 0; each = each->ai_next) {
      m_Listener = socket(each->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      // Only reuse of the address: sharing the port would let a second server take half of the requests.
      const int on = 1;
      setsockopt(m_Listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
      if (m_Listener >= 0 && (bind(m_Listener, each->ai_addr, each->ai_addrlen) || listen(m_Listener, SOMAXCONN))) {
        close(std::exchange(m_Listener, -1));
      }
    }
    if (found) freeaddrinfo(found);
    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    if (m_Listener < 0 || getsockname(m_Listener, reinterpret_cast<sockaddr*>(&bound), &size) != 0) {
      if (m_Listener >= 0) close(m_Listener);
      throw std::runtime_error("Cannot listen on " + address.ToString());
    }
    address.port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port
                                                     : reinterpret_cast<sockaddr_in&>(bound).sin_port);
    m_Wake = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  }

  void Run() {
    std::vector<pollfd> watched;
    std::vector<Connection*> watchers;
    for (;;) {
      watched = {{m_Wake, POLLIN, 0}, {m_Listener, POLLIN, 0}};
      watchers = {nullptr, nullptr};
      Moment soonest = After(3600);
      for (Connection& connection : m_Connections) {
        const bool writes = connection.phase == Phase::Writing;
        watched.push_back({connection.socket, short(writes ? POLLOUT : POLLIN), 0});
        watchers.push_back(&connection);
        soonest = std::min(soonest, connection.deadline);
      }
      const auto wait = std::chrono::ceil<std::chrono::milliseconds>(soonest - Now()).count();
      if (poll(watched.data(), watched.size(), int(std::clamp<int64_t>(wait, 0, 3'600'000))) < 0 && errno != EINTR) {
        PlatformLog::Error(std::string("The HTTP server stops: ") + strerror(errno));
        return;
      }
      if (watched[0].revents) return;
      if (watched[1].revents) Accept();
      for (size_t i = 2; i < watched.size(); ++i) {
        if (watched[i].revents) Guarded([&] { Work(*watchers[i]); });
      }
      const Moment now = Now();
      for (Connection& connection : m_Connections) {
        if (connection.socket >= 0 && connection.deadline <= now) Expire(connection);
      }
      std::erase_if(m_Connections, [&](const Connection& connection) {
        if (connection.socket >= 0) return false;
        if (--m_PerClient[connection.client] == 0) m_PerClient.erase(connection.client);
        return true;
      });
    }
  }

  void Accept() {
    for (int accepted = 0; accepted < 64; ++accepted) {
      sockaddr_storage peer{};
      socklen_t size = sizeof peer;
      const int socket = accept4(m_Listener, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (socket < 0) return;
      std::string client = ClientOf(peer);
      if (m_PerClient[client] >= m_Options.connectionsPerClient ||
          std::ssize(m_Connections) >= m_Options.mostConnections) {
        if (m_PerClient[client] == 0) m_PerClient.erase(client);
        SendNow(socket, Serialize(Plain(503, "Too many connections."), false));
        close(socket);
        continue;
      }
      const int on = 1;
      setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
      ++m_PerClient[client];
      m_Connections.push_back(
          {.socket = socket, .client = std::move(client), .deadline = After(m_Options.idleSeconds)});
    }
  }

  static std::string ClientOf(const sockaddr_storage& peer) {
    char text[INET6_ADDRSTRLEN] = "?";
    if (peer.ss_family == AF_INET6) {
      inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr, text, sizeof text);
    } else if (peer.ss_family == AF_INET) {
      inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr, text, sizeof text);
    }
    return text;
  }

  void Work(Connection& connection) {
    if (connection.phase == Phase::Writing) return Write(connection);
    char block[kReadBlock];
    const ssize_t count = recv(connection.socket, block, sizeof block, 0);
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (count <= 0) return Close(connection);
    if (connection.phase == Phase::Draining) {
      connection.drained += count;
      if (connection.drained > kLargestDrain) Close(connection);
      return;
    }
    if (connection.phase == Phase::Idle) Begin(connection);
    connection.in.append(block, count);
    try {
      Advance(connection);
    } catch (const Refusal& refusal) {
      Refuse(connection, refusal);
    }
  }

  void Begin(Connection& connection) {
    connection.phase = Phase::Head;
    connection.deadline = After(m_Options.requestSeconds);
  }

  // Takes the request as far as its bytes go, and answers it once it is whole.
  void Advance(Connection& connection) {
    if (connection.phase == Phase::Head && !ScanHead(connection)) return;
    if (connection.in.size() < connection.headEnd + connection.head->bodyLength) return;
    Answer(connection);
  }

  // True once the head is whole. The caps hold for every byte, however slowly the head comes.
  bool ScanHead(Connection& connection) {
    const std::string& in = connection.in;
    for (size_t& i = connection.scanned; i < in.size(); ++i) {
      if (in[i] != '\n') continue;
      const size_t start = connection.lineStart;
      const size_t length = i - start - (i > start && in[i - 1] == '\r' ? 1 : 0);
      connection.lineStart = i + 1;
      if (length == 0 && connection.lines.empty()) continue;  // Blank lines may come before a request.
      if (length == 0) {
        connection.headEnd = i + 1;
        ++i;
        return TakeHead(connection);
      }
      connection.lines.emplace_back(start, length);
      if (connection.lines.size() == 1 && length > m_Options.longestUrl + kLongestMethodAndVersion) {
        throw Refusal{414, "The address is too long."};
      }
      if (connection.lines.size() > 1) connection.headerBytes += i + 1 - start;
      if (connection.headerBytes > m_Options.largestHead) throw Refusal{431, "The header lines are too large."};
      if (std::ssize(connection.lines) > m_Options.mostHeaderLines + 1) throw Refusal{431, "Too many header lines."};
    }
    const size_t pending = in.size() - connection.lineStart;
    if (connection.lines.empty() && pending > m_Options.longestUrl + kLongestMethodAndVersion) {
      throw Refusal{414, "The address is too long."};
    }
    if (!connection.lines.empty() && connection.headerBytes + pending > m_Options.largestHead) {
      throw Refusal{431, "The header lines are too large."};
    }
    if (connection.lineStart > 0 && connection.lines.empty()) {
      connection.in.erase(0, connection.lineStart);
      connection.scanned -= connection.lineStart;
      connection.lineStart = 0;
    }
    return false;
  }

  bool TakeHead(Connection& connection) {
    std::vector<std::string_view> lines;
    for (const auto& [start, length] : connection.lines) lines.push_back({connection.in.data() + start, length});
    connection.head = ParseHead(lines, m_Options);
    connection.phase = Phase::Body;
    if (connection.head->wantsContinue && connection.in.size() == connection.headEnd &&
        connection.head->bodyLength > 0) {
      SendNow(connection.socket, "HTTP/1.1 100 Continue\r\n\r\n");
    }
    return true;
  }

  void Answer(Connection& connection) {
    Head& head = *connection.head;
    head.request.body = connection.in.substr(connection.headEnd, head.bodyLength);
    connection.in.erase(0, connection.headEnd + head.bodyLength);

    Reply reply = Plain(500, "The server failed.");
    Guarded([&] { reply = m_Handler(head.request); });
    connection.closeAfterReply = !head.keepAlive;
    Send(connection, Serialize(reply, head.keepAlive));
  }

  void Refuse(Connection& connection, const Refusal& refusal) {
    connection.closeAfterReply = connection.drainAfterReply = true;
    connection.in.clear();
    Send(connection, Serialize(Plain(refusal.status, refusal.reason), false));
  }

  void Send(Connection& connection, std::string bytes) {
    connection.out = std::move(bytes);
    connection.sent = 0;
    connection.phase = Phase::Writing;
    connection.deadline = After(m_Options.requestSeconds);
    connection.head.reset();
    connection.scanned = connection.lineStart = connection.headEnd = connection.headerBytes = 0;
    connection.lines.clear();
    Write(connection);
  }

  void Write(Connection& connection) {
    const std::string& out = connection.out;
    while (connection.sent < out.size()) {
      const ssize_t count =
          send(connection.socket, out.data() + connection.sent, out.size() - connection.sent, MSG_NOSIGNAL);
      if (count < 0 && errno == EINTR) continue;
      if (count < 0 && errno == EAGAIN) return;
      if (count <= 0) return Close(connection);
      connection.sent += count;
    }
    connection.out = {};
    if (connection.drainAfterReply) {
      shutdown(connection.socket, SHUT_WR);
      connection.phase = Phase::Draining;
      connection.deadline = After(kDrainSeconds);
    } else if (connection.closeAfterReply) {
      Close(connection);
    } else if (connection.in.empty()) {
      connection.phase = Phase::Idle;
      connection.deadline = After(m_Options.idleSeconds);
    } else {
      Begin(connection);  // The client sent its next request without waiting.
      try {
        Advance(connection);
      } catch (const Refusal& refusal) {
        Refuse(connection, refusal);
      }
    }
  }

  void Expire(Connection& connection) {
    if (connection.phase == Phase::Head || connection.phase == Phase::Body) {
      SendNow(connection.socket, Serialize(Plain(408, "The request took too long."), false));
    }
    Close(connection);
  }

  static void Close(Connection& connection) {
    close(connection.socket);
    connection.socket = -1;
  }

  const Options m_Options;
  const Handler m_Handler;
  int m_Listener = -1;
  int m_Wake = -1;
  std::list<Connection> m_Connections;
  std::map<std::string, int> m_PerClient;
  std::thread m_Thread;
};

HttpServer::HttpServer(const Options& options, Handler handler)
    : m_Address(options.listen), m_Loop(std::make_unique<Loop>(options, std::move(handler), m_Address)) {}

HttpServer::~HttpServer() = default;

}  // namespace Tovane
