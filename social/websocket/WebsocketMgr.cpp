/*
 * Holds at most one socket to the game server, wraps outgoing messages in packages and passes
 * incoming data on as events. Connect numbers each connection, and the socket's callbacks bring
 * that number back so that late ones from an earlier socket can be told apart. A failure or a call
 * to ReConnect drops the socket and schedules another attempt. Connect does nothing while a socket
 * is held, so dropping it has to come first.
 */
#include "social/websocket/WebsocketMgr.h"

#include "core/events/EventSystem.h"
#include "core/log/Log.h"
#include "res/config/AppConfig.h"

namespace Tovane {

constexpr uint32_t kMidRange = 253;

void WebsocketMgr::Connect(const std::string& uri) {
  if (m_Websocket) return;
  // An address given here replaces the one remembered for later attempts. The configured address
  // is used only when none has been remembered yet.
  if (!uri.empty()) {
    m_CacheUri = uri;
  } else if (m_CacheUri.empty()) {
    m_CacheUri = AppConfig::S().websocketUri();
  }
  const int connection = ++m_Generation;
  m_Websocket = WebSocket::Connect(
      m_CacheUri,
      {.opened = {this, [this, connection] { OnOpen(connection); }},
       .text = {this, [this, connection](const std::string& text) { OnText(connection, text); }},
       .binary = {this, [this, connection](const std::string& bytes) { OnBinary(connection, bytes); }},
       .closed = {this, [this, connection] { OnClose(connection); }},
       .failed = {this, [this, connection](const WebSocketFailure& failure) { OnError(connection, failure); }}});
}

void WebsocketMgr::SendMsg(const std::string& msg) {
  // Without a connection the text is dropped, not queued.
  if (IsConnected()) m_Websocket->SendText(msg);
}

void WebsocketMgr::SendMsg(int flag, int mainid, int subid, const Bytes& body) {
  Send(&MessageProtocol::encode, flag, mainid, subid, body);
}

void WebsocketMgr::SendMsg(const std::string& protoal, const Bytes& body) {
  SendProtocol(&MessageProtocol::encode, protoal, body);
}

void WebsocketMgr::SendNotify(const std::string& protoal, const Bytes& body) {
  SendProtocol(&MessageProtocol::encodeNotify, protoal, body);
}

void WebsocketMgr::SendProtocol(Encode encode, const std::string& protoal, const Bytes& body) {
  const std::optional<Protocol> protocol = Protocol::Parse(protoal);
  // A malformed text is logged and nothing is sent, so it uses up no message counter.
  if (!protocol)
    return Log::e("Websocket: \"{0}\" is no protocol, which is a letter and seven hexadecimal digits", protoal);
  Send(encode, protocol->flag, protocol->mainid, protocol->subid, body);
}

void WebsocketMgr::Send(Encode encode, int flag, int mainid, int subid, const Bytes& body) {
  if (!IsConnected()) return;
  // The remainder runs from 0 to 252, so the counter runs from 1 to 253 and then starts at 1
  // again. It never sends 0, and it fits the header's single byte.
  const uint32_t mid = m_Mid++ % kMidRange + 1;
  const Bytes message =
      encode(mid, static_cast<int16_t>(flag), static_cast<int16_t>(mainid), static_cast<int16_t>(subid), body);
  // There are two layers: the message with its own header becomes the body of a PKG_DATA package.
  m_Websocket->SendBinary(PackageProtocol::encode(PackageType::PKG_DATA, message));
}

void WebsocketMgr::SendHeartPkg() {
  // With no socket held, a heartbeat turns into an attempt to reconnect, and no heartbeat event is
  // sent.
  if (!m_Websocket) return ReConnect();
  m_Websocket->SendBinary(PackageProtocol::encode(PackageType::PKG_HEARTBEAT));
  EventSystem::S().Send(EngineEventID::OnWebSocketHeart);
}

void WebsocketMgr::ReConnect() {
  Forget();
  EventSystem::S().Send(EngineEventID::OnWebSocketReConnect);
  ConnectLater();
}

// An attempt already scheduled stays so and may connect again. Destroy is the call that stops it
// as well.
void WebsocketMgr::DestroySocket() { Forget(); }

void WebsocketMgr::Destroy() {
  // The waiting attempt has to be stopped too, or it would open a new socket after this.
  StopRoutine(std::exchange(m_Reconnect, RoutineId::None));
  Forget();
}

void WebsocketMgr::OnDestroy() { Forget(); }

void WebsocketMgr::Forget() {
  // The member is emptied before Close runs, so anything Close sets off already finds no socket
  // held here.
  if (m_Websocket) std::exchange(m_Websocket, std::nullopt)->Close();
}

void WebsocketMgr::ConnectLater() {
  // The id is kept so that Destroy can stop the attempt while it waits.
  m_Reconnect = AfterRealSeconds(kReconnectSeconds, {this, [this] { Connect(""); }});
}

void WebsocketMgr::OnOpen(int connection) {
  if (!IsCurrent(connection)) return;
  // The event carries the count of openings with this one included, so listeners can tell a later
  // opening from an earlier one.
  EventSystem::S().Send(EngineEventID::OnWebSocketOpen, {++m_ConcentCount});
}

void WebsocketMgr::OnText(int connection, const std::string& text) {
  if (IsCurrent(connection)) EventSystem::S().Send(EngineEventID::OnWebsocketStringMsg, {text});
}

void WebsocketMgr::OnBinary(int connection, const Bytes& bytes) {
  if (!IsCurrent(connection)) return;
  // Checked here because decode would throw on so short a frame. It costs a line in the log and
  // the connection goes on.
  if (bytes.size() < PackageProtocol::HEADER_LENGTH) {
    return Log::e("Websocket: a binary frame of {0} bytes is no package, and is dropped", bytes.size());
  }
  Package package = PackageProtocol::decode(bytes);
  // The server's heartbeat is answered with one of our own and does not reach listeners as data.
  if (package.type == PackageType::PKG_HEARTBEAT) return SendHeartPkg();
  // Packages of the other types are passed on alike, as the body without its type. Taking the
  // message inside apart is left to the listener.
  EventSystem::S().Send(EngineEventID::OnWebsocketBinaryRecv, {std::move(package.body)});
}

void WebsocketMgr::OnClose(int connection) {
  // The socket is released only if it is the one that closed, as an older connection must not take
  // down its successor. The event goes out in either case, and no new attempt is scheduled.
  if (IsCurrent(connection)) m_Websocket.reset();
  EventSystem::S().Send(EngineEventID::OnWebSocketClose);
}

void WebsocketMgr::OnError(int connection, const WebSocketFailure& failure) {
  Log::e("Websocket: {0}", failure.what);
  if (!IsCurrent(connection)) return;
  // The socket goes before the event and the new attempt, since Connect would return at once while
  // it was held.
  m_Websocket.reset();
  // The server's status and reason are put into the text only when there is a nonzero status. The
  // failure's own description goes to the log.
  const std::string text =
      failure.status ? Format("Status Code from Server: {0} and Message: {1}", failure.status, failure.reason) : "";
  EventSystem::S().Send(EngineEventID::OnWebsocketError, {text});
  ConnectLater();
}

}  // namespace Tovane
