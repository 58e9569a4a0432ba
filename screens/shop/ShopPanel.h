// The shop: the catalogue on three tabs (snake skins, backgrounds, special skins), in pages of eight cells. The player
// cannot pick a new skin: the shop draws one of the shown kind that is not owned yet, for coins or a video, reveals it
// and equips it at once.
#pragma once

#include <array>

#include "platform/animation/Animator.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/skins/TDSkinInfoTable.h"
#include "ui/panels/AbstractAnimPanel.h"
#include "ui/scrolling/PageView.h"

namespace Brindlecote::Game {

class ShopPanel : public SelfClosingPanel {
 public:
  static constexpr int kSkinTab = 0, kBgTab = 1, kSpecialTab = 2;

  int skinUnlockCoinNum = 1000, bgUnlockCoinNum = 1000;

  Signal<> onClickBtnBack, onClickBtnUnlock, onClickBtnAddMoney;

  void Describe(Fields& fields) override;

  int curSelectTabIndex() const { return m_CurSelectTabIndex; }

  // A coin flies to the coin bar, which then counts up to the record's coins. Nothing in the shop starts it.
  void FlyDimond();

  // What a draw of that kind can give now: not owned, not the level reward under way, not a level reward at all.
  static std::vector<std::string> DrawPool(PlayerType type);

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const Args& args) override;
  void OnClose() override;

 private:
  // What each tab is made of, gathered from the fields of its name.
  struct Tab {
    Ref<ScrollView> view;
    Ref<PageView> pages;
    Ref<Node> dotGroup;
    Ref<Button> button;
    TemplatePtr cellPrefab;
    std::vector<Ref<Node>> dots;
  };

  void SelectTab(int index);
  void InitShopSkinPanelShow();
  void InitShopBgPanelShow();
  void InitShopSpecialPanelShow();
  void BuildPages(int tab, const std::vector<TDSkinInfo>& rows, PlayerType type);
  void UpdateDotShow(int tab);
  void OnPageChanged();
  void CheckSkinUnlockBtnShow();
  void OnUpdateSkinBgSprite();
  void OnSkinTabClick() { OnTabClick(kSkinTab); }
  void OnBgTabClick() { OnTabClick(kBgTab); }
  void OnSpecialTabClick() { OnTabClick(kSpecialTab); }
  void OnTabClick(int index);

  // The kind of skin that the tab shown sells; none on the special tab.
  std::optional<PlayerType> ShownType() const;
  int PriceOf(PlayerType type) const { return type == PlayerType::Bg ? bgUnlockCoinNum : skinUnlockCoinNum; }

  void OnBtnUnLockCB();
  void OnBtnAdsUnlockCB();
  void OnAdsWatched();
  std::string DrawAndGive(PlayerType type);
  void ShowSkinReward(const std::string& id, PlayerType type);
  void OnSkinRewardShown(const std::string& id, PlayerType type);
  void OnSkinRewardGetCB() { m_SkinRewardPage->SetActive(false); }
  void OnBtnBackCB();

  void ShowGuideHand();
  bool IsGuideDue() const;

  int m_CurSelectTabIndex = kSkinTab;
  std::array<Tab, 3> m_Tabs;

  Ref<ScrollView> m_ScrollRectSkinView, m_ScrollRectBgView, m_ScrollRectSpecialView;
  Ref<Node> m_TransDotGroupSkin, m_TransDotGroupBg, m_TransDotGroupSpecial;
  Ref<Button> m_Btntabskin, m_Btntabbg, m_Btntabspecial;
  TemplatePtr m_PagePrefab, m_DotPrefab, m_ShopSkinItemPrefab, m_ShopBgItemPrefab, m_ShopSpecialItemPrefab;

  Ref<Button> m_BtnBack, m_BtnUnlock, m_BtnAddMoney;
  Ref<Text> m_TxtCoinNeedNum;
  Ref<Image> m_Bg, m_Bg2, m_Bg3;

  Ref<Node> m_SkinRewardAnim, m_SkinRewardPage, m_SkinFxTrans;
  Ref<Animator> m_SkinRewardSkeleton;
  Ref<Image> m_SkinRewardIcon;
  Ref<Button> m_BtnSkinRewardGet;
  Ref<Node> m_GuideHand;
};

}  // namespace Brindlecote::Game
