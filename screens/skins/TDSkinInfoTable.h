// The catalogue: every snake skin and background that the shop can show.
#pragma once

#include "res/tables/KeyedTable.h"
#include "screens/skins/SkinData.h"

namespace Brindlecote::Game {

// The values of the skin tables' UnlockType column.
namespace UnlockType {
inline constexpr int kShop = 0;
inline constexpr int kSpecial = 1;      // Sold like the others, and also listed on a tab of its own.
inline constexpr int kLevelReward = 2;  // Earned by playing; the shop never draws it.
}  // namespace UnlockType

struct TDSkinInfo {
  static constexpr char kTableName[] = "SkinInfo";

  std::string skinId;
  int playerType = 0, skinType = 0, unlockType = 0;

  Columns GetColumns() {
    return {{"SkinId", &skinId}, {"PlayerType", &playerType}, {"SkinType", &skinType}, {"UnlockType", &unlockType}};
  }
  const std::string& Key() const { return skinId; }
};

struct SkinsByType {
  std::map<PlayerType, std::vector<TDSkinInfo>> skinTypeDict;

  void CompleteRowAdd(const TDSkinInfo& row) { skinTypeDict[static_cast<PlayerType>(row.playerType)].push_back(row); }
};

class TDSkinInfoTable : public KeyedTable<TDSkinInfo, SkinsByType> {
 public:
  // Every skin of the type in file order, however it is unlocked.
  static std::vector<TDSkinInfo> GetSkinInfoListByTypeAndUnlockTypeCoin(PlayerType type) {
    const auto skins = index().skinTypeDict.find(type);
    return skins == index().skinTypeDict.end() ? std::vector<TDSkinInfo>() : skins->second;
  }

  static std::vector<TDSkinInfo> GetSkinInfoListByUnlockTypeSpecial() {
    std::vector<TDSkinInfo> skins = GetSkinInfoListByTypeAndUnlockTypeCoin(PlayerType::Snake);
    std::erase_if(skins, [](const TDSkinInfo& skin) { return skin.unlockType != UnlockType::kSpecial; });
    return skins;
  }
};

}  // namespace Brindlecote::Game
