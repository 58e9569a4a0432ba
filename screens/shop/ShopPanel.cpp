/*
 * Builds the three paged tabs from the skin catalogue and carries a draw from the button to the
 * reveal. The tab in m_CurSelectTabIndex decides what kind is drawn and at what price. The coin
 * and video buttons both end in DrawAndGive, which picks from DrawPool, unlocks the skin, equips
 * it through SkinMgr and starts the timed reveal. CheckSkinUnlockBtnShow then settles whether
 * another draw can be offered. OnUIInit has to fill m_Tabs before OnPanelOpen selects a tab and
 * builds its pages.
 */
#include "screens/shop/ShopPanel.h"

#include "platform/animation/Tween.h"
#include "platform/base/Random.h"
#include "platform/base/Strings.h"
#include "platform/storage/KeyValueStore.h"
#include "puzzle/Shorthand.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "res/game/GameConfig.h"
#include "screens/OnOff.h"
#include "screens/shop/ShopItem.h"
#include "screens/skins/SkinMgr.h"
#include "screens/skins/SkinPictures.h"
#include "ui/game/UIID.h"

namespace Brindlecote::Game {
namespace {

constexpr int kCellsToAPage = 8;
constexpr int kGuideCoins = 1000;  // The hand shows the first time the player can afford a draw.
// The hand swings to this local height and back, a quarter of a second each way.
constexpr float kGuideHandY = -45, kGuideBobSeconds = 0.25f;
constexpr float kRevealSeconds = 2;
constexpr float kSnakeFxScale = 0.8f, kBgFxScale = 1.3f;

// The page of the snake tab on which a skin stands, from the number in the last two digits of its id.
int PageOfSkin(const std::string& id) {
  // For "000012" the digits are "12", and (12 - 1) / 8 gives page 1, the second. An id that is too
  // short or does not parse counts as 0 and lands on page 0. BuildPages fills pages by row, so the
  // answer fits only while the table lists the snake skins in number order without gaps.
  const int number = id.size() >= 6 ? ParseNumber<int>(std::string_view(id).substr(4, 2)).value_or(0) : 0;
  return std::max(0, (number - 1) / kCellsToAPage);
}

}  // namespace

void ShopPanel::Describe(Fields& fields) {
  SelfClosingPanel::Describe(fields);
  FIELDS(skinUnlockCoinNum, bgUnlockCoinNum);
  FIELDS(m_ScrollRectSkinView, m_ScrollRectBgView, m_ScrollRectSpecialView, m_TransDotGroupSkin, m_TransDotGroupBg,
         m_TransDotGroupSpecial, m_Btntabskin, m_Btntabbg, m_Btntabspecial);
  FIELDS(m_PagePrefab, m_DotPrefab, m_ShopSkinItemPrefab, m_ShopBgItemPrefab, m_ShopSpecialItemPrefab);
  FIELDS(m_BtnBack, m_BtnUnlock, m_TxtCoinNeedNum, m_BtnAddMoney, m_Bg, m_Bg2, m_Bg3);
  FIELDS(m_SkinRewardAnim, m_SkinRewardSkeleton, m_SkinRewardPage, m_SkinRewardIcon, m_SkinFxTrans, m_BtnSkinRewardGet,
         m_GuideHand);
}

std::vector<std::string> ShopPanel::DrawPool(PlayerType type) {
  GameData& player = Player();
  std::vector<std::string> pool;
  // The list holds every skin of the type, level rewards included, so they have to be filtered out
  // below. Special skins pass, and a snake draw can give one.
  for (const TDSkinInfo& row : TDSkinInfoTable::GetSkinInfoListByTypeAndUnlockTypeCoin(type)) {
    if (player.IsUnlockSkin(type, row.skinId) || row.skinId == player.curRandomRankSkinId) continue;
    if (row.unlockType != UnlockType::kLevelReward) pool.push_back(row.skinId);
  }
  return pool;
}

void ShopPanel::OnUIInit() {
  SelfClosingPanel::OnUIInit();
  Bind(m_BtnBack, onClickBtnBack, &ShopPanel::OnBtnBackCB);
  Bind(m_BtnUnlock, onClickBtnUnlock, &ShopPanel::OnBtnUnLockCB);
  Bind(m_BtnAddMoney, onClickBtnAddMoney, &ShopPanel::OnBtnAdsUnlockCB);
  Bind(m_BtnSkinRewardGet, &ShopPanel::OnSkinRewardGetCB);

  m_Tabs = {Tab{m_ScrollRectSkinView, {}, m_TransDotGroupSkin, m_Btntabskin, m_ShopSkinItemPrefab},
            Tab{m_ScrollRectBgView, {}, m_TransDotGroupBg, m_Btntabbg, m_ShopBgItemPrefab},
            Tab{m_ScrollRectSpecialView, {}, m_TransDotGroupSpecial, m_Btntabspecial, m_ShopSpecialItemPrefab}};
  for (Tab& tab : m_Tabs) {
    // The page view sits on the same node as the scroll view, so it is looked up here and not
    // listed among the fields.
    tab.pages = &tab.view->GetNode().Require<PageView>();
    tab.pages->OnPageChanged.Add({this, [this](bool, bool) { OnPageChanged(); }});
  }
  Bind(m_Btntabskin, &ShopPanel::OnSkinTabClick);
  Bind(m_Btntabbg, &ShopPanel::OnBgTabClick);
  Bind(m_Btntabspecial, &ShopPanel::OnSpecialTabClick);
}

void ShopPanel::OnPanelOpen(const Args&) {
  Player().SetShopTaped();
  SendEvent(EventID::OnUpdateRedDotShow);
  RegisterEvent(EventID::OnUpdateSkinBgSprite, {this, &ShopPanel::OnUpdateSkinBgSprite});
  OpenDependPanel(UIID::TopBasePanel);
  Report("c_skinshop_icon");
  SelectTab(kSkinTab);
  InitShopSkinPanelShow();
  InitShopBgPanelShow();
  InitShopSpecialPanelShow();
  // Called directly because the event registered above only tells of later changes.
  OnUpdateSkinBgSprite();
  CheckSkinUnlockBtnShow();
  ShowGuideHand();
}

// --- The tabs ---

void ShopPanel::SelectTab(int index) {
  for (int each = 0; each < std::ssize(m_Tabs); ++each) {
    const Tab& tab = m_Tabs[each];
    ShowOnOff(tab.button->GetNode(), each == index);
    tab.view->GetNode().SetActive(each == index);
    tab.dotGroup->SetActive(each == index);
  }
  // The special tab leaves the price as it was: ShownType is empty there, so no draw is offered.
  if (index == kSkinTab) m_TxtCoinNeedNum->SetText(std::to_string(skinUnlockCoinNum));
  if (index == kBgTab) m_TxtCoinNeedNum->SetText(std::to_string(bgUnlockCoinNum));
  CheckSkinUnlockBtnShow();
}

void ShopPanel::InitShopSkinPanelShow() {
  BuildPages(kSkinTab, TDSkinInfoTable::GetSkinInfoListByTypeAndUnlockTypeCoin(PlayerType::Snake), PlayerType::Snake);
}

void ShopPanel::InitShopBgPanelShow() {
  BuildPages(kBgTab, TDSkinInfoTable::GetSkinInfoListByTypeAndUnlockTypeCoin(PlayerType::Bg), PlayerType::Bg);
}

void ShopPanel::InitShopSpecialPanelShow() {
  BuildPages(kSpecialTab, TDSkinInfoTable::GetSkinInfoListByUnlockTypeSpecial(), PlayerType::Snake);
}

// Opening a shop that is open already keeps the pages it has.
void ShopPanel::BuildPages(int index, const std::vector<TDSkinInfo>& rows, PlayerType type) {
  Tab& tab = m_Tabs.at(index);
  if (tab.pages->GetPageCount() > 0) return;
  Node* page = nullptr;
  for (int row = 0; row < std::ssize(rows); ++row) {
    // Rows 0 to 7 share the first page and row 8 opens the second, so 17 rows make three pages.
    // Without rows no page is made and the null pointer is never used.
    if (row % kCellsToAPage == 0) page = &m_PagePrefab->Instantiate(tab.view->Content());
    tab.cellPrefab->Instantiate(page).Require<ShopItem>().Init(rows[row], type);
  }
  tab.pages->Init();
  // Dots are matched to pages by child index in UpdateDotShow, so there must be exactly one for
  // each page. The early return above keeps a second opening from adding more.
  for (int dot = 0; dot < tab.pages->GetPageCount(); ++dot) {
    tab.dots.push_back(&m_DotPrefab->Instantiate(tab.dotGroup.Get()));
  }
  UpdateDotShow(index);
}

void ShopPanel::UpdateDotShow(int tab) {
  const Tab& shown = m_Tabs.at(tab);
  for (int index = 0; index < shown.dotGroup->ChildCount(); ++index) {
    ShowOnOff(shown.dotGroup->Child(index), index == shown.pages->GetCurPageIndex());
  }
}

void ShopPanel::OnPageChanged() { UpdateDotShow(m_CurSelectTabIndex); }

void ShopPanel::OnTabClick(int index) {
  if (index == m_CurSelectTabIndex) return;
  // Set before SelectTab, whose button check reads this field through ShownType and not the index
  // passed in.
  m_CurSelectTabIndex = index;
  SelectTab(index);
  if (index == kBgTab) Report("c_skinshop_sence");
  if (index == kSpecialTab) Report("c_skinshop_special");
}

std::optional<PlayerType> ShopPanel::ShownType() const {
  if (m_CurSelectTabIndex == kSkinTab) return PlayerType::Snake;
  if (m_CurSelectTabIndex == kBgTab) return PlayerType::Bg;
  return std::nullopt;
}

// The buttons go once nothing is left to draw, so that no coins or video are spent on nothing.
void ShopPanel::CheckSkinUnlockBtnShow() {
  const std::optional<PlayerType> type = ShownType();
  bool show = false;
  if (type) {
    GameData& player = Player();
    const auto catalogue = std::ssize(TDSkinInfoTable::GetSkinInfoListByTypeAndUnlockTypeCoin(*type));
    // The skin of the level reward under way counts as owned, as the comparison adds 1 when it is
    // of this type. With 20 rows, 19 owned and one under way, 20 > 20 fails and the buttons go.
    const auto owned = std::ssize(player.GetUnlockSkinIdsListByType(*type)) + (player.curRandSkinType == *type);
    // The count alone is not enough: with 20 rows, 18 owned and two level rewards left, 20 > 18
    // holds although the pool is empty.
    show = catalogue > owned && !DrawPool(*type).empty();
  }
  m_BtnUnlock->GetNode().SetActive(show);
  m_BtnAddMoney->GetNode().SetActive(show);
}

void ShopPanel::OnUpdateSkinBgSprite() {
  for (const Ref<Image>& image : {m_Bg, m_Bg2, m_Bg3}) image->SetSprite(GameplayMgr::S().curBgSkinSpriteSmall);
}

// --- Drawing a skin ---

void ShopPanel::OnBtnUnLockCB() {
  // Asked before the coins are taken, since the answer depends on the balance. Writing the key
  // ends the guide for good, even if the draw below does not go through.
  if (IsGuideDue()) {
    Report("c_guide_shopget_click");
    m_GuideHand->SetActive(false);
    KeyValueStore::SetInt(Define::Second_Guide_Buy_Skin, 1);
  }
  const std::optional<PlayerType> type = ShownType();
  // Checked before paying, because DrawAndGive throws on an empty pool and the coins would already
  // be gone.
  if (!type || DrawPool(*type).empty()) return CheckSkinUnlockBtnShow();

  // The reported result is 0 for a paid draw and 1 when the coins do not suffice.
  ValueMap report{{"type", static_cast<int>(*type)}};
  if (Player().ReduceCoinNum(PriceOf(*type))) {
    report.Set("result", 0);
    Report("c_skinshop_get", {{"item_id", DrawAndGive(*type)}});
  } else {
    report.Set("result", 1);
    ShowToast("Shop_nomoney");
  }
  Report("c_skinshop_click", report);
  CheckSkinUnlockBtnShow();
}

void ShopPanel::OnBtnAdsUnlockCB() {
  const std::optional<PlayerType> type = ShownType();
  if (!type || DrawPool(*type).empty()) return CheckSkinUnlockBtnShow();
  // With isCheating set the skin is given at once, without a video.
  if (GameConfig::S().isCheating) return OnAdsWatched();
  PlayRewardAd("ShopAdsSkin", {this, &ShopPanel::OnAdsWatched});
}

// For the tab shown when the video ends.
void ShopPanel::OnAdsWatched() {
  // Both tests are made again because the tab may have changed since the video was asked for. On
  // the special tab, or with an empty pool, nothing is given.
  const std::optional<PlayerType> type = ShownType();
  if (type && !DrawPool(*type).empty()) Report("c_skinshop_ads_get", {{"item_id", DrawAndGive(*type)}});
  CheckSkinUnlockBtnShow();
}

std::string ShopPanel::DrawAndGive(PlayerType type) {
  const std::vector<std::string> pool = DrawPool(type);
  // The pool must not be empty: at() throws for any index then.
  const std::string id = pool.at(Random::Range(0, static_cast<int>(pool.size())));
  Player().UnlockSkin(type, id);
  // A snake is equipped without re-dressing the one on the board, which waits for OnBtnBackCB. A
  // background has its sprites updated now, so that they are there when OnSkinRewardShown sends
  // OnUpdateSkinBgSprite.
  if (type == PlayerType::Snake) {
    ShowSkinReward(id, type);
    SkinMgr::S().EquipSkin(type, SkinType::All, id);
  } else {
    SkinMgr::S().EquipSkinWithUpdateShow(type, SkinType::All, id);
    ShowSkinReward(id, type);
  }
  return id;
}

void ShopPanel::ShowSkinReward(const std::string& id, PlayerType type) {
  m_SkinRewardSkeleton->Play("idle");
  m_SkinRewardAnim->SetActive(true);
  // The id is captured by value, since the string referred to is a local of DrawAndGive and is
  // gone when the two seconds are over.
  AfterRealSeconds(kRevealSeconds, {this, [this, id, type] { OnSkinRewardShown(id, type); }});
}

void ShopPanel::OnSkinRewardShown(const std::string& id, PlayerType type) {
  m_SkinRewardAnim->SetActive(false);
  m_SkinFxTrans->SetLocalScale(type == PlayerType::Snake ? kSnakeFxScale : kBgFxScale);
  m_SkinRewardPage->SetActive(true);
  m_SkinRewardIcon->SetSprite(SkinIcon(id));
  m_SkinRewardIcon->SetNativeSize();
  if (type == PlayerType::Snake) {
    // Turns the snake tab to the page of the new skin.
    m_Tabs[kSkinTab].pages->PageTo(PageOfSkin(id));
    SendEvent(EventID::OnUpdateSkinItemShow);
  } else {
    SendEvent(EventID::OnUpdateBgItemShow);
    // This panel listens too, so its own three background images change only after the reveal.
    SendEvent(EventID::OnUpdateSkinBgSprite);
  }
}

// --- Leaving ---

// The snake on the board puts on what was chosen here only now.
void ShopPanel::OnBtnBackCB() {
  SkinMgr::S().UpdateSkinShow(PlayerType::Snake);
  HideSelfWithAnim();
}

void ShopPanel::OnClose() {
  // Leaving without a draw also uses up the guide, so the hand does not return at the next
  // opening.
  if (IsGuideDue()) KeyValueStore::SetInt(Define::Second_Guide_Buy_Skin, 1);
}

void ShopPanel::FlyDimond() { GameplayMgr::S().FlyDimond(); }

// --- The guide hand ---

bool ShopPanel::IsGuideDue() const {
  // At 999 coins the guide is not due, at 1000 it is. Only the presence of the key counts, not its
  // value.
  return Player().coinNum >= kGuideCoins && !KeyValueStore::HasKey(Define::Second_Guide_Buy_Skin);
}

void ShopPanel::ShowGuideHand() {
  if (!IsGuideDue()) return m_GuideHand->SetActive(false);
  Report("c_guide_shopget_trig");
  m_GuideHand->SetActive(true);
  // The movement below never ends by itself, so an earlier one is stopped first, or reopening
  // would set two on the same node.
  Tweens::Kill(*m_GuideHand);
  Tweens::MoveLocalY(*m_GuideHand, kGuideHandY, kGuideBobSeconds).SetEase(Ease::InOutSine).Forever(LoopType::Yoyo);
}

}  // namespace Brindlecote::Game
