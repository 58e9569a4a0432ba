// The Facebook layer, its photos and panels, against a Graph server of our own on the
// loopback interface. Nothing in the game starts them: each test does.
#include <filesystem>
#include <fstream>

#include "core/events/EventSystem.h"
#include "platform/base/Format.h"
#include "platform/data/Json.h"
#include "platform/render/Bitmap.h"
#include "platform/services/analytics/Facebook.h"
#include "platform/storage/Journal.h"
#include "res/files/FilePath.h"
#include "res/loading/ResLoader.h"
#include "screens/dev/FBTestPanel.h"
#include "sdk/SDKEventID.h"
#include "sdk/SDKUI.h"
#include "social/facebook/FBPhotoRes.h"
#include "social/facebook/FacebookSocialAdapter.h"
#include "social/facebook/panels/FacebookPanels.h"
#include "tests/support/GameTest.h"
#include "tests/support/GraphServer.h"
#include "tests/support/TestServers.h"
#include "ui/bound/NetImageView.h"
#include "ui/panels/UIDataTable.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::UnorderedElementsAre;

// Plays the game against a local Graph server and judges the layer by what leaves it: the notices
// it raises, the requests the server took and the records it keeps. Start launches the game with
// the server's address, registers listeners and only then initialises the adapter; LogIn follows
// where a test needs a player. Answers come while the game is stepped, so nearly every request is
// followed by a Wait before its result is read. Start may be called again within a test, which
// gives a new run of the game with the same server and fixture.
class FacebookTest : public GameTest {
 protected:
  void Start(std::string_view login = "granted") {
    m_Heard.clear();
    // Format turns doubled braces into single ones, so only {0} and {1} are filled: the result
    // reads {"facebook": {"graph": "<url>", "login": "granted"}}.
    Launch(Format(R"({{"facebook": {{"graph": "{0}", "login": "{1}"}}}})", m_Graph.Url(), login));
    Wait(1);
    for (const SDKEventID notice :
         {SDKEventID::OnFBLoginEvent, SDKEventID::OnFBRefreshRankScoreEvent, SDKEventID::OnFBPostScoreEvent,
          SDKEventID::OnFBRefreshPlayerInfoEvent, SDKEventID::OnFBLogoutEvent, SDKEventID::OnFBRefreshFriendEvent}) {
      // Each notice becomes one line, its name and then its arguments parted by blanks:
      // OnFBLoginEvent with true is kept as "OnFBLoginEvent True", the form the tests compare
      // with.
      EventSystem::S().Register(notice, {&m_Owner, [this](int key, const Args& args) {
                                           std::string heard = EnumName(static_cast<SDKEventID>(key));
                                           for (const Value& arg : args) heard += " " + arg.ToString();
                                           m_Heard.push_back(heard);
                                         }});
    }
    // The listeners stand before this call, so that a notice raised during Init would be heard as
    // well.
    Social().Init();
    Wait(0.1);
  }

  void LogIn(bool publish = false) {
    publish ? Social().PromptForPublishLogin() : Social().PromptForLogin();
    Wait(0.5);
  }

  static FacebookSocialAdapter& Social() { return FacebookSocialAdapter::S(); }

  // One row for each record, as rank, name and score, in the order the adapter holds them. The
  // list is not sorted here, so a test of the rows is a test of the adapter's own order.
  static std::vector<std::string> Board() {
    std::vector<std::string> rows;
    for (const FacebookUser& user : Social().allGamerUserInfoList()) {
      rows.push_back(Format("{0} {1} {2}", user->rank, user->userName, user->gameSocre));
    }
    return rows;
  }

  // Loads a resource as a panel would, and tells whether it arrived.
  bool LoadRes(const std::string& name) {
    // Empty means that no answer has come yet, which a plain bool could not tell from a load that
    // failed. If five seconds pass without an answer, the expectation below fails and the result
    // is false.
    std::optional<bool> arrived;
    const Ref<ResLoader> loader = ResLoader::Allocate("FacebookTest");
    loader->Add2Load(name, {&m_Owner, [&arrived](bool success, IRes&) { arrived = success; }});
    loader->LoadAsync();
    EXPECT_TRUE(StepUntil([&] { return arrived.has_value(); }, 5)) << name;
    loader->Recycle2Cache();
    return arrived.value_or(false);
  }

  // Ties each panel's id to its class and its resource path. The tests call it after the launch
  // and before they open one of these panels by its id.
  void RegisterPanels() {
    UIDataTable::AddPanelData(SDKUI::FBLoginPanel, PanelClass::Of<FBLoginPanel>(), "SDK/FBLoginPanel/FBLoginPanel");
    UIDataTable::AddPanelData(SDKUI::FBLogoutPanel, PanelClass::Of<FBLogoutPanel>(), "SDK/FBLogoutPanel/FBLogoutPanel");
    UIDataTable::AddPanelData(SDKUI::FBPlayerInfoPanel, PanelClass::Of<FBPlayerInfoPanel>(),
                              "SDK/FBPlayerInfoPanel/FBPlayerInfoPanel");
    UIDataTable::AddPanelData(SDKUI::FBRankPanel, PanelClass::Of<FBRankPanel>(), "SDK/FBRankPanel/FBRankPanel");
  }

  GraphServer m_Graph;
  Object m_Owner;
  // The notices in the order they came. Tests clear it halfway so that ElementsAre sees only what
  // the next call brings about.
  std::vector<std::string> m_Heard;
};

// A granted login raises its own notice first; the player's notice follows once the Graph has
// answered the request for the two name fields. A refused one stays in Init, and the exact list
// shows that no player notice comes after it.
TEST_F(FacebookTest, AReadLoginNamesThePlayerFromTheGraph) {
  Start();
  EXPECT_EQ(Social().socialState(), SocialState::Init);
  LogIn();
  EXPECT_EQ(Social().socialState(), SocialState::Logined);
  EXPECT_THAT(m_Heard, ElementsAre("OnFBLoginEvent True", "OnFBRefreshPlayerInfoEvent 1000 True"));
  ASSERT_TRUE(Social().selfUserInfo());
  EXPECT_EQ(Social().selfUserInfo()->userName, "AnnLee");
  EXPECT_THAT(m_Graph.Asked(), ElementsAre("GET /1000 fields=first_name,last_name"));

  Start("refused");
  LogIn();
  EXPECT_EQ(Social().socialState(), SocialState::Init);
  EXPECT_THAT(m_Heard, ElementsAre("OnFBLoginEvent False"));
  EXPECT_TRUE(Logged("#Facebook Not Logged In"));
}

TEST_F(FacebookTest, TheLeaderboardRanksTheFriendsWhoPlayBestFirst) {
  Start();
  LogIn();
  Social().RefreshFriends();
  Wait(0.5);
  m_Heard.clear();
  Social().RefreshRankScore(30);
  // No time passes between the two calls, so the second finds the first still unanswered and must
  // neither send a request nor raise a notice of its own.
  Social().RefreshRankScore(30);
  Wait(0.5);
  EXPECT_THAT(m_Heard, ElementsAre("OnFBRefreshRankScoreEvent True")) << "one request, one notice";
  std::vector<std::string> asked = m_Graph.Asked();
  // The server's list also holds the requests of the login and of the friends, so this one is
  // counted rather than the whole list compared.
  EXPECT_EQ(std::ranges::count(asked, "GET /app/scores fields=score,user.limit(30)"), 1);

  const std::vector<std::string> board = Board();
  ASSERT_THAT(board, SizeIs(4)) << "the friend without a score is left out";
  // Cy and Di tie at 50. The matcher accepts their rows in either order, but the rank is part of
  // the row: Cy must hold 1 and Di 2.
  EXPECT_THAT(std::vector(board.begin(), board.begin() + 2), UnorderedElementsAre("1 Cy 50", "2 Di 50"));
  EXPECT_THAT(std::vector(board.begin() + 2, board.end()), ElementsAre("3 Bo 30", "4 Ed 10"));
  EXPECT_THAT(Social().allUserInfoList(), SizeIs(6)) << "the player and five friends";

  FacebookUserInfoMgr& mgr = Social().fbUserInfoMgr();
  // The nearest score above the given one is wanted: beyond 20 lie 50, 50 and 30, and 30 is the
  // answer. Beyond 50 there is none, as an equal score does not count, and the result is empty.
  ASSERT_TRUE(mgr.GetNextUserInfoBeyondScore(20));
  EXPECT_EQ(mgr.GetNextUserInfoBeyondScore(20)->gameSocre, 30);
  EXPECT_FALSE(mgr.GetNextUserInfoBeyondScore(50));
}

TEST_F(FacebookTest, AScoreIsPostedOnlyWhenItIsNoWorseAndMayBePublished) {
  Start();
  LogIn();
  // The player's own score has to be known first, since PostScore measures the new one against it:
  // 40 is below 45 and dropped, while 45 is equal and goes on to the check of the permission.
  Social().RefreshSelfScore();
  Wait(0.5);
  ASSERT_EQ(Social().selfUserInfo()->gameSocre, 45);
  m_Heard.clear();
  Social().PostScore(40);
  // Gives a notice raised on the next step the chance to show up before the list is found empty.
  Step();
  EXPECT_THAT(m_Heard, IsEmpty()) << "below the own score: nothing";
  Social().PostScore(45);
  EXPECT_THAT(m_Heard, ElementsAre("OnFBPostScoreEvent False")) << "without publish permission, at once";

  LogIn(true);
  EXPECT_EQ(Social().socialState(), SocialState::PublishPermission);
  // The board is fetched before the post, so that 60 has rows to overtake; the best friend stands
  // at 50.
  Social().RefreshRankScore(30);
  Wait(0.5);
  m_Heard.clear();
  Social().PostScore(60);
  Wait(0.5);
  EXPECT_THAT(m_Heard, ElementsAre("OnFBPostScoreEvent True"));
  const std::vector<HttpServer::Request> requests = m_Graph.Requests();
  ASSERT_FALSE(requests.empty());
  // The post has to be the last request of all. The board is therefore led by the new score
  // without the scores being asked for again.
  EXPECT_EQ(requests.back().method, "POST");
  EXPECT_EQ(requests.back().body, "score=60");
  EXPECT_EQ(Board().front(), "1 AnnLee 60") << "the post leads the board";
}

TEST_F(FacebookTest, ALogOutForgetsThePlayersButNotTheBoardAndTheTokenStaysSecret) {
  Start();
  LogIn();
  Social().RefreshRankScore(30);
  Wait(0.5);
  // Copied before the logout, because the checks below still need the text to search for.
  const std::string token = Facebook::CurrentAccessToken()->tokenString;
  Social().LogOutSocialPlatform();
  EXPECT_THAT(Social().allUserInfoList(), IsEmpty());
  // RefreshFriends is not called in this test, so the four rows come from the answer with the
  // scores alone and do not hang on the list of users that has just been emptied.
  EXPECT_THAT(Board(), SizeIs(4)) << "the board keeps its records until it is rebuilt";
  EXPECT_EQ(Social().socialState(), SocialState::Init);
  EXPECT_THAT(m_Heard, Contains("OnFBLogoutEvent"));

  for (const HttpServer::Request& request : m_Graph.Requests()) {
    EXPECT_EQ(request.Header("authorization"), "Bearer " + token) << request.path;
  }
  for (const std::string& line : LogLines()) EXPECT_THAT(line, Not(HasSubstr(token)));
  // The game is ended first, so that the journal is read from disk after the run that wrote it.
  Quit();
  std::ifstream file(Scratch() / "journal.jsonl");
  const std::string journal{std::istreambuf_iterator<char>(file), {}};
  // Proves that the file was found and read; an empty text would pass the next check without
  // holding anything.
  EXPECT_THAT(journal, HasSubstr("LogInWithReadPermissions"));
  EXPECT_THAT(journal, Not(HasSubstr(token)));
}

TEST_F(FacebookTest, GraphAnswersThatDoNotReadAreErrorsOrPassedOver) {
  Start();
  LogIn();
  m_Graph.SetScoresBody("<html>busy</html>");
  m_Heard.clear();
  Social().RefreshRankScore(30);
  Wait(0.5);
  EXPECT_THAT(m_Heard, ElementsAre("OnFBRefreshRankScoreEvent False"));

  // Four of the five entries are passed over: the first has no id, the second's score is no
  // number, the third's is not whole and the fourth has none. The last one's score is text but
  // reads as 77, so Bo alone makes the board.
  m_Graph.SetScoresBody(R"({"data": [{"score": 12, "user": {"name": "Nobody"}}, {"score": "many", "user": {"id": "7"}},
                                     {"score": 2.5, "user": {"id": "8"}}, {"user": {"id": "9"}},
                                     {"score": "77", "user": {"id": "2001", "name": "Bo"}}]})");
  // Going past kRankSeconds lets the next refresh ask the server anew, so that it meets the
  // changed body.
  Wait(Social().kRankSeconds + 1);
  m_Heard.clear();
  Social().RefreshRankScore(30);
  Wait(0.5);
  EXPECT_THAT(m_Heard, ElementsAre("OnFBRefreshRankScoreEvent True"));
  EXPECT_THAT(Board(), ElementsAre("1 Bo 77"));
}

TEST_F(FacebookTest, PhotosAreFetchedOnceAndThenReadFromTheirCache) {
  Start();
  LogIn();
  // An id alone gives the plain picture. After the question mark come width and height, parted by
  // an ampersand, and both have to be there as numbers; otherwise there is no path at all.
  EXPECT_EQ(FBPhotoRes::URL2FBGetParam("123"), "/123/picture");
  EXPECT_EQ(FBPhotoRes::URL2FBGetParam("123?100&100"), "/123/picture?width=100&height=100");
  EXPECT_FALSE(FBPhotoRes::URL2FBGetParam("123?big&100"));
  EXPECT_FALSE(FBPhotoRes::URL2FBGetParam("123?100"));

  const size_t before = m_Graph.Asked().size();
  EXPECT_TRUE(LoadRes("FBPhoto:123"));
  EXPECT_TRUE(LoadRes("FBPhoto:123?100&100"));
  EXPECT_FALSE(LoadRes("FBPhoto:123?big&100"));
  std::vector<std::string> asked = m_Graph.Asked();
  // Cuts off the requests of the login. What remains also shows that the third load failed without
  // a request, and that the server lists parameters by name, height before width.
  asked.erase(asked.begin(), asked.begin() + static_cast<long>(before));
  EXPECT_THAT(asked, ElementsAre("GET /123/picture", "GET /123/picture height=100 width=100"));

  std::vector<std::filesystem::path> cached;
  const std::string prefix = FilePath::persistentDataPath4Photo() + "FBPhoto_";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Scratch())) {
    if (entry.path().string().starts_with(prefix)) cached.push_back(entry.path());
  }
  // One file for each size that loaded; the name with the unreadable size leaves nothing behind.
  ASSERT_THAT(cached, SizeIs(2));
  for (const auto& path : cached) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    EXPECT_TRUE(bytes.starts_with("\xFF\xD8\xFF")) << "a JPEG: " << path;
  }

  Start();  // A later run.
  LogIn();
  // Counted after the login, whose own requests must not be taken for a photo's.
  const size_t afterRestart = m_Graph.Asked().size();
  EXPECT_TRUE(LoadRes("FBPhoto:123"));
  EXPECT_EQ(m_Graph.Asked().size(), afterRestart) << "read from the cache";

  // Both files are spoilt because a directory is walked in no fixed order, and the test cannot
  // tell which of them belongs to the plain picture.
  std::ofstream(cached[0], std::ios::trunc) << "not a picture";
  std::ofstream(cached[1], std::ios::trunc) << "not a picture";
  Start();
  LogIn();
  const size_t beforeDamaged = m_Graph.Asked().size();
  EXPECT_TRUE(LoadRes("FBPhoto:123"));
  EXPECT_EQ(m_Graph.Asked().size(), beforeDamaged + 1) << "a damaged cache file is fetched again";
}

// --- The panels ---

TEST_F(FacebookTest, ThePanelsOverAGraphOfFiveFriends) {
  Start();
  RegisterPanels();
  // Nothing calls LogIn here: opening the panel starts the login by itself. Once it is granted
  // only the OK button is offered; the refused case is the next test's.
  UIMgr::S().OpenTopPanel(SDKUI::FBLoginPanel);
  Wait(1);
  EXPECT_THAT(Buttons(), Contains("FBLoginPanel/OKButton"));
  EXPECT_THAT(Buttons(), Not(Contains("FBLoginPanel/RetryButton")));
  EXPECT_THAT(Buttons(), Not(Contains("FBLoginPanel/CloseButton")));
  Do("shot " + (Scratch() / "login.png").string());
  Do({"tap FBLoginPanel/OKButton", "wait 1"});

  Social().RefreshRankScore(30);
  Wait(0.5);
  UIMgr::S().OpenTopPanel(SDKUI::FBPlayerInfoPanel);
  Wait(1);
  EXPECT_EQ(TextOf("FBPlayerInfoPanel/NameLabel"), "AnnLee");
  Do("shot " + (Scratch() / "info.png").string());
  Do({"tap FBPlayerInfoPanel/CloseButton", "wait 1"});

  UIMgr::S().OpenTopPanel(SDKUI::FBRankPanel);
  Wait(1);
  // The board has four rows, so this label belongs to the last of them and shows that the list was
  // filled to its end.
  EXPECT_TRUE(Shows("No.4"));
  Do("shot " + (Scratch() / "rank.png").string());
  Do({"tap FBRankPanel/CloseButton", "wait 1"});

  UIMgr::S().OpenTopPanel(SDKUI::FBLogoutPanel);
  Wait(1);
  Do({"tap FBLogoutPanel/OKButton", "wait 1"});
  EXPECT_TRUE(Social().isLoggedIn()) << "a read-only login is not logged out here";
  // The notices have not been cleared since Start, so this covers the whole test.
  EXPECT_THAT(m_Heard, Not(Contains("OnFBLogoutEvent")));
}

TEST_F(FacebookTest, ARefusedLoginOffersTheWayOutAndAnotherTry) {
  Start("refused");
  RegisterPanels();
  UIMgr::S().OpenTopPanel(SDKUI::FBLoginPanel);
  Wait(1);
  EXPECT_THAT(Buttons(), Contains("FBLoginPanel/RetryButton"));
  EXPECT_THAT(Buttons(), Contains("FBLoginPanel/CloseButton"));
  EXPECT_THAT(Buttons(), Not(Contains("FBLoginPanel/OKButton")));
  Do("shot " + (Scratch() / "refused.png").string());
}

TEST_F(FacebookTest, WithTheGraphDownThePlayerCardAsksOnce) {
  // Launches without Start, since no listener is needed and the address is one where nothing
  // answers.
  Launch(Format(R"({{"facebook": {{"graph": "{0}"}}}})", kDeadAddress.ToString()));
  Wait(1);
  Social().Init();
  Wait(0.1);
  LogIn();
  RegisterPanels();
  // With no server to count requests, the journal's record of the calls is used. The login's calls
  // are in this number already, so the panel may add exactly one within three seconds, and no
  // repeats.
  const size_t asked = Journal::Calls("Facebook", "API").size();
  UIMgr::S().OpenTopPanel(SDKUI::FBPlayerInfoPanel);
  Wait(3);
  EXPECT_EQ(Journal::Calls("Facebook", "API").size(), asked + 1);
}

TEST_F(FacebookTest, TheTestPanelShowsThePlayersPhotoAfterALoginAndOnlyItsShareButtonSpeaks) {
  Start();
  UIDataTable::AddPanelData(SDKUI::FBTestPanel, PanelClass::Of<FBTestPanel>(), "Dev/FBTestPanel");
  UIMgr::S().OpenTopPanel(SDKUI::FBTestPanel);
  Wait(1);
  for (const char* button : {"LoginButton", "OpenInvitePanelButton", "OpenRankPanelButton", "LikeButton"}) {
    Do({Format("tap FBTestPanel/{0}", button), "wait 0.2"});
  }
  EXPECT_FALSE(Logged("This is the share Button Click"));
  Do({"tap FBTestPanel/OpenSharePanelButton", "wait 0.2"});
  EXPECT_TRUE(Logged("This is the share Button Click"));

  LogIn();
  auto* panel = Scene::Current().FindBehaviour<FBTestPanel>();
  ASSERT_NE(panel, nullptr);
  // LogIn went through the adapter and not through the panel's button, so the panel is handed the
  // result directly.
  panel->OnLogin(true);
  const NetImageView* photo = panel->GetNode().FindBelow("UserIcon")->Get<NetImageView>();
  // Prefix and url together form the resource's name: for player 1000 it is "FBPhoto:1000", the
  // same kind of name that the photo test loads.
  EXPECT_EQ(photo->prefixKey(), "FBPhoto:");
  EXPECT_EQ(photo->imageUrl(), Social().selfUserID());
  EXPECT_TRUE(Logged("init Icon"));
}

}  // namespace
}  // namespace Brindlecote::Game
