/*
 * Keeps each shop cell in step with the player's record and SkinMgr. Init stores the catalogue row
 * and registers the cell for its kind's refresh event. A tap on an owned skin equips it and sends
 * that event, so the cell that was equipped before redraws as well.
 */
#include "screens/shop/ShopItem.h"

#include "puzzle/Shorthand.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "screens/skins/SkinMgr.h"
#include "screens/skins/SkinPictures.h"

namespace Brindlecote::Game {

void ShopItem::Init(const TDSkinInfo& row, PlayerType type) {
  // The row and type come first, because UpdateShow looks up ownership and the equipped skin by
  // them.
  m_SkinInfo = row;
  m_Type = type;
  GetNode().SetName("Skin" + row.skinId);
  m_Events.Register(RefreshEvent(), {this, &ShopItem::UpdateShow});
  m_Button->onClick.Add({this, &ShopItem::OnItemClickCB});
  ShowIcon(SkinIcon(row.skinId));
  UpdateShow();
}

bool ShopItem::IsUnlock() const { return Player().IsUnlockSkin(m_Type, m_SkinInfo.skinId); }

bool ShopItem::IsEquipped() const { return SkinMgr::S().GetSkinInfoByPlayerType(m_Type) == m_SkinInfo.skinId; }

void ShopItem::ShowIcon(const SpritePtr& icon) { m_ImgIcon->SetSprite(icon); }

void ShopItem::UpdateShow() {
  const bool isOwned = IsUnlock();
  m_ObjLock->SetActive(!isOwned);
  m_ObjUnLock->SetActive(isOwned);
  // A skin that is not owned never shows as equipped, even if SkinMgr names it.
  m_ObjOn->SetActive(isOwned && IsEquipped());
}

void ShopSkinItem::Describe(Fields& fields) {
  ShopItem::Describe(fields);
  FIELDS(m_ObjOff, m_ImgIconLock);
}

void ShopSkinItem::ShowIcon(const SpritePtr& icon) {
  for (const Ref<Image>& image : {m_ImgIcon, m_ImgIconLock}) {
    image->SetSprite(icon);
    image->SetNativeSize();
  }
}

void ShopSkinItem::UpdateShow() {
  ShopItem::UpdateShow();
  // The base must run first, as this is the opposite of the mark it has just set. A locked skin
  // therefore has it on too.
  m_ObjOff->SetActive(!m_ObjOn->ActiveSelf());
}

void ShopSkinItem::OnItemClickCB() {
  if (!IsUnlock() || IsEquipped()) return;
  EquipThis();
  // Sent after equipping, so the cells compare themselves with the new skin.
  SendEvent(EventID::OnUpdateSkinItemShow);
  ShowToast("Shop_equip_skin");
}

void ShopSkinItem::EquipThis() { SkinMgr::S().EquipSkin(PlayerType::Snake, SkinType::All, m_SkinInfo.skinId); }

// Tapping the one that is equipped equips it again, and says so.
void ShopBgItem::OnItemClickCB() {
  if (!IsUnlock()) return;
  EquipThis();
  SendEvent(EventID::OnUpdateBgItemShow);
  SendEvent(EventID::OnUpdateSkinBgSprite);
  ShowToast("Shop_equip_bg");
}

void ShopBgItem::EquipThis() { SkinMgr::S().EquipSkinWithUpdateShow(PlayerType::Bg, SkinType::All, m_SkinInfo.skinId); }

// This sends no refresh event of its own.
void ShopBgItem::UnlockThis() { Player().UnlockSkin(m_Type, m_SkinInfo.skinId); }

}  // namespace Brindlecote::Game
