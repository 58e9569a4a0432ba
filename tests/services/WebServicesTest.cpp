/*
 * Tests the game's web layer against a local peer: request signing and query text, the unpacking
 * of replies, certificate checks, the request wrappers and the picture cache. The fixture points
 * the service addresses at that peer, and its tests start requests, step the engine so that the
 * callbacks can run, and then compare what those callbacks noted with the peer's own list of
 * requests and with the log. Nothing is heard until the engine has been stepped, so each check of
 * an answer has to follow a Step.
 */
#include <cstdlib>

#include "platform/base/Format.h"
#include "platform/data/Settings.h"
#include "platform/device/Device.h"
#include "platform/net/Certificate.h"
#include "platform/render/Sprite.h"
#include "platform/storage/Files.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/widgets/Image.h"
#include "sdk/web/CacheImageMgr.h"
#include "sdk/web/CoreDataMgr.h"
#include "sdk/web/HttpWwwRequest.h"
#include "sdk/web/ServiceReplies.h"
#include "tests/support/Certificates.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Peer.h"
#include "tests/support/TestServers.h"

namespace Tovane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WebServicesTest : public EngineTest {
 protected:
  // The peer is a member, so it already exists when this body asks it for its addresses.
  WebServicesTest() {
    Settings::Parse(WriteJson(ValueMap{
        {"services", ValueMap{{"accountAddress", m_Peer.Url("")}, {"profilePictureAddress", m_Peer.Url("/file")}}}}));
  }
  // The clock test makes the network unreachable. Putting it back here works even when an ASSERT
  // leaves a test early, so later tests don't inherit it.
  ~WebServicesTest() override { Device::SetReachability(Reachability::ViaLocalAreaNetwork); }

  // The bodies of the replies that reached the data callback, and "end" for each end.
  void Send(std::optional<HttpRequest> request, bool unpack = true) {
    RequestMsgHandle::Request(std::move(request),
                              {kNoOwner, [this](const Value& data) { m_Heard.push_back(WriteJson(data)); }},
                              {kNoOwner, [this] { m_Heard.push_back("end"); }}, unpack);
    Step(3);
  }

  Peer m_Peer{Scratch() / "peer"};
  std::vector<std::string> m_Heard;
};

TEST_F(WebServicesTest, TheQueryTextAndTheSignatureMatchWorkedValues) {
  const CoreDataMgr& client = CoreDataMgr::S();
  // The MD5 of the salt alone, and of the salt and "mission_id=a b&user_id=7".
  EXPECT_EQ(client.GetSign({}), "e0dd25dc62dd80549480727eefc23b7c");
  // The pairs are given with user_id first but signed with mission_id first, and the space is
  // signed unescaped.
  EXPECT_EQ(client.GetSign({{"user_id", "7"}, {"mission_id", "a b"}}), "9869cae499811806008cebd2602004d0");

  EXPECT_EQ(client.GetAttrInfo({}), "?");
  // Unlike the signature, the query keeps the order given and escapes its values. Each pair brings
  // its own "&", hence the "?&" at the start, and é becomes its two UTF-8 bytes, %C3%A9.
  EXPECT_EQ(client.GetAttrInfo({{"user_id", "7"}, {"note", "a b?&c=é"}}), "?&user_id=7&note=a%20b%3F%26c%3D%C3%A9");
  EXPECT_EQ(client.GetUrlByType("any"), "url");
}

TEST_F(WebServicesTest, TheClockCheckAnswersExactlyOnce) {
  std::vector<std::string> answers;
  const auto check = [&] {
    CoreDataMgr::S().CommonTimeGet(
        {kNoOwner, [&](const std::optional<std::string>& time) { answers.push_back(time.value_or("none")); }});
    Step(3);
  };
  // Taken before the request, so the answer can't be smaller. The times are compared as text,
  // which agrees with their order as numbers only while both have the same number of digits; the
  // size check covers that.
  const auto before = std::to_string(std::time(nullptr));
  check();
  ASSERT_THAT(answers, testing::SizeIs(1));
  EXPECT_GE(answers[0], before);
  EXPECT_EQ(answers[0].size(), before.size());
  EXPECT_EQ(m_Peer.Requests().at(0).path, "/common/api/v1/health_check");

  // Without a network the callback still runs, once, with no time: one more answer, and that one
  // is "none".
  Device::SetReachability(Reachability::NotReachable);
  check();
  EXPECT_EQ(answers.back(), "none");
  EXPECT_EQ(answers.size(), 2);
}

TEST_F(WebServicesTest, TheEnvelopeReachesTheDataCallbackOnlyWhenItIsWhole) {
  CoreDataMgr& client = CoreDataMgr::S();
  Send(client.GetRequest("GET", m_Peer.Url("/envelope?a=1"), 0, 0));
  // The peer wraps its reply in code, msg and data, and only the content of data is handed on.
  EXPECT_THAT(m_Heard, ElementsAre(R"({"query":{"a":"1"},"method":"GET"})", "end"));

  // Each of these requests ends without data. An empty log text means that the log isn't compared
  // for that request, not that it must be empty.
  for (const auto& [request, logged] : std::vector<std::pair<HttpRequest, std::string>>{
           {client.GetRequest("GET", m_Peer.Url("/coded/7"), 0, 0),
            "<color=green>请求操作失败 code=7  mgs=refused  Timeout=5</color>"},
           {client.GetRequest("PUT", m_Peer.Url("/envelope"), 0, 0), ""},
           {client.GetRequest("GET", m_Peer.Url("/status/500"), 0, 0),
            "ErrorCode  :  解密后数据不标准500  " + m_Peer.Url("/status/500")},
           {client.GetRequest("GET", m_Peer.Url("/status/418"), 0, 0),
            "ErrorCode  :异常 default : 418 url= " + m_Peer.Url("/status/418")}}) {
    m_Heard.clear();
    ClearLog();
    Send(request);
    EXPECT_THAT(m_Heard, ElementsAre("end")) << request.url;
    if (!logged.empty()) {
      EXPECT_THAT(LoggedErrors(), ElementsAre(logged));
    }
  }

  m_Heard.clear();
  // With no request at all, the end callback still runs, so a caller that waits for it isn't left
  // hanging.
  Send(std::nullopt);
  Send(client.GetRequest("GET", m_Peer.Url("/common/api/v1/health_check"), 0, 0), false);
  EXPECT_EQ(m_Heard.at(0), "end");
  // Without unpacking, the callback gets the raw body as one string. WriteJson puts it in quotes
  // and escapes its newline, so the pattern looks for a backslash followed by an n.
  EXPECT_THAT(m_Heard.at(1), testing::MatchesRegex(R"(" [0-9]+ \\n")"));
}

TEST_F(WebServicesTest, RepliesOfOtherShapesAreRead) {
  const auto users = Account_User_Query_Data_Receive::From(
      R"({"userToken": "t", "userData": [{"name": "a", "value": 1}, {"name": "b", "value": "x"}]})");
  EXPECT_EQ(users.userToken, "t");
  ASSERT_THAT(users.infoList, testing::SizeIs(2));
  // The number 1 is read as the text "1", so joining it to the second name gives "1b".
  EXPECT_EQ(users.infoList[0].value + users.infoList[1].name, "1b");
  // A number where a list belongs gives an empty list and no failure.
  EXPECT_THAT(Game_All_Data::From(R"({"game_lists": 3})").game_Info_Datas, IsEmpty());
  EXPECT_EQ(Game_All_Data::From(R"({"game_lists": [{"game_icon_url_square": "i", "game_id": 9}]})")
                .game_Info_Datas.at(0)
                .game_id,
            "9");

  // The field may be JSON or plain text: a url is taken whole, a text only up to its first comma,
  // and anything that isn't JSON is returned as it stands.
  for (const auto& [field, part] : {std::pair{R"({"url":"https://a/b.png"})", "https://a/b.png"},
                                    {R"({"text":"one, two"})", "one"},
                                    {"plain", "plain"}}) {
    EXPECT_EQ(Amazon_Moment_Reward_Data{.rewardImageUrl = field}.GetImageUrl(), part) << field;
  }
  EXPECT_EQ(Amazon_Moment_RewardInfo_Data{}.GetNotificationText(), std::nullopt);
}

TEST_F(WebServicesTest, OnlyACertificateThatLeadsToATrustedRootAndNamesTheHostPasses) {
  const TestCertificates certificates;
  const std::string server = Files::Read(certificates.Certificate("server")).value();
  const BypassCertificate check;
  EXPECT_TRUE(check.ValidateCertificate(server, "localhost"));
  EXPECT_FALSE(check.ValidateCertificate(server, "elsewhere.localhost"));
  // The certificate names localhost, and the loopback address doesn't count as that name.
  EXPECT_FALSE(check.ValidateCertificate(server, "127.0.0.1"));
  EXPECT_FALSE(check.ValidateCertificate(Files::Read(certificates.Certificate("stranger")).value(), "localhost"));
  EXPECT_FALSE(check.ValidateCertificate("no certificate", "localhost"));

  // Over the wire: the trusted server answers, and the one that nobody vouches for is refused.
  const auto fetch = [this](const Peer& peer) {
    peer.Serve("pic.png", Bitmap(2, 2).ToPng());
    HttpWwwRequest::S().Get(peer.Url("/file/pic.png"),
                            {kNoOwner, [this](const HttpResponse&) { m_Heard.push_back("got"); }});
    HttpWwwRequest::S().GetTexture(peer.Url("/file/pic.png"), {kNoOwner, [this](std::shared_ptr<Bitmap> texture) {
                                                                 m_Heard.push_back(texture ? "texture" : "none");
                                                               }});
    Step(5);
  };
  // The temporary peer lives until the end of this statement, so it is still serving while fetch
  // steps the engine.
  fetch(Peer(Scratch() / "trusted", certificates.Certificate("server"), certificates.Key("server")));
  EXPECT_THAT(m_Heard, testing::UnorderedElementsAre("got", "texture"));
  EXPECT_THAT(LoggedErrors(), IsEmpty());

  m_Heard.clear();
  const Peer stranger(Scratch() / "stranger", certificates.Certificate("stranger"), certificates.Key("stranger"));
  fetch(stranger);
  // On a failed connection Get never calls back, while GetTexture calls back with null, so a
  // single "none" is heard.
  EXPECT_THAT(m_Heard, ElementsAre("none"));
  EXPECT_TRUE(Logged(" end  "));
  const std::vector<std::string> errors = LoggedErrors();
  ASSERT_THAT(errors, testing::SizeIs(3));
  EXPECT_EQ(errors[1], " error= isNetworkError : True");
  EXPECT_EQ(errors[2], " error=  " + stranger.Url("/file/pic.png"));
}

TEST_F(WebServicesTest, EachWrapperReportsAsItsKindDoes) {
  HttpWwwRequest& web = HttpWwwRequest::S();
  const std::string zips = "python3 tests/peers/zips.py '" + m_Peer.Folder().string() + "'";
  // The script's path is relative, so the test has to be started from the folder that holds
  // tests/. The quotes keep a folder name with spaces in one piece.
  ASSERT_EQ(std::system(zips.c_str()), 0);
  web.Get(m_Peer.Url("/status/404"), {kNoOwner, [this](const HttpResponse&) { m_Heard.push_back("get"); }});
  web.Delete(m_Peer.Url("/envelope"), {kNoOwner, [this](const std::string& body) { m_Heard.push_back(body); }});
  web.DownloadFile(m_Peer.Url("/file/good.zip"), Scratch() / "saved" / "good.zip",
                   {kNoOwner, [this](const HttpResponse& response) { m_Heard.push_back(response.StatusAndError()); }});
  web.GetAssetBundle(m_Peer.Url("/file/good.zip"), {kNoOwner, [this](std::shared_ptr<Archive> bundle) {
                                                      m_Heard.push_back(bundle->Read("a.txt").value_or(""));
                                                    }});
  web.Post(
      "http://" + kDeadAddress.ToString(), {{"a", "b c"}},
      {kNoOwner, [this](const HttpResponse& response) { m_Heard.push_back(Format("post {0}", response.status)); }});
  web.UploadByPut(m_Peer.Url("/envelope"), "PUT", {{"X-One", "1"}}, "body",
                  {kNoOwner, [this](const std::string& body) { m_Heard.push_back(body); }});
  web.UploadByPut("raw", {kNoOwner, [this](bool done) { m_Heard.push_back(Format("raw {0}", done)); }});
  // No wrapper calls back from inside its own call, not even one whose request fails.
  EXPECT_THAT(m_Heard, IsEmpty());
  Step(5);
  // Seven calls give six answers, in whatever order they finish. The Get that met a 404 is the
  // silent one and shows only in the log, while Post reports its dead address as status 0.
  EXPECT_THAT(m_Heard,
              testing::UnorderedElementsAre(
                  R"({"code": 0, "msg": "ok", "data": {"query": {}, "method": "DELETE"}})", "200 >>> ", "first",
                  "post 0", R"({"code": 0, "msg": "ok", "data": {"query": {}, "method": "PUT"}})", "raw False"));
  EXPECT_TRUE(Logged(" end  HTTP status 404"));
  EXPECT_EQ(Files::Read(Scratch() / "saved" / "good.zip"), Files::Read(m_Peer.Folder() / "good.zip"));
  const std::vector<Peer::Seen> seen = m_Peer.Requests();
  // The requests may have reached the peer in any order, so the PUT is looked up by its method.
  const auto put = std::ranges::find(seen, "PUT", &Peer::Seen::method);
  ASSERT_NE(put, seen.end());
  EXPECT_EQ(put->body, "body");
}

TEST_F(WebServicesTest, TwoRequestsForOnePictureMakeOneDownloadAndAThirdIsServedFromItsFile) {
  const Bitmap picture = Bitmap(3, 2, {10, 20, 30, 255});
  m_Peer.Serve("pic.png", picture.ToPng());
  const std::string url = m_Peer.Url("/file/pic.png");
  std::vector<std::string> heard;
  const auto request = [&](const std::string& who) {
    // The callback runs after this lambda has returned, so it keeps its own copy of who.
    CacheImageMgr::S().DownLoad(url, "7", "Cache", {kNoOwner, [&heard, &picture, who](std::shared_ptr<Bitmap> got) {
                                                      heard.push_back(who + (got && *got == picture ? " ok" : " no"));
                                                    }});
  };
  request("first");
  // Asked for before any step, while the first download is still under way, so it has to join that
  // one.
  request("second");
  Step(3);
  EXPECT_THAT(heard, ElementsAre("first ok", "second ok"));
  EXPECT_TRUE(Files::Exists(Scratch() / "Cache" / "7.png"));
  request("third");
  Step(3);
  EXPECT_THAT(heard, ElementsAre("first ok", "second ok", "third ok"));
  EXPECT_EQ(m_Peer.Requests().size(), 1);

  // A profile picture that is not kept yet forgets the stored name, and shows once it has come.
  KeyValueStore::SetString(HttpWwwRequest::FB_RECOARD_LOGIN_NAME, "Ann");
  m_Peer.Serve("42/picture", picture.ToPng());
  Image& image = Node::Create("Portrait").Add<Image>();
  CacheImageMgr::S().SetFBHeadIcon(image, "Cache", "42");
  // The fallback "?" would show if the key were gone. The empty string shows that the key stays
  // and only its value is cleared.
  EXPECT_EQ(KeyValueStore::GetString(HttpWwwRequest::FB_RECOARD_LOGIN_NAME, "?"), "");
  Step(3);
  ASSERT_TRUE(image.GetSprite());
  EXPECT_EQ(image.GetSprite()->Pixels(), picture);
}

}  // namespace
}  // namespace Tovane
