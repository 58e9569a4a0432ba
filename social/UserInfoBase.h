// What every social network tells about a player.
#pragma once

#include <string>

namespace Tovane {

struct UserInfoBase {
  int gameSocre = -1;  // Until a score is known.
  int rank = 0;
  std::string userID, userName;
};

}  // namespace Tovane
