// The one websocket to the game server. It sends text frames and framed binary messages, answers the server's
// heartbeats, and tries again a second after each error. All that arrives goes out on the event bus as the
// OnWebSocket... and OnWebsocket... notices; nothing else is made of it.
//
// A connection that was let go of (by Destroy, ReConnect or an error) may still report its close, but it has no say
// over a newer one.
#pragma once

#include <optional>

#include "core/singleton/TTetherSingleton.h"
#include "platform/net/WebSocket.h"
#include "social/websocket/MessageProtocol.h"

namespace Tovane {

class WebsocketMgr : public TTetherSingleton<WebsocketMgr> {
 public:
  // A second of real time after an error, and after ReConnect.
  static constexpr float kReconnectSeconds = 1;

  // Nothing while there is a connection. An empty address means the last one, or else the configured one.
  void Connect(const std::string& uri = "");

  // Sends are dropped while it is not open. The message counter goes 1 to 253 and round again.
  void SendMsg(const std::string& msg);
  void SendMsg(int flag, int mainid, int subid, const Bytes& body);
  void SendMsg(const std::string& protoal, const Bytes& body);
  void SendNotify(const std::string& protoal, const Bytes& body);

  // Without a connection, reconnects instead.
  void SendHeartPkg();

  void ReConnect();
  void DestroySocket();
  // Also calls off a reconnect that is due.
  void Destroy();

  bool IsConnected() const { return m_Websocket && m_Websocket->IsOpen(); }
  uint32_t mid() const { return m_Mid; }
  int concentCount() const { return m_ConcentCount; }
  const std::string& cacheUri() const { return m_CacheUri; }

  void OnDestroy() override;

 private:
  using Encode = Bytes (*)(uint32_t, int16_t, int16_t, int16_t, const std::optional<Bytes>&);

  void Send(Encode encode, int flag, int mainid, int subid, const Bytes& body);
  void SendProtocol(Encode encode, const std::string& protoal, const Bytes& body);
  void Forget();
  void ConnectLater();

  // Each handler knows which connection it serves; only the newest one counts.
  bool IsCurrent(int connection) const { return m_Websocket && connection == m_Generation; }
  void OnOpen(int connection);
  void OnText(int connection, const std::string& text);
  void OnBinary(int connection, const Bytes& bytes);
  void OnClose(int connection);
  void OnError(int connection, const WebSocketFailure& failure);

  std::optional<WebSocket> m_Websocket;
  int m_Generation = 0;
  uint32_t m_Mid = 0;
  int m_ConcentCount = 0;
  std::string m_CacheUri;
  RoutineId m_Reconnect = RoutineId::None;
};

}  // namespace Tovane
