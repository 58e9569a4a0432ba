// The players that the Facebook layer knows: every record by user id, in the order they were met, and the leaderboard
// of those with a score. The three share the records, so the leaderboard may outlive a log-out until it is rebuilt.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "social/UserInfoBase.h"

namespace Tovane {

struct FacebookUserInfo : UserInfoBase {};

using FacebookUser = std::shared_ptr<FacebookUserInfo>;

class FacebookUserInfoMgr {
 public:
  // The player's own id, from the current access token; empty without one.
  std::string userID() const;

  FacebookUser GetUserBase(const std::string& userID) const;
  // A missing record is made, with no score yet, when `createForce` is set.
  FacebookUser GetUserBase(const std::string& userID, bool createForce);
  FacebookUser GetSelfUserBase() const { return GetUserBase(userID()); }

  // Forgets every record; the leaderboard keeps its own until the next rebuild.
  void ClearAllData();

  // Every record with a score of 0 or more, best first, each ranked by its place.
  void RebuildGamerUserInfoList();
  void SortGamerUserInfo();

  // The lowest-placed player still ahead of that score; none when nobody is.
  FacebookUser GetNextUserInfoBeyondScore(int score) const;

  const std::vector<FacebookUser>& allUserInfoList() const { return m_AllUserInfoList; }
  const std::vector<FacebookUser>& gamerUserInfoList() const { return m_GamerUserInfoList; }

 private:
  std::map<std::string, FacebookUser> m_UserInfoDic;
  std::vector<FacebookUser> m_AllUserInfoList;
  std::vector<FacebookUser> m_GamerUserInfoList;
};

}  // namespace Tovane
