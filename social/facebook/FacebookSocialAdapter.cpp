/*
 * Keeps the Facebook login state and sends requests to the Graph API. Init starts the SDK, and
 * OnInitComplete and Login move m_SocialState, which the other requests for player data test
 * through isLoggedIn. Friend and score refreshes also hold a command while they wait. Answers are
 * parsed, written into the records of m_Mgr and then announced by a notice, so listeners find the
 * new data in place. Sharing needs only an initialized SDK and reports through the caller's
 * callback instead.
 */
#include "social/facebook/FacebookSocialAdapter.h"

#include <charconv>

#include "core/events/EngineEventID.h"
#include "core/events/EventSystem.h"
#include "core/log/Log.h"
#include "platform/base/Format.h"
#include "platform/base/Reversed.h"
#include "platform/data/Json.h"
#include "platform/render/Sprite.h"
#include "platform/services/analytics/Facebook.h"
#include "res/loading/ResFactory.h"
#include "sdk/SDKEventID.h"
#include "social/facebook/FBPhotoRes.h"

namespace Tovane {
namespace {

using Facebook::GraphResult;

void Notify(SDKEventID notice, Args args = {}) { EventSystem::S().Send(notice, args); }

// Graph answers come from outside: one that is not a JSON object reads as nothing.
std::optional<Value> ParseAnswer(const std::string& raw) {
  // Validated first, so that ParseJson sees only well-formed text. A valid answer that is a list
  // or a bare number is refused further down.
  if (!IsValidJson(raw)) return std::nullopt;
  Value answer = ParseJson(raw);
  if (answer.GetKind() != Value::Kind::Map) return std::nullopt;
  return answer;
}

// "first_name" and "last_name" as one, without a space between.
std::string NameOf(const Value& entry) { return entry["first_name"].ToString() + entry["last_name"].ToString(); }

// Whole numbers only, as numbers or as texts.
std::optional<int> ScoreOf(const Value& score) {
  if (const std::optional<int> number = score.TryAs<int>()) return number;
  if (score.GetKind() != Value::Kind::Text) return std::nullopt;
  const std::string text = score.ToString();
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // "250" gives 250, while "12.5" stops at the point and "250 " at the space, so both give
  // nothing. An empty text and a number beyond int are refused as well.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return number;
}

}  // namespace

// The SDK check also blocks a command that is idle, so nothing is marked as in flight before there
// is an SDK to answer it.
bool FBCommand::isExecuteAble() const { return Facebook::IsInitialized() && m_State == ExecuteState::Idle; }

void FacebookSocialAdapter::Init() {
  InitFBSDK();
  EventSystem::S().Register(EngineEventID::OnApplicationPauseChange,
                            {this, &FacebookSocialAdapter::OnApplicationPause});
  ResFactory::RegisterResCreate(FBPhotoRes::PREFIX_KEY, &FBPhotoRes::Allocate);
}

void FacebookSocialAdapter::OnApplicationPause(int, const Args& args) {
  // The first argument tells whether the application is paused. A missing one counts as paused, so
  // only an explicit false, a resume, starts the SDK again.
  if (!ArgAt(args, 0).Or(true)) InitFBSDK();
}

void FacebookSocialAdapter::InitFBSDK() {
  // When the SDK is already up, this goes straight to OnInitComplete, which activates the app
  // again and works out the state afresh.
  if (Facebook::IsInitialized()) return OnInitComplete();
  Log::i("Init[Facebook Socail adapter]");
  Facebook::Init({this, &FacebookSocialAdapter::OnInitComplete});
}

// Every resume comes here again, so a publish login falls back to a read login until it is asked for anew.
void FacebookSocialAdapter::OnInitComplete() {
  if (Facebook::IsInitialized()) {
    m_SocialState = SocialState::Init;
    Facebook::ActivateApp();
  } else {
    m_SocialState = SocialState::Error;
    Log::e("FaceBook SDK Init Failed");
  }
  // Must come after the branch above, which would otherwise overwrite Logined with Init.
  if (Facebook::IsLoggedIn()) m_SocialState = SocialState::Logined;
}

void FacebookSocialAdapter::PromptForLogin() {
  if (!isLoggedIn()) Login(false);
}

void FacebookSocialAdapter::PromptForPublishLogin() {
  // A read login (16) is below PublishPermission (64) and so can be raised to a publish login.
  // States before initialization pass here too, but Login then stops at its command.
  if (m_SocialState < SocialState::PublishPermission) Login(true);
}

void FacebookSocialAdapter::Login(bool publish) {
  if (!m_LoginCommand.isExecuteAble()) return;
  m_LoginCommand.OnExecuteBegin();
  const Callback<void(const Facebook::LoginResult&)> answer{this, [this, publish](const Facebook::LoginResult& result) {
                                                              // Freed before the outcome is looked at, so a
                                                              // listener to the notice may start another login at
                                                              // once, and a failed login does not block the next
                                                              // one.
                                                              m_LoginCommand.OnExecuteFinish();
                                                              if (Facebook::IsLoggedIn()) {
                                                                // The state records which kind of login was asked
                                                                // for. What was really granted is read from the
                                                                // token by havePublishActions.
                                                                m_SocialState = publish ? SocialState::PublishPermission
                                                                                        : SocialState::Logined;
                                                                // The state has to be set first, because
                                                                // RefreshPlayerInfo returns without asking while
                                                                // isLoggedIn is false.
                                                                RefreshPlayerInfo(selfUserID());
                                                                return Notify(SDKEventID::OnFBLoginEvent, {true});
                                                              }
                                                              // The error may be empty on a failed login; then
                                                              // only the general line below is logged.
                                                              if (!result.error.empty()) Log::w("{0}", result.error);
                                                              Log::w(publish ? "#Facebook Not Logged In with public "
                                                                               "permission."
                                                                             : "#Facebook Not Logged In");
                                                              Notify(SDKEventID::OnFBLoginEvent, {false});
                                                            }};
  publish ? Facebook::LogInWithPublishPermissions(publishPermissions, answer)
          : Facebook::LogInWithReadPermissions(readPermissions, answer);
}

bool FacebookSocialAdapter::havePublishActions() const {
  const std::optional<Facebook::AccessToken> token = Facebook::CurrentAccessToken();
  // Looks at the permissions in the current token, not at m_SocialState, so the result can differ
  // from isPublishLoggedIn.
  return Facebook::IsLoggedIn() && token && std::ranges::count(token->permissions, "publish_actions") > 0;
}

void FacebookSocialAdapter::RefreshPlayerInfo(const std::string& userID) {
  if (!isLoggedIn()) return;
  Facebook::API(
      Format("/{0}?fields=first_name,last_name", userID), Facebook::HttpMethod::GET,
      {this, [this, userID](const GraphResult& result) { OnPlayerInfo(userID, result.error, result.rawResult); }});
}

void FacebookSocialAdapter::OnPlayerInfo(const std::string& userID, const std::string& error, const std::string& raw) {
  // With an error the raw text is not parsed, and the stored name stays as it was. The notice goes
  // out either way, with the user id and whether the answer could be read.
  const std::optional<Value> answer = error.empty() ? ParseAnswer(raw) : std::nullopt;
  if (answer) m_Mgr.GetUserBase(userID, true)->userName = NameOf(*answer);
  Notify(SDKEventID::OnFBRefreshPlayerInfoEvent, {userID, answer.has_value()});
}

void FacebookSocialAdapter::RefreshFriends() {
  if (!isLoggedIn() || !m_RefreshFriendsCommand.isExecuteAble()) return;
  m_RefreshFriendsCommand.OnExecuteBegin();
  Facebook::API("/me/friends?fields=first_name,last_name", Facebook::HttpMethod::GET,
                {this, [this](const GraphResult& result) { OnFriends(result.error, result.rawResult); }});
}

void FacebookSocialAdapter::OnFriends(const std::string& error, const std::string& raw) {
  // Released first, on success and failure alike; otherwise one bad answer would block further
  // refreshes of the friends.
  m_RefreshFriendsCommand.OnExecuteFinish();
  const std::optional<Value> answer = error.empty() ? ParseAnswer(raw) : std::nullopt;
  if (answer) {
    // The time is recorded for a readable answer even when it holds no "data" list, and not after
    // a failure, which leaves the data due for a refresh.
    m_FriendsDataTimeRecorder.RecordRefreshTime();
    if (const std::optional<ValueList> friends = (*answer)["data"].TryAs<ValueList>()) {
      for (const Value& entry : Reversed(*friends)) {
        const std::string id = entry["id"].ToString();
        // Entries without an id are skipped, since the id is the key of the record.
        if (!id.empty()) m_Mgr.GetUserBase(id, true)->userName = NameOf(entry);
      }
    }
  } else if (!error.empty()) {
    Log::w("Refresh Friends Error:{0}", error);
  }
  Notify(SDKEventID::OnFBRefreshFriendEvent, {answer.has_value()});
}

void FacebookSocialAdapter::RefreshRankScore(int limit) {
  if (!isLoggedIn() || !m_RefreshRankScoreCommand.isExecuteAble()) return;
  m_RefreshRankScoreCommand.OnExecuteBegin();
  // The limit is placed inside the query: 10 gives "/app/scores?fields=score,user.limit(10)".
  Facebook::API(Format("/app/scores?fields=score,user.limit({0})", limit), Facebook::HttpMethod::GET,
                {this, [this](const GraphResult& result) {
                   // Both score requests share OnScores; each passes its own command to release
                   // and its own notice to send.
                   OnScores(m_RefreshRankScoreCommand, SDKEventID::OnFBRefreshRankScoreEvent, result.error,
                            result.rawResult);
                 }});
}

void FacebookSocialAdapter::RefreshSelfScore() {
  if (!isLoggedIn() || !m_RefreshSelfScoreCommand.isExecuteAble()) return;
  m_RefreshSelfScoreCommand.OnExecuteBegin();
  Facebook::API("/me/scores", Facebook::HttpMethod::GET, {this, [this](const GraphResult& result) {
                                                            OnScores(m_RefreshSelfScoreCommand,
                                                                     SDKEventID::OnFBRefreshSelfScoreEvent,
                                                                     result.error, result.rawResult);
                                                          }});
}

// An entry without a user id, or whose score is no whole number, is passed over.
void FacebookSocialAdapter::OnScores(FBCommand& command, SDKEventID notice, const std::string& error,
                                     const std::string& raw) {
  command.OnExecuteFinish();
  const std::optional<Value> answer = error.empty() ? ParseAnswer(raw) : std::nullopt;
  if (!answer) {
    // An empty error here means that the request went through but ParseAnswer refused the text.
    Log::w("Refresh Score Error:{0}", error.empty() ? "the answer is not JSON" : error);
    return Notify(notice, {false});
  }
  if (const std::optional<ValueList> entries = (*answer)["data"].TryAs<ValueList>()) {
    // Only an answer with a list counts as a refresh of the rank data. The player's own score
    // request records the time here too.
    m_RankDataTimeRecorder.RecordRefreshTime();
    for (const Value& entry : Reversed(*entries)) {
      const Value& user = entry["user"];
      const std::string id = user["id"].ToString();
      const std::optional<int> score = ScoreOf(entry["score"]);
      // Tested before the record is fetched, so a skipped entry changes nothing: id "7" with score
      // "250" stores 250, while with score "n/a" the old score stays.
      if (id.empty() || !score) continue;
      const FacebookUser record = m_Mgr.GetUserBase(id, true);
      record->gameSocre = *score;
      record->userName = user["name"].ToString();
    }
    // Done once, after all scores are stored, and before the notice, so that listeners read a list
    // built from the new scores.
    m_Mgr.RebuildGamerUserInfoList();
  }
  Notify(notice, {true});
}

void FacebookSocialAdapter::RetrieveProfilePhoto() {
  if (!isLoggedIn()) return;
  Facebook::API("/me/picture", Facebook::HttpMethod::GET,
                {this, [](const GraphResult& result) {
                   if (!result.error.empty()) {
                     Log::w("Retrieve Profile Photo Error{0}", result.error);
                     return Notify(SDKEventID::OnFBRetrievePhoto, {false});
                   }
                   // An answer with neither error nor picture counts as a failure too, so the
                   // sprite below is made only from a texture that exists.
                   if (!result.texture) {
                     Log::w("Retrieve Profile Photo Null");
                     return Notify(SDKEventID::OnFBRetrievePhoto, {false});
                   }
                   // The success notice carries the sprite as a second argument; the failure
                   // notices above have only the flag.
                   Notify(SDKEventID::OnFBRetrievePhoto, {true, Sprite::FromPixels(*result.texture)});
                 }});
}

void FacebookSocialAdapter::PostScore(int score) {
  if (!isLoggedIn()) return;
  if (const FacebookUser self = selfUserInfo()) {
    // A score below the known one ends here without a request or a notice. With 500 known, 400
    // stops, while 500 and 600 go on. Without a record of the player there is nothing to compare,
    // and the score goes on as well.
    if (score < self->gameSocre) return;
    self->gameSocre = score;
    // The player's score has just changed, so the order is renewed at once, without waiting for
    // Facebook. This happens before the permission check and so does not depend on it.
    m_Mgr.SortGamerUserInfo();
  }
  if (!havePublishActions()) return Notify(SDKEventID::OnFBPostScoreEvent, {false});
  Facebook::API("/me/scores", Facebook::HttpMethod::POST,
                {this,
                 [](const GraphResult& result) {
                   if (!result.error.empty()) {
                     Log::w("The Post Score Error{0}", result.error);
                   }
                   Notify(SDKEventID::OnFBPostScoreEvent, {result.error.empty()});
                 }},
                {{"score", std::to_string(score)}});
}

void FacebookSocialAdapter::LogOutSocialPlatform() {
  if (!Facebook::IsInitialized() || !isLoggedIn()) return;
  // Back to Init and not UnInit, because the SDK stays initialized and a new login can follow
  // directly.
  m_SocialState = SocialState::Init;
  Facebook::LogOut();
  m_Mgr.ClearAllData();
  // The refresh times belong to the data just cleared, so they go with it. The notice comes last,
  // when listeners already find the state and the records reset.
  m_RankDataTimeRecorder.Reset();
  m_FriendsDataTimeRecorder.Reset();
  Notify(SDKEventID::OnFBLogoutEvent);
}

void FacebookSocialAdapter::ShareLink(const std::string& contentURL, const std::string& contentTitle,
                                      const std::string& contentDescription, const std::string& photoURL,
                                      ShareCallback callback) {
  if (!Facebook::IsInitialized()) {
    // Without the SDK the caller hears of the failure before this method returns. The callback is
    // tested each time because calling an empty std::function throws.
    if (callback) callback(false);
    return;
  }
  Facebook::ShareLink(contentURL, contentTitle, contentDescription, photoURL,
                      {this, [callback](const Facebook::ShareResult& result) {
                         if (!result.error.empty()) Log::e("Share Context 2 FB Error:{0}", result.error);
                         if (callback) callback(result.error.empty());
                       }});
}

void FacebookSocialAdapter::FeedShare(const std::string& toId, const std::string& link, const std::string& linkName,
                                      const std::string& linkCaption, const std::string& linkDescription,
                                      const std::string& picture, const std::string& mediaSource,
                                      ShareCallback callback) {
  // Same contract as ShareLink: an immediate false without the SDK, otherwise one result taken
  // from whether the error is empty.
  if (!Facebook::IsInitialized()) {
    if (callback) callback(false);
    return;
  }
  Facebook::FeedShare(toId, link, linkName, linkCaption, linkDescription, picture, mediaSource,
                      {this, [callback](const Facebook::ShareResult& result) {
                         if (!result.error.empty()) Log::e("FeedShare Context 2 FB Error:{0}", result.error);
                         if (callback) callback(result.error.empty());
                       }});
}

void FacebookSocialAdapter::RequestFriends(const std::string& message, const std::string& title,
                                           const std::string& data, ShareCallback callback) {
  if (!Facebook::IsInitialized()) {
    if (callback) callback(false);
    return;
  }
  // The message, data and title are the caller's; the arguments between them are left empty, so
  // the request names nothing further.
  Facebook::AppRequest(message, {}, {}, {}, std::nullopt, data, title,
                       {this, [callback](const Facebook::ShareResult& result) {
                          if (!result.error.empty()) Log::e("RequestFriends2 FB Error:{0}", result.error);
                          if (callback) callback(result.error.empty());
                        }});
}

void FacebookSocialAdapter::RequestFriends(const std::string& message, ShareCallback callback) {
  // Moved on, as this overload has no further use for the callback; the full overload does the SDK
  // check and the reporting.
  RequestFriends(message, "", "", std::move(callback));
}

}  // namespace Tovane
