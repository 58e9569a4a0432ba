/*
 * Sends CloudMgr's downloads and uploads to small loopback servers and compares what the callbacks
 * heard. Get, DownLoad and Upload each start one operation and then call Await, which runs frames
 * until a callback has written into the shared m_Heard, hands that text over and empties it for
 * the next call. The router must point at the test's server before Get or Upload, while DownLoad
 * is given a full address. The stall tests read the clock to check the time limits.
 */
#include "social/cloud/CloudMgr.h"

#include "platform/data/Settings.h"
#include "platform/services/levels/LocalServices.h"
#include "tests/support/PackageTest.h"
#include "tests/support/TestServers.h"

namespace Tovane {
namespace {

using testing::ElementsAre;

class CloudMgrTest : public PackageTest {
 protected:
  CloudMgrTest() { Settings::Parse(R"({"storage": {"bucket": "b", "publicKey": "public", "privateKey": "private"}})"); }

  // What a call's callbacks were told: "+text" for a success and "-text" for a failure.
  std::string Await() {
    EXPECT_EQ(m_Heard, "") << "answered inside the call";
    StepUntil([this] { return !m_Heard.empty(); });
    // Two more frames give a second callback time to add its mark, so an operation that answers
    // twice fails the comparison.
    Step(2);
    return std::exchange(m_Heard, "");
  }

  // Only the pointer is captured, so the mark must outlive the callback, as a string literal does.
  OnGetCloudError Note(const char* mark) {
    return {kNoOwner, [this, mark](const std::string& text) { m_Heard += mark + text; }};
  }

  std::string Get() {
    CloudMgr::S().GetCloudTextRes("lan/x.txt", Note("+"), Note("-"));
    return Await();
  }

  std::string DownLoad(const std::string& url) {
    const auto note = [this](const char* mark) {
      return OnGetCloudErrorWithArgs(kNoOwner, [heard = Note(mark)](const std::string& text, const Value& param) {
        EXPECT_EQ(param, 7);
        heard(text);
      });
    };
    CloudMgr::S().DownLoad(url, note("+"), note("-"), 7);
    return Await();
  }

  std::string Upload() {
    CloudMgr::S().Upload("abc", "[1]", Note("+"), {kNoOwner, [this] { m_Heard += "-"; }});
    return Await();
  }

  std::string m_Heard;
};

TEST_F(CloudMgrTest, EachOperationTellsTheThreeOutcomesApart) {
  const std::string object = "http://storage.localhost/com.brindlecote.game/abc";
  // With 200, Get keeps "a b" as it came, DownLoad drops the blank, and Upload tells the object's
  // address. A 204 is a failure that carries text, but an upload's failure callback takes none and
  // leaves a bare "-".
  for (const auto& [status, text, level, upload] :
       {std::tuple{200, "+a b", "+ab", "+" + object}, {204, "-204 >>> ", "-204 >>> ", "-"}, {404, "-", "-", "-"}}) {
    const ScriptedServer server(status, status == 200 ? "a b" : "");
    Http::SetRouter(RouteTo(server.Address()));
    EXPECT_EQ(Get(), text);
    EXPECT_EQ(DownLoad(server.Url()), level);
    EXPECT_EQ(Upload(), upload);
    EXPECT_EQ(server.Requests().at(0).path, "/com.brindlecote.game/lan/x.txt");
  }
  // The 200 pass logs nothing. The other two log in the order Get, DownLoad, Upload, and for a 404
  // the middle line has no prefix.
  EXPECT_THAT(LoggedErrors(), ElementsAre("204 >>> ", "204 >>> ", "204 >>> ", "CloudMgr   :HTTP status 404",
                                          "HTTP status 404", "CloudMgr   :HTTP status 404"));
}

TEST_F(CloudMgrTest, ASuccessCallbackThatThrowsIsAFailure) {
  const ScriptedServer server(200, "text");
  Http::SetRouter(RouteTo(server.Address()));
  CloudMgr::S().GetCloudTextRes("x", {kNoOwner, [] { throw DataError("unreadable"); }}, Note("-"));
  EXPECT_EQ(Await(), "-");
  EXPECT_TRUE(Logged("CloudMgr   :unreadable"));
}

TEST_F(CloudMgrTest, BracesAreFoldedOnlyInATextThatIsNotJson) {
  // Valid JSON loses its blanks but keeps its "}}". Otherwise a pair of braces becomes one in a
  // single pass, so "{{{" gives "{{". Braces that meet only once the blank between them is gone
  // stay double, and a carriage return is kept.
  for (const auto& [body, compact] : std::vector<std::pair<std::string, std::string>>{
           {R"({"tips": [{"pos":{"x":1}}]})", R"({"tips":[{"pos":{"x":1}}]})"},
           {R"({{"a": 1}})", R"({"a":1})"},
           {"{{{", "{{"},
           {"{ {\t\r\n", "{{\r"}}) {
    EXPECT_EQ(DownLoad(ScriptedServer(200, body).Url()), "+" + compact);
  }
}

TEST_F(CloudMgrTest, AnotherPlayersAddressReachesNoFileAndNothingHuge) {
  EXPECT_EQ(DownLoad("file://" + WriteScratchFile("secret", "{}")), "-");
  EXPECT_EQ(DownLoad(ScriptedServer(200, std::string(CloudMgr::kLargestDownload + 1, 'x')).Url()), "-");
}

TEST_F(CloudMgrTest, AnUploadIsSigned) {
  const ScriptedServer server(200, "");
  Http::SetRouter(RouteTo(server.Address()));
  Upload();
  const HttpServer::Request put = server.Requests().at(0);
  EXPECT_EQ(put.method + " " + put.Header("content-type") + " " + put.body, "PUT application/json [1]");
  EXPECT_EQ(put.Header("authorization"),
            "Tovane public:" +
                CloudMgr::ComputeHMAC_SHA1Base64("PUT\n\napplication/json\n\n/b/com.brindlecote.game/abc", "private"));
  // The expected header above is built with the same function, so this published HMAC-SHA1 test
  // vector checks the function itself.
  EXPECT_EQ(CloudMgr::ComputeHMAC_SHA1Base64("what do ya want for nothing?", "Jefe"), "7/zfauXrL6LSdBbV8YTfnCWafHk=");
}

TEST_F(CloudMgrTest, AStalledServerFailsADownloadAndLaterAnUpload) {
  const StalledServer server;
  Http::SetRouter(RouteTo(server.Address()));
  EXPECT_EQ(Get(), "-");
  EXPECT_NEAR(Clock::RealTime(), 15, 0.1);
  EXPECT_EQ(Upload(), "-");
  // The upload starts at about 15 seconds, so it must have lasted some 16 seconds or more.
  EXPECT_GT(Clock::RealTime(), 31);
}

// Each byte restarts the stall timer, but a server that drips one every few seconds cannot keep an upload for ever.
TEST_F(CloudMgrTest, AnUploadToAServerThatDripsEndsAfterAMinute) {
  const StalledServer server;
  Http::SetRouter(RouteTo(server.Address()));
  CloudMgr::S().Upload("abc", "[1]", Note("+"), {kNoOwner, [this] { m_Heard += "-"; }});
  int client = -1;
  ASSERT_TRUE(StepUntil([&] { return (client = server.Accept()) >= 0; }));
  std::string request;
  ASSERT_TRUE(StepUntil([&] {
    char block[4096];
    const ssize_t count = recv(client, block, sizeof block, 0);
    if (count > 0) request.append(block, count);
    return request.ends_with("[1]");
  }));
  // The head promises 1000 bytes and the loop sends at most 20, so the response cannot complete.
  const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n";
  ASSERT_EQ(send(client, head.data(), head.size(), MSG_NOSIGNAL), std::ssize(head));
  for (int drip = 0; drip < 20 && m_Heard.empty(); ++drip) {
    ASSERT_EQ(send(client, "x", 1, MSG_NOSIGNAL), 1);
    Wait(10);
  }
  close(client);
  EXPECT_EQ(m_Heard, "-");
  // The loop looks at m_Heard only after each ten-second wait, hence the wide tolerance.
  EXPECT_NEAR(Clock::RealTime(), 60, 10.5);
}

TEST_F(CloudMgrTest, WithNoSettingsTheGamesOwnServiceTakesAnUpload) {
  Settings::Parse("{}");
  LocalServices::RouteShippedHosts();
  const std::string obstacle = WriteScratchFile("level-service", "a file in the folder's place");
  EXPECT_EQ(Upload(), "-");

  std::filesystem::remove(obstacle);
  // Without its mark, the upload's answer is the address to read the text back from.
  EXPECT_EQ(DownLoad(Upload().substr(1)), "+[1]");
}

}  // namespace
}  // namespace Tovane
