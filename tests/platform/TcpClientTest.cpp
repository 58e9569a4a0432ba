/*
 * Checks the TCP client against small peers on this machine, each of which behaves in one way:
 * answers, says nothing, or does not stop. An exchange returns what arrives until the peer closes,
 * or throws a SocketError whose text FailureOf() hands to the test.
 */
#include "platform/net/TcpClient.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/DaytimePeer.h"

namespace Tovane {
namespace {

using testing::HasSubstr;
using namespace std::chrono_literals;

// Catches SocketError and nothing else, so an exception of another kind still fails the test. An
// exchange that succeeds gives "no failure", which matches none of the expected texts.
std::string FailureOf(const std::function<void()>& exchange) {
  try {
    exchange();
  } catch (const Tcp::SocketError& error) {
    return error.what();
  }
  return "no failure";
}

TEST(TcpClientTest, ReadsTheWholeAnswerOfAPeerThatCloses) {
  const DaytimePeer peer("nist");
  EXPECT_EQ(Tcp::Exchange({"127.0.0.1", peer.Port()}), "\n60383 24-03-14 12:34:56 50 0 0 868.1 UTC(NIST) * \n");
  EXPECT_EQ(Tcp::Exchange({"localhost", peer.Port()}), Tcp::Exchange({"127.0.0.1", peer.Port()}));
  // The temporary peer lives until the whole statement is done, and so is still there for the
  // exchange.
  EXPECT_EQ(Tcp::Exchange({"127.0.0.1", DaytimePeer("nothing").Port()}), "");
}

TEST(TcpClientTest, GivesUpOnASilentPeerAnEndlessOneAndNobody) {
  const DaytimePeer silent("silent"), endless("endless");
  EXPECT_THAT(FailureOf([&] {
                Tcp::Exchange({"127.0.0.1", silent.Port()}, {.total = 100ms});
              }),
              HasSubstr("no whole answer from 127.0.0.1 in time"));
  // The size limit ends this one, as the peer keeps sending and does not close.
  EXPECT_THAT(FailureOf([&] { Tcp::Exchange({"127.0.0.1", endless.Port()}); }), HasSubstr("is over 1024 bytes"));
  // Gives a port that was free a moment ago: the peer is gone when the lambda returns, so nobody
  // listens there.
  const int closed = [] {
    const DaytimePeer gone("nothing");
    return gone.Port();
  }();
  EXPECT_THAT(FailureOf([&] { Tcp::Exchange({"127.0.0.1", closed}); }), HasSubstr("connect"));
  // Names under ".invalid" are reserved and do not resolve.
  EXPECT_THAT(FailureOf([] { Tcp::Exchange({"no-such-host.invalid", 13}); }), HasSubstr("no address"));
}

TEST(TcpClientTest, ReadsAddressesWithAndWithoutAPort) {
  // The second argument of Parse(), 13, stands in when the text names no port. An IPv6 address
  // needs brackets, since its own colons could not be told from the one before a port.
  for (auto [text, host, port] : {std::tuple{"time.example", "time.example", 13},
                                  {"10.0.0.1:1313", "10.0.0.1", 1313},
                                  {"[::1]", "::1", 13},
                                  {"[::1]:99", "::1", 99}}) {
    const Tcp::Endpoint endpoint = Tcp::Endpoint::Parse(text, 13);
    EXPECT_EQ(endpoint.host, host) << text;
    EXPECT_EQ(endpoint.port, port) << text;
  }
  // No host, a port outside 1 to 65535, and leftovers after the port or the bracket.
  for (const char* bad : {"", ":13", "host:0", "host:70000", "host:1x", "[::1", "[::1]x"}) {
    EXPECT_THROW(Tcp::Endpoint::Parse(bad, 13), Tcp::SocketError) << bad;
  }
}

}  // namespace
}  // namespace Tovane
