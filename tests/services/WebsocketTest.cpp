/*
 * Tests the websocket client against a scripted peer on the loopback address, and below it the
 * framing and varint code on their own. The fixture turns each websocket event into a line in
 * m_Heard, while the peer reports what it received as lines of text, so both ends of an exchange
 * can be checked. Until takes the notices out of the list and the peer's lines are read one after
 * another, so each test has to consume what one step causes before it checks the next. Time
 * matters too: retries fall due while the engine is being stepped.
 */
#include "social/websocket/WebsocketMgr.h"

#include "core/events/EventSystem.h"
#include "platform/data/Settings.h"
#include "res/config/AppConfig.h"
#include "social/websocket/Varint.h"
#include "tests/support/Certificates.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/PackageTest.h"

namespace Tovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string Hex(const Bytes& bytes) {
  std::string hex;
  // A char may be signed, so without the cast a byte such as FF could be formatted as a negative
  // number.
  for (const char c : bytes) hex += Format("{0:X2}", static_cast<uint8_t>(c));
  return hex;
}

// Notes each notice of the websocket as "Open 1", "Binary 0A0B", "Error text" and so on.
class WebsocketTest : public PackageTest {
 protected:
  WebsocketTest() {
    const std::pair<EngineEventID, std::string> notices[] = {
        {EngineEventID::OnWebSocketOpen, "Open"},         {EngineEventID::OnWebSocketClose, "Close"},
        {EngineEventID::OnWebSocketHeart, "Heart"},       {EngineEventID::OnWebSocketReConnect, "ReConnect"},
        {EngineEventID::OnWebsocketBinaryRecv, "Binary"}, {EngineEventID::OnWebsocketStringMsg, "Text"},
        {EngineEventID::OnWebsocketError, "Error"}};
    for (const auto& [id, name] : notices) {
      // The name is captured by value, because the notices array is gone once the constructor
      // returns and the handlers run later.
      EventSystem::S().Register(id, {kNoOwner, [this, name](int, const Args& args) {
                                       std::string line = name;
                                       if (!args.empty()) {
                                         const std::string text = args[0].ToString();
                                         line += " " + (name == "Binary" ? Hex(text) : text);
                                       }
                                       m_Heard.push_back(line);
                                     }});
    }
  }

  static std::string Url(const LoopbackPeer& peer, const std::string& path = "/", const std::string& host = "127.0.0.1",
                         const std::string& scheme = "ws") {
    return Format("{0}://{1}:{2}{3}", scheme, host, peer.Port(), path);
  }

  // Steps until the notice begins so; the notices since the last call.
  std::vector<std::string> Until(const std::string& start) {
    // If the notice doesn't come in time, the test fails here with the awaited text but carries
    // on.
    EXPECT_TRUE(StepUntil(
        [&] { return std::ranges::any_of(m_Heard, [&](auto& line) { return line.starts_with(start); }); }, 20))
        << start;
    // Emptying the list keeps an old notice from satisfying the next wait.
    return std::exchange(m_Heard, {});
  }

  // A peer whose lines are waited for with the game running.
  std::unique_ptr<LoopbackPeer> Start(std::vector<std::string> arguments = {}) {
    auto peer = std::make_unique<LoopbackPeer>(LoopbackPeer::Script("websocket-peer.py", std::move(arguments)));
    peer->WhileWaiting([this] { Step(); });
    return peer;
  }

  // Gives the order and waits until the peer has carried it out.
  static void Order(LoopbackPeer& peer, const std::string& order) {
    peer.Tell(order);
    EXPECT_THAT(peer.LineStartingWith("done"), testing::StartsWith("done")) << order;
  }

  // Waits for both ends. Reading the peer's "open" line here also means that the next line a test
  // reads is about a message. A failed ASSERT leaves only this helper, not the test that called
  // it.
  void Open(LoopbackPeer& peer, const std::string& url) {
    WebsocketMgr::S().Connect(url);
    Until("Open");
    ASSERT_FALSE(peer.LineStartingWith("open ").empty());
  }

  WebsocketMgr& Socket() { return WebsocketMgr::S(); }

  std::vector<std::string> m_Heard;
};

TEST_F(WebsocketTest, MessagesGoOutAsOnePackageAFrame) {
  const auto started = Start();
  LoopbackPeer& peer = *started;
  Open(peer, Url(peer));
  EXPECT_EQ(Socket().concentCount(), 1);

  // On the wire: type 00, the length 000007, the message counter 01, 20 for the message type 2 and
  // flag 0, main id 0A, sub id 00FF and the body "hi". The length counts the five header bytes and
  // the two of the body.
  Socket().SendMsg(0, 10, 255, "hi");
  EXPECT_EQ(peer.NextLine(), "binary 0000000701200A00FF6869");
  // The F after the letter is the flag, so type 3 and flag 15 share the byte 3F.
  Socket().SendNotify("NF0A00FF", "");
  EXPECT_EQ(peer.NextLine(), "binary 00000005023F0A00FF");
  Socket().SendMsg("Sa0BFFFE", "x");  // The sub id reads as a signed number, and goes out as the same two bytes.
  EXPECT_EQ(peer.NextLine(), "binary 00000006032A0BFFFE78");
  Socket().SendMsg(17, 1, 2, "");  // A flag keeps its low four bits.
  EXPECT_EQ(peer.NextLine(), "binary 000000050421010002");

  // Neither of these is a letter and seven hexadecimal digits, so nothing goes, and no counter is used up.
  for (const char* wrong : {"S00A00F", "100A00FF", "SG0A00FF", "S100A00FF", ""}) Socket().SendMsg(wrong, "x");
  // The next line to arrive is this text, which proves that none of the wrong routes sent
  // anything. Text messages don't use the counter either, so it still stands at 4.
  Socket().SendMsg("hi");
  EXPECT_EQ(peer.NextLine(), "text hi");
  EXPECT_EQ(Socket().mid(), 4u);
  EXPECT_EQ(LoggedErrors().size(), 5u);

  while (Socket().mid() < 252) Socket().SendMsg(0, 0, 0, "");
  // The counter stands at 252 here, so these two messages carry 253 (FD) and then 1: it starts
  // over after 253 and skips 0.
  for (int i = 0; i < 2; ++i) Socket().SendMsg(0, 1, 0, "");
  EXPECT_EQ(peer.LineStartingWith("binary 00000005FD"), "binary 00000005FD20010000") << "the 253rd message";
  EXPECT_EQ(peer.NextLine(), "binary 000000050120010000") << "the 254th message";
}

TEST_F(WebsocketTest, WhatTheServerSaysBecomesNoticesButHeartbeatsAreAnswered) {
  const auto peer = Start();
  Open(*peer, Url(*peer));
  const std::pair<const char*, const char*> heard[] = {
      {"binary 03000000", "Heart"},
      {"binary 00000099AABB", "Binary AABB"},  // The frame's size wins over the length it states.
      {"binary 00000000", "Binary "},
      {"binary 020000", "Text after"},  // No package at all: dropped, and said so in the log.
      {"text hello", "Text hello"},
  };
  for (const auto& [said, notice] : heard) {
    Order(*peer, said);
    // The dropped frame gives no notice to wait for, so a text is sent after it. That its notice
    // comes alone shows that the connection survived and the frame was passed over.
    if (std::string_view(said) == "binary 020000") Order(*peer, "text after");
    EXPECT_THAT(Until(notice), ElementsAre(notice)) << said;
  }
  EXPECT_THAT(peer->Heard(), testing::Contains("binary 03000000")) << "the answer to the heartbeat";
  EXPECT_THAT(LoggedErrors(), ElementsAre(testing::HasSubstr("3 bytes")));
}

TEST_F(WebsocketTest, AnErrorTriesAgainEachSecondAndACloseDoesNot) {
  const auto peer = Start();
  Socket().Connect(Url(*peer, "/refuse/403"));
  EXPECT_THAT(Until("Error"), ElementsAre("Error Status Code from Server: 403 and Message: Forbidden"));
  // Nothing happens by 0.9 seconds, and the next wait passes the one-second mark, so the pair
  // brackets the delay before a retry.
  Wait(0.9);
  EXPECT_THAT(m_Heard, IsEmpty());
  Wait(0.2);
  EXPECT_THAT(Until("Error"), ElementsAre("Error Status Code from Server: 403 and Message: Forbidden"));
  EXPECT_EQ(peer->LineStartingWith("refused"), "refused /refuse/403");
  EXPECT_EQ(peer->LineStartingWith("refused"), "refused /refuse/403");

  // Destroy calls off the try that is due.
  Socket().Destroy();
  // Twice the retry delay, so a try that was still pending would show.
  Wait(2);
  EXPECT_THAT(m_Heard, IsEmpty());

  Open(*peer, Url(*peer));
  Order(*peer, "close 1000");
  EXPECT_THAT(Until("Close"), ElementsAre("Close"));
  Wait(2);
  EXPECT_THAT(m_Heard, IsEmpty());
  EXPECT_FALSE(Socket().IsConnected());
}

TEST_F(WebsocketTest, AForgottenConnectionHasNoSayOverANewerOne) {
  const auto peer = Start();
  Open(*peer, Url(*peer, "/first"));
  Socket().ReConnect();
  Socket().Connect(Url(*peer, "/second"));
  Wait(0.5);
  // The old connection's close and the new one's opening may come in either order.
  EXPECT_THAT(std::exchange(m_Heard, {}), testing::UnorderedElementsAre("ReConnect", "Close", "Open 2"));
  EXPECT_TRUE(Socket().IsConnected());
  Wait(1);  // The reconnect that ReConnect asked for finds the newer connection, and leaves it be.
  Socket().SendMsg("still here");
  EXPECT_EQ(peer->LineStartingWith("text"), "text still here");
  // Only two openings reached the peer, so the pending reconnect made no third.
  EXPECT_THAT(peer->Heard(), testing::Contains(testing::StartsWith("open")).Times(2));
  EXPECT_THAT(m_Heard, IsEmpty());

  // Let go of while it still connects, a refused connection reports only its close, and tries nothing more.
  Socket().Destroy();
  Socket().Connect(Url(*peer, "/refuse/500"));
  Socket().Destroy();
  Wait(2);
  // One close belongs to the second connection, the other to the refused one, which reports no
  // error. The count stays at 2 because the refused connection never opened.
  EXPECT_THAT(Until("Close"), ElementsAre("Close", "Close"));
  EXPECT_EQ(Socket().concentCount(), 2);
}

TEST_F(WebsocketTest, AnEmptyAddressIsTheLastOneOrElseTheConfiguredOne) {
  const auto peer = Start();
  Settings::Parse(Format(R"({{"AppConfig": {{"m_WebsocketUri": "{0}"}}}})", Url(*peer, "/configured")));
  AppConfig::Reset();
  // The "*" stands for the peer's /given address, whose port is known only at run time. The last
  // round shows that the address given before is remembered across Destroy and goes before the
  // configured one.
  for (const auto& [address, path] : {std::pair{"", "/configured"}, {"*", "/given"}, {"", "/given"}}) {
    Socket().Connect(address == std::string("*") ? Url(*peer, "/given") : address);
    Until("Open");
    EXPECT_EQ(peer->LineStartingWith("open"), std::string("open ") + path);
    Socket().Destroy();
  }
  EXPECT_EQ(Socket().concentCount(), 3);
}

TEST_F(WebsocketTest, WssOpensOnlyWithATrustedCertificateForItsHost) {
  const TestCertificates certificates;
  const auto trusted = Start({certificates.Certificate("server"), certificates.Key("server")});
  const auto stranger = Start({certificates.Certificate("stranger"), certificates.Key("stranger")});
  Open(*trusted, Url(*trusted, "/", "localhost", "wss"));
  Socket().SendMsg(0, 1, 2, "ok");
  EXPECT_EQ(trusted->LineStartingWith("binary"), "binary 0000000701200100026F6B");
  Socket().Destroy();
  Until("Close");

  // The certificate names localhost and not the address; the stranger's is signed by nobody known.
  for (const std::string& url : {Url(*trusted, "/", "127.0.0.1", "wss"), Url(*stranger, "/", "localhost", "wss")}) {
    ClearLog();
    Socket().Connect(url);
    // The notice carries no text; the reason for the refusal is found only in the log.
    EXPECT_THAT(Until("Error"), ElementsAre("Error ")) << url;
    EXPECT_THAT(LoggedErrors(), ElementsAre(testing::HasSubstr("certificate verify failed"))) << url;
    // An error is tried again after a second, so without this the next address would hear this
    // one's retries.
    Socket().Destroy();
  }
}

TEST(WebsocketFramingTest, MessagesDecodeToTheirRoutes) {
  // The lengths are spelled out because these literals contain zero bytes, at which a plain C
  // string would end.
  const std::pair<Bytes, std::string> routes[] = {
      {Bytes("\x07\x10\x0A\x00\xFF", 5), "S00A00FF"},
      {Bytes("\x07\x2F\x01\x12\x34zz", 7), "C15011234"},  // Flags from 10 take two decimal digits.
      {Bytes("\x07\x40\xFF\xFF\xFF", 5), "P0FFFFFF"},
      {Bytes("\x07\x00\x00\x00\x00", 5), "F0000000"},
  };
  for (const auto& [bytes, route] : routes) EXPECT_EQ(MessageProtocol::decode(bytes).route, route) << route;
  // FD is the counter 253, 3C splits into type 3 and flag 12, 0B is main id 11, FFFE is the sub
  // id, and the rest is the body.
  const Message message = MessageProtocol::decode(Bytes("\xFD\x3C\x0B\xFF\xFEhi", 7));
  EXPECT_EQ(std::tuple(message.mid, message.type, message.flag, message.mainid, message.subid, message.data),
            std::tuple(253u, MessageType::MSG_NOTIFY, 12u, 11u, 0xFFFEu, Bytes("hi")));

  // One byte short of the five-byte header, a type of 5, and nothing at all.
  for (const Bytes& wrong : {Bytes("\x01\x20\x0A\x00", 4), Bytes("\x01\x50\x0A\x00\xFF", 5), Bytes()}) {
    EXPECT_THROW(MessageProtocol::decode(wrong), DataError) << Hex(wrong);
  }
  EXPECT_EQ(MessageProtocol::encode(9, 1, 2, 3), Bytes("\x09\x21\x02\x00\x03", 5)) << "no body, no more than a header";
}

TEST(WebsocketFramingTest, VarintsRoundTripAndStopAtTheirEnd) {
  // Seven bits go into each byte, lowest first, and the top bit says that more follow: 300 is 2 *
  // 128 + 44, so 44 with the top bit set gives AC, and then comes 02.
  const std::pair<int64_t, std::string> numbers[] = {{0, "00"},     {1, "01"},     {127, "7F"},
                                                     {128, "8001"}, {300, "AC02"}, {4294967295, "FFFFFFFF0F"}};
  for (const auto& [number, hex] : numbers) {
    EXPECT_EQ(Hex(Encoder::encodeUInt32(static_cast<uint32_t>(number))), hex) << number;
    EXPECT_EQ(Decoder::decodeUInt32(Encoder::encodeUInt32(std::to_string(number))), number) << number;
  }
  for (const int32_t number : {0, -1, 1, -64, 64, INT32_MIN, INT32_MAX}) {
    EXPECT_EQ(Decoder::decodeSInt32(Encoder::encodeSInt32(number)), number) << number;
  }
  // Signed numbers are zigzagged first, so that small negative ones stay short: 0, -1, 1, -2
  // become 0, 1, 2, 3.
  EXPECT_EQ(Hex(Encoder::encodeSInt32("-2")), "03");
  EXPECT_THROW(Encoder::encodeUInt32("-1"), DataError);

  int length = -1;
  // Each row holds the bytes, the offset to start at, the number expected and how many bytes were
  // read. Reading at the very end gives 0 from 0 bytes, and five groups carry 35 bits, of which
  // the lowest 32 are kept.
  const std::tuple<Bytes, int, uint32_t, int> reads[] = {
      {Bytes("\xAC\x02\x05", 3), 0, 300, 2}, {Bytes("\xAC\x02\x05", 3), 2, 5, 1},
      {Bytes("\xAC\x02", 2), 2, 0, 0},       {Bytes("\xAC", 1), 0, 0x2C, 1},  // Ends with its bytes, unfinished.
      {Bytes(8, '\xFF'), 0, 0xFFFFFFFF, 5},                                   // No more than five groups.
  };
  for (const auto& [bytes, offset, number, read] : reads) {
    EXPECT_EQ(Decoder::decodeUInt32(offset, bytes, length), number) << Hex(bytes) << " at " << offset;
    EXPECT_EQ(length, read) << Hex(bytes) << " at " << offset;
  }
}

}  // namespace
}  // namespace Tovane
