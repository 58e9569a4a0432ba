// The skins that playing awards, in the order in which they come.
#pragma once

#include "res/tables/KeyedTable.h"
#include "screens/skins/SkinData.h"

namespace Brindlecote::Game {

struct TDLevelSkin {
  static constexpr char kTableName[] = "LevelSkin";

  int levelId = 0;  // The level that completes the reward.
  std::string skinId;
  int skinType = 0, unlockType = 0;

  PlayerType playerType() const { return static_cast<PlayerType>(skinType); }

  Columns GetColumns() {
    return {{"LevelId", &levelId}, {"SkinId", &skinId}, {"SkinType", &skinType}, {"UnlockType", &unlockType}};
  }
  int Key() const { return levelId; }
  bool IsSkipped() const { return skinId == "0"; }
};

class TDLevelSkinTable : public KeyedTable<TDLevelSkin> {
 public:
  static const TDLevelSkin* GetLevelSkinByLevelId(int levelId) { return GetData(levelId); }

  // Null beyond either end.
  static const TDLevelSkin* GetLevelSkinByOrder(int order) {
    return order >= 0 && order < count() ? &dataList()[order] : nullptr;
  }
};

}  // namespace Brindlecote::Game
