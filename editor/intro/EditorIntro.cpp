/*
 * Decides which introduction a player sees on the design screen and runs the intro, the how-to
 * pages and the coin reward. A key in the key/value store marks each introduction as shown, so it
 * does not come up by itself twice. The intro leads on to the how-to pages through ShowGuideOnce.
 * The reward adds its coins to the player record first and then sends OnGetCoinReward, on which
 * the design screen lets coins fly.
 */
#include "editor/intro/EditorIntro.h"

#include "platform/storage/KeyValueStore.h"
#include "puzzle/Shorthand.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "res/game/GameConfig.h"
#include "ui/game/UIID.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

// How many coins fly for each reward; the coins themselves are m_BaseCoinNum and m_ADCoinNum.
constexpr int kBaseFlyingCoins = 15, kVideoFlyingCoins = 40;

// Sets the key and says whether it was missing.
bool FirstTime(const char* key) {
  if (KeyValueStore::HasKey(key)) return false;
  // The key is set before the panel is opened, so it records that showing began, not that the
  // player read to the end.
  KeyValueStore::SetInt(key, 1);
  return true;
}

}  // namespace

void EditorIntro::ShowFirstTime() {
  // At the first opening only the intro comes up, and its button brings the how-to pages. If the
  // player left without pressing it, the next opening finds the intro key set and shows the pages
  // then.
  if (FirstTime(kIntroKey)) return UIMgr::S().OpenPanel(UIID::SelfMadePanel);
  ShowGuideOnce();
}

void EditorIntro::ShowGuideOnce() {
  if (FirstTime(kGuideKey)) UIMgr::S().OpenTopPanel(UIID::EditorGuidePanel);
}

void SelfMadePanel::OnUIInit() {
  AbstractPanel::OnUIInit();
  Bind(m_Btnbtn_next, onClickBtnbtn_next, [this] {
    EditorIntro::ShowGuideOnce();
    CloseSelfPanel();
  });
}

void EditorGuidePanel::Describe(Fields& fields) {
  AbstractPanel::Describe(fields);
  FIELDS(m_PageView, m_Content, m_TransDotGroup, m_BtnLeft, m_BtnRight, m_BtnClose, m_ObjGuide1, m_ObjGuide2,
         m_ObjGuide3, m_ObjGuide4);
}

void EditorGuidePanel::OnUIInit() {
  AbstractPanel::OnUIInit();
  m_PageView->OnPageChanged.Add({this, &EditorGuidePanel::OnPageChanged});
  Bind(m_BtnLeft, [this] { m_PageView->PageBefore(); });
  Bind(m_BtnRight, [this] { m_PageView->PageNext(); });
  Bind(m_BtnClose, &EditorGuidePanel::CloseSelfPanel);
}

void EditorGuidePanel::OnPanelOpen(const Args&) {
  m_PageView->Init();
  const int page = m_PageView->GetCurPageIndex();
  // Called by hand so that the arrows, dots and pages are right from the start. On page 0 of 4
  // only the right arrow shows; on page 3 the test 3 < 3 fails and only the left one does.
  OnPageChanged(page > 0, page < kPages - 1);
}

void EditorGuidePanel::OnPageChanged(bool mayGoLeft, bool mayGoRight) {
  UpdateDotShow();
  m_BtnLeft->GetNode().SetActive(mayGoLeft);
  m_BtnRight->GetNode().SetActive(mayGoRight);
  const int current = m_PageView->GetCurPageIndex();
  for (int i = 0; i < kPages && i < m_Content->ChildCount(); ++i) {
    Node& page = m_Content->Child(i);
    // Only the first child is switched; the page node itself stays as it is.
    if (page.ChildCount() > 0) page.Child(0).SetActive(i == current);
  }
  // Pages are reported from 1, and the page shown at opening is reported as well.
  Report("c_guide_diy_instruct", {{"item_id", current + 1}});
}

void EditorGuidePanel::UpdateDotShow() {
  const int current = m_PageView->GetCurPageIndex();
  for (int i = 0; i < m_TransDotGroup->ChildCount(); ++i) {
    const Node& dot = m_TransDotGroup->Child(i);
    if (Node* on = dot.Find("On")) on->SetActive(i == current);
    if (Node* off = dot.Find("Off")) off->SetActive(i != current);
  }
}

void CoinRewardPanel::OnUIInit() {
  SelfClosingPanel::OnUIInit();
  Bind(m_BtnGet, onClickBtnGet, &CoinRewardPanel::OnBtnGetCB);
  Bind(m_BtnAd, onClickBtnAd, &CoinRewardPanel::OnBtnAdCB);
}

void CoinRewardPanel::OnPanelOpen(const Args&) { Report("c_diy_coinBox_ui"); }

void CoinRewardPanel::Reward(int coins, int flyingCoins, const std::string& event) {
  // Hiding comes first, since both button handlers return while the panel hides; a second press
  // therefore gives no second reward.
  HideSelfWithAnim();
  Player().AddCoinNum(coins, false);
  // Carries the number of coins to fly, not the number earned: by default 100 coins are added
  // while 15 fly, or 500 while 40 fly after a video.
  SendEvent(EventID::OnGetCoinReward, {flyingCoins});
  Report(event);
}

void CoinRewardPanel::OnBtnGetCB() {
  if (IsHiding()) return;
  Reward(m_BaseCoinNum, kBaseFlyingCoins, "c_diy_coinBox_get");
  PlayInterAd("DesignCoinInter", Player().game1LevelPlayedNum);
}

void CoinRewardPanel::OnBtnAdCB() {
  if (IsHiding()) return;
  // The reward is handed to the ad as a callback, so the panel stays open until that is called; in
  // cheating mode it is called at once without an ad.
  const Action watched{this, [this] { Reward(m_ADCoinNum, kVideoFlyingCoins, "c_diy_coinBox_Ad"); }};
  if (GameConfig::S().isCheating) return watched();
  PlayRewardAd("DesignCoinReward", watched);
}

}  // namespace Brindlecote::Game
