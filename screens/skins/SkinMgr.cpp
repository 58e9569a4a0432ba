/*
 * Keeps the working copy of the equipped skins in step with the player record. EquipSkin writes to
 * both, while a preview changes only the copy, until SaveSkin stores it or SyncRealData overwrites
 * it.
 */
#include "screens/skins/SkinMgr.h"

#include "puzzle/board/GameAdventureMgr.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"

namespace Brindlecote::Game {

void SkinMgr::SyncRealData() { m_SkinData = Player().SkinData_Clone(); }

void SkinMgr::EquipSkin(PlayerType type, SkinType skinType, const std::string& id) {
  m_SkinData[type][skinType] = id;
  Player().EquipSkin(type, skinType, id);
}

void SkinMgr::EquipSkinWithUpdateShow(PlayerType type, SkinType skinType, const std::string& id) {
  EquipSkin(type, skinType, id);
  UpdateSkinShow(type);
}

void SkinMgr::EquipSkinPreview(PlayerType type, SkinType skinType, const std::string& id) {
  m_SkinData[type][skinType] = id;
  UpdateSkinShow(type);
}

// Clone carries over only the first id of the type, and throws if there is none.
void SkinMgr::SaveSkin(PlayerType type) {
  (*Player().skinData)[type] = m_SkinData[type].Clone();
  Player().SetDataDirty();
}

void SkinMgr::UpdateSkinShow(PlayerType type) {
  if (type == PlayerType::Bg) GameplayMgr::S().UpdateBgSkinSprite();
  // Without a current adventure there is no snake to re-dress.
  if (type == PlayerType::Snake && GameAdventureMgr::Current()) GameAdventureMgr::Current()->UpdateSpecifySkinShow();
}

}  // namespace Brindlecote::Game
