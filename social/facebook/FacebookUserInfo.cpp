/*
 * Keeps one shared record per user id and derives a ranked leaderboard from them. Records enter
 * through the creating GetUserBase, which fills the map and the list together; ClearAllData
 * empties both. The leaderboard follows changed scores only when RebuildGamerUserInfoList runs.
 */
#include "social/facebook/FacebookUserInfo.h"

#include <algorithm>

#include "platform/base/Reversed.h"
#include "platform/services/analytics/Facebook.h"

namespace Tovane {

std::string FacebookUserInfoMgr::userID() const {
  const std::optional<Facebook::AccessToken> token = Facebook::CurrentAccessToken();
  return token ? token->userId : "";
}

FacebookUser FacebookUserInfoMgr::GetUserBase(const std::string& userID) const {
  const auto found = m_UserInfoDic.find(userID);
  return found == m_UserInfoDic.end() ? nullptr : found->second;
}

FacebookUser FacebookUserInfoMgr::GetUserBase(const std::string& userID, bool createForce) {
  if (FacebookUser known = GetUserBase(userID); known || !createForce) return known;
  auto user = std::make_shared<FacebookUserInfo>();
  user->userID = userID;
  m_UserInfoDic.emplace(userID, user);
  m_AllUserInfoList.push_back(user);
  return user;
}

void FacebookUserInfoMgr::ClearAllData() {
  m_UserInfoDic.clear();
  m_AllUserInfoList.clear();
}

void FacebookUserInfoMgr::RebuildGamerUserInfoList() {
  m_GamerUserInfoList.clear();
  for (const FacebookUser& user : Reversed(m_AllUserInfoList)) {
    // A negative score marks a player without a result, so 0 still earns a place.
    if (user->gameSocre >= 0) m_GamerUserInfoList.push_back(user);
  }
  SortGamerUserInfo();
}

void FacebookUserInfoMgr::SortGamerUserInfo() {
  std::ranges::sort(m_GamerUserInfoList, std::greater{}, &FacebookUserInfo::gameSocre);
  for (size_t place = 0; place < m_GamerUserInfoList.size(); ++place) {
    // Equal scores still get different ranks, since the rank is the position and not the score.
    m_GamerUserInfoList[place]->rank = static_cast<int>(place) + 1;
  }
}

FacebookUser FacebookUserInfoMgr::GetNextUserInfoBeyondScore(int score) const {
  // Relies on the descending sort: with 90, 70 and 40, a score of 70 passes over 40 and 70 and
  // returns 90.
  for (const FacebookUser& user : Reversed(m_GamerUserInfoList)) {
    if (user->gameSocre > score) return user;
  }
  return nullptr;
}

}  // namespace Tovane
