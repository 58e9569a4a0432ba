// The working copy of the equipped skins. Every view reads them from here, never from the player record.
#pragma once

#include "core/singleton/TSingleton.h"
#include "screens/skins/SkinData.h"

namespace Brindlecote::Game {

class SkinMgr : public TSingleton<SkinMgr> {
 public:
  void Init() { SyncRealData(); }
  void SyncRealData();

  SkinInfo& operator[](PlayerType type) { return m_SkinData[type]; }
  std::string GetSkinInfoByPlayerType(PlayerType type, SkinType skinType = SkinType::All) {
    return m_SkinData[type][skinType];
  }

  // Into the working copy and the record. Nothing on the screen changes.
  void EquipSkin(PlayerType type, SkinType skinType, const std::string& id);
  void EquipSkinWithUpdateShow(PlayerType type, SkinType skinType, const std::string& id);

  // Shows a skin without touching the record, until SaveSkin.
  void EquipSkinPreview(PlayerType type, SkinType skinType, const std::string& id);
  void SaveSkin(PlayerType type);

  // Re-dresses the snake on the board at once. A background's pictures are only loaded: the views take them at the next
  // OnUpdateSkinBgSprite, or when they next open.
  void UpdateSkinShow(PlayerType type);

 private:
  SkinData m_SkinData;
};

}  // namespace Brindlecote::Game
