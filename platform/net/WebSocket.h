// A websocket client, over ws or wss. All of its work is done on the main thread: the connections' input and output is
// polled once a frame, and every handler runs there, never inside the call that caused it. An open connection sends
// pings of its own while the server is quiet. wss checks the server's certificate and its host name.
//
// A stepped backend waits before each frame for whatever is under way (a connect, a handshake, a send or a close), for
// no longer than Http's patience allows; it never waits for the server to speak.
#pragma once

#include <memory>
#include <string>

#include "platform/base/Callback.h"

namespace Tovane {

// Why a connection failed. A server that refused the upgrade gave its HTTP status and reason; otherwise status is 0.
struct WebSocketFailure {
  int status = 0;
  std::string reason;
  std::string what;  // In words, for the log.
};

// Each connection ends in exactly one of `closed` and `failed`. Binary messages arrive as their bytes.
struct WebSocketHandlers {
  Action opened;
  Callback<void(const std::string& text)> text;
  Callback<void(const std::string& bytes)> binary;
  Callback<void(int code, const std::string& reason)> closed;
  Callback<void(const WebSocketFailure& failure)> failed;
};

// A handle on one connection. Letting go of it does not end the connection; once it has ended, or the run has, the
// handle does nothing.
class WebSocket {
 public:
  // How long a connection may stay quiet before it pings; it gives up after twice as long without an answer.
  static constexpr double kUsualPingSeconds = 15;

  // Opens at once. A malformed address or one of another scheme fails like any other connection: in a later frame.
  static WebSocket Connect(const std::string& url, WebSocketHandlers handlers, double pingSeconds = kUsualPingSeconds);

  WebSocket() = default;

  // Until it has closed or failed; also while it is still connecting.
  bool IsAlive() const;
  bool IsOpen() const;

  // Sent in order once it is open; dropped when it is not, or no longer.
  void SendText(std::string text);
  void SendBinary(std::string bytes);

  // A normal close, after what was sent before; `closed` follows once the server agrees.
  void Close();

  // The same connection.
  friend bool operator==(const WebSocket& a, const WebSocket& b) { return a.m_Id == b.m_Id; }

  class Connection;

 private:
  WebSocket(std::weak_ptr<Connection> connection, int id) : m_Connection(std::move(connection)), m_Id(id) {}

  std::weak_ptr<Connection> m_Connection;
  int m_Id = 0;
};

}  // namespace Tovane
