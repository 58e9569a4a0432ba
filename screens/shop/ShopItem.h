// The cells of the shop's three tabs. Each shows one skin of the catalogue as locked, owned or equipped, and equips it
// when it is owned and tapped.
#pragma once

#include "core/events/EventRegisterHelper.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "puzzle/EventID.h"
#include "screens/skins/TDSkinInfoTable.h"

namespace Brindlecote::Game {

class ShopItem : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(m_Button, m_ObjUnLock, m_ObjLock, m_ObjOn, m_ImgIcon); }
  void OnDestroy() override { m_Events.UnRegisterAll(); }

  void Init(const TDSkinInfo& row, PlayerType type);

  const TDSkinInfo& skinInfo() const { return m_SkinInfo; }
  bool IsUnlock() const;
  bool IsEquipped() const;

 protected:
  virtual EventID RefreshEvent() const = 0;
  virtual void ShowIcon(const SpritePtr& icon);
  virtual void UpdateShow();
  virtual void OnItemClickCB() = 0;
  virtual void EquipThis() = 0;

  TDSkinInfo m_SkinInfo;
  PlayerType m_Type = PlayerType::Snake;
  Ref<Button> m_Button;
  Ref<Node> m_ObjUnLock, m_ObjLock, m_ObjOn;
  Ref<Image> m_ImgIcon;

 private:
  EventRegisterHelper m_Events{&EventSystem::S()};
};

// A snake skin. Equipping one changes the snake on the board only when the player leaves the shop.
class ShopSkinItem : public ShopItem {
 public:
  void Describe(Fields& fields) override;

 protected:
  EventID RefreshEvent() const override { return EventID::OnUpdateSkinItemShow; }
  void ShowIcon(const SpritePtr& icon) override;
  void UpdateShow() override;
  void OnItemClickCB() override;
  void EquipThis() override;

 private:
  Ref<Node> m_ObjOff;
  Ref<Image> m_ImgIconLock;  // The icon, darkened, while the skin is not owned.
};

// A snake skin on the special tab, which also stands on the snake tab.
class ShopSpecialItem : public ShopSkinItem {};

// A background. It is equipped, and shown on every screen, at once.
class ShopBgItem : public ShopItem {
 public:
  void UnlockThis();

 protected:
  EventID RefreshEvent() const override { return EventID::OnUpdateBgItemShow; }
  void OnItemClickCB() override;
  void EquipThis() override;
};

}  // namespace Brindlecote::Game
