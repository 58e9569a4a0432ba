/*
 * Sends requests through Http to small servers on this machine and checks what reaches the server
 * and what comes back. Some tests call Http::Send and step the engine by hand to see when a
 * callback runs; the others use Fetch and look at the response it returns. Routers send made-up
 * host names to a local server, and timeouts and retry delays are measured on the engine's clock.
 */
#include "platform/device/Device.h"
#include "tests/support/WebTest.h"

namespace Tovane {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

using HttpTest = WebTest;

TEST_F(HttpTest, ARequestArrivesAsSentAndIsAnsweredOnceInTheNextFrame) {
  const ScriptedServer server(200, "pong");
  Http::SetRouter(RouteTo(server.Address()));
  std::vector<std::string> replies;
  // The explicit length keeps the zero byte in the middle; built from the literal alone, the
  // string would end after the brace.
  const std::string body("{\0}", 3);
  Http::Send({"http://levels.localhost:8099/a/b?c=1", "PUT", body, "application/json", {{"Authorization", "me"}}},
             {kNoOwner, [&](const HttpResponse& response) { replies.push_back(response.body); }});
  // The callback must not run inside Send. It comes with the next Step, and five more frames must
  // not bring it again.
  EXPECT_THAT(replies, SizeIs(0));
  Step();
  EXPECT_THAT(replies, SizeIs(1));
  Step(5);
  EXPECT_THAT(replies, testing::ElementsAre("pong"));

  const HttpServer::Request seen = server.Requests().at(0);
  // Routing changes where the connection goes, not what the request says: the Host header still
  // has the name and port of the URL, and the query is split off from the path.
  EXPECT_EQ(seen.method + " " + seen.Header("host") + seen.path, "PUT levels.localhost:8099/a/b");
  EXPECT_EQ(seen.query.at("c"), "1");
  EXPECT_EQ(seen.body, body);
  EXPECT_EQ(seen.Header("content-type") + " " + seen.Header("authorization"), "application/json me");
}

TEST_F(HttpTest, TheThreeOutcomesAreToldApart) {
  EXPECT_TRUE(Fetch({ScriptedServer(200, "").Url()}).Succeeded());

  // A 204 is neither a success nor a failure, so callers can't take one as the opposite of the
  // other.
  const HttpResponse odd = Fetch({ScriptedServer(204, "").Url()});
  EXPECT_FALSE(odd.Succeeded() || odd.Failed());
  EXPECT_EQ(odd.StatusAndError(), "204 >>> ");

  const HttpResponse missing = Fetch({ScriptedServer(404, "").Url()});
  EXPECT_TRUE(missing.Failed() && missing.IsHttpError());
  EXPECT_THAT(missing.error, HasSubstr("404"));

  const HttpResponse down = Fetch({"http://" + kDeadAddress.ToString()});
  EXPECT_TRUE(down.Failed() && down.IsNetworkError() && !down.error.empty());
}

TEST_F(HttpTest, AStalledRequestFailsByTheEnginesClock) {
  const StalledServer server;
  // One request has a limit on its whole duration, the other on how long it may stall. The server
  // stalls in both cases, so each must end at its own limit, after 15 and 7 seconds of engine
  // time.
  for (const auto& [request, seconds] : {std::pair{HttpRequest{.url = server.Url(), .timeout = 15}, 15},
                                         {{.url = server.Url(), .stallTimeout = 7}, 7}}) {
    const double start = Clock::RealTime();
    EXPECT_EQ(Fetch(request).error, "Request timeout");
    EXPECT_NEAR(Clock::RealTime() - start, seconds, 0.1);
  }
}

TEST_F(HttpTest, AnAddressFromOutsideReachesOnlyTheWeb) {
  const std::string file = "file://" + WriteScratchFile("secret", "secret");
  const ScriptedServer server([&](const HttpServer::Request& request) -> HttpServer::Reply {
    if (request.path == "/large") return {200, std::string(1001, 'x')};
    // "/loop" leads back to itself and never ends, while "/moved" leads to the 1001 bytes of
    // "/large".
    const std::map<std::string, std::string> targets = {{"/file", file}, {"/loop", "/loop"}, {"/moved", "/large"}};
    return {.status = 302, .headers = {{"Location", targets.at(request.path)}}};
  });
  // Each request must end as a network error with an empty body. Permission to read files covers
  // the URL as given, not a redirect to one; a line break in a header value would start a second
  // header; and the size limit also holds after a redirect.
  for (const HttpRequest& request :
       std::vector<HttpRequest>{{file},
                                {"gopher://" + server.Address().ToString()},
                                {server.Address().ToString() + "/large"},
                                {""},
                                {.url = server.Url("/file"), .allowFile = true},
                                {server.Url("/loop")},
                                {.url = server.Url("/large"), .headers = {{"A", "b\r\nC: d"}}},
                                {.url = server.Url("/moved"), .largestReply = 1000}}) {
    const HttpResponse response = Fetch(request);
    EXPECT_TRUE(response.IsNetworkError() && response.body.empty()) << request.url;
  }
  // The same redirect passes once the limit equals the body's 1001 bytes, so the limit itself is
  // still allowed.
  EXPECT_THAT(Fetch({.url = server.Url("/moved"), .largestReply = 1001}).body, SizeIs(1001));
  EXPECT_EQ(Fetch({.url = file, .allowFile = true}).body, "secret");
}

TEST_F(HttpTest, AProxyIsIgnoredForLoopback) {
  const ScriptedServer server(200, "direct");
  // Nothing answers at the proxy's address, so a reply shows that the proxy was passed by. The
  // second fetch uses a name that is not loopback itself and is only routed there.
  setenv("http_proxy", kDeadAddress.ToString().c_str(), 1);
  setenv("no_proxy", "", 1);
  EXPECT_EQ(Fetch({server.Url()}).body, "direct");
  Http::SetRouter(RouteTo(server.Address()));
  EXPECT_EQ(Fetch({"http://routed.example/"}).body, "direct");
  unsetenv("http_proxy");
}

TEST_F(HttpTest, FailedAttemptsAreRepeatedAsOftenAsAsked) {
  const ScriptedServer server(503, "");
  // The first attempt and three repeats make 4 requests, with three pauses of 5 seconds between
  // them, hence 15 on the clock.
  EXPECT_EQ(Fetch({.url = server.Url(), .retries = 3, .retryDelay = 5}).status, 503);
  EXPECT_THAT(server.Requests(), SizeIs(4));
  EXPECT_NEAR(Clock::RealTime(), 15, 0.2);
}

TEST_F(HttpTest, NothingIsSentWhileTheNetworkIsOff) {
  const ScriptedServer server(200, "");
  Device::SetReachability(Reachability::NotReachable);
  EXPECT_TRUE(Fetch({server.Url()}).IsNetworkError());
  EXPECT_THAT(server.Requests(), SizeIs(0));
}

TEST_F(HttpTest, NoReplyComesAfterItsOwnerAnAbortOrTheRun) {
  const ScriptedServer server(200, "");
  const auto fail = [] { ADD_FAILURE(); };
  Object owner;
  // Renewing the owner before the next frame must silence its callback, although the object itself
  // still exists.
  Http::Send({server.Url()}, {&owner, fail});
  owner.Renew();
  Http::Send({server.Url()}, {kNoOwner, fail})->Abort();
  Step(2);

  // The handle outlives the restart: the request is then done and failed, but its callback must
  // stay silent.
  const auto unfinished = Http::Send({server.Url()}, {kNoOwner, fail});
  RestartEngine();
  Step(2);
  EXPECT_TRUE(unfinished->Done() && unfinished->Response().Failed());
}

TEST_F(HttpTest, TwoServersCannotShareAPort) {
  const ScriptedServer first(200, "");
  EXPECT_THROW(HttpServer({.listen = first.Address()}, nullptr), std::runtime_error);
}

}  // namespace
}  // namespace Tovane
