// The Facebook layer: login, the player's name, photo, score and rank among friends who play, the best score posted,
// and a leaderboard of friends' scores; link and feed sharing and app requests besides. Its answers reach the screens
// as SDKEventID notices. Nothing in the game starts it.
//
//   FacebookSocialAdapter::S().Init();
//   FacebookSocialAdapter::S().PromptForLogin();   // OnFBLoginEvent (success)
#pragma once

#include <functional>

#include "core/singleton/TSingleton.h"
#include "platform/base/Value.h"
#include "res/saving/DataRefreshTimeRecorder.h"
#include "sdk/SDKEventID.h"
#include "social/facebook/FacebookUserInfo.h"

namespace Tovane {

// In order: the layer compares states with < and >. Logged in is above 15.
enum class SocialState {
  UnInit = 0,
  Error = 1,
  Init = 4,
  Logining = 8,
  Logined = 16,
  AskPublishPermissioning = 32,
  PublishPermission = 64
};

// One kind of request, of which one may be in flight: a further one is dropped until the answer came.
class FBCommand {
 public:
  enum class ExecuteState { Idle, Execute };

  bool isExecuteAble() const;
  void OnExecuteBegin() {
    ++m_ExecuteTime;
    m_State = ExecuteState::Execute;
  }
  void OnExecuteFinish() { m_State = ExecuteState::Idle; }

  int m_ExecuteTime = 0;
  ExecuteState m_State = ExecuteState::Idle;
};

class FacebookSocialAdapter : public TSingleton<FacebookSocialAdapter> {
 public:
  class FBLoginCommand : public FBCommand {};
  class FBRefreshFriendsCommand : public FBCommand {};
  class FBRefreshRankScoreCommand : public FBCommand {};
  class FBRefreshSelfScoreCommand : public FBCommand {};

  static inline const std::vector<std::string> readPermissions{"public_profile"};
  static inline const std::vector<std::string> publishPermissions{"publish_actions"};
  static constexpr int kRankSeconds = 300, kFriendsSeconds = 1200;

  // Starts the SDK, again whenever the application resumes, and registers the "FBPhoto:" kind of resource.
  void Init();

  void PromptForLogin();
  void PromptForPublishLogin();
  void RefreshSelfPlayerInfo() { RefreshPlayerInfo(selfUserID()); }
  void RefreshPlayerInfo(const std::string& userID);
  void RefreshFriends();
  void RefreshRankScore(int limit);
  void RefreshSelfScore();
  void RetrieveProfilePhoto();
  void PostScore(int score);
  void LogOutSocialPlatform();

  using ShareCallback = std::function<void(bool success)>;
  void ShareLink(const std::string& contentURL, const std::string& contentTitle, const std::string& contentDescription,
                 const std::string& photoURL, ShareCallback callback);
  void FeedShare(const std::string& toId, const std::string& link, const std::string& linkName,
                 const std::string& linkCaption, const std::string& linkDescription, const std::string& picture,
                 const std::string& mediaSource, ShareCallback callback);
  void RequestFriends(const std::string& message, const std::string& title, const std::string& data,
                      ShareCallback callback);
  void RequestFriends(const std::string& message, ShareCallback callback);

  SocialState socialState() const { return m_SocialState; }
  bool isLoggedIn() const { return m_SocialState > SocialState::Logining; }
  bool isPublishLoggedIn() const { return m_SocialState == SocialState::PublishPermission; }
  bool havePublishActions() const;
  std::string selfUserID() const { return m_Mgr.userID(); }
  FacebookUser selfUserInfo() const { return m_Mgr.GetSelfUserBase(); }
  FacebookUserInfoMgr& fbUserInfoMgr() { return m_Mgr; }
  const std::vector<FacebookUser>& allUserInfoList() const { return m_Mgr.allUserInfoList(); }
  const std::vector<FacebookUser>& allGamerUserInfoList() const { return m_Mgr.gamerUserInfoList(); }
  bool isRankDataNeedRefresh() const { return isLoggedIn() && m_RankDataTimeRecorder.needRefresh(); }
  bool isFriendsDataNeedRefresh() const { return isLoggedIn() && m_FriendsDataTimeRecorder.needRefresh(); }

 private:
  void InitFBSDK();
  void OnInitComplete();
  void OnApplicationPause(int, const Args& args);
  void Login(bool publish);
  void OnPlayerInfo(const std::string& userID, const std::string& error, const std::string& raw);
  void OnFriends(const std::string& error, const std::string& raw);
  void OnScores(FBCommand& command, SDKEventID notice, const std::string& error, const std::string& raw);

  FBRefreshSelfScoreCommand m_RefreshSelfScoreCommand;
  FBRefreshRankScoreCommand m_RefreshRankScoreCommand;
  FBRefreshFriendsCommand m_RefreshFriendsCommand;
  FBLoginCommand m_LoginCommand;
  DataRefreshTimeRecorder m_RankDataTimeRecorder{kRankSeconds};
  DataRefreshTimeRecorder m_FriendsDataTimeRecorder{kFriendsSeconds};
  FacebookUserInfoMgr m_Mgr;
  SocialState m_SocialState = SocialState::UnInit;
};

}  // namespace Tovane
