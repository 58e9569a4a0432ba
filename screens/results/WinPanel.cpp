/*
 * Leads the player from the coins to the skin progress and on to the next level. OnPanelOpen books
 * the win for a numbered level and keeps the result in m_Skin, and the later pages only read it.
 * OnCoinsPaid starts the chain: after the coins' flight a shared level returns to the editor
 * lobby, while a numbered one counts up the percentage and, if that reaches 100, offers the skin.
 * Timers and tween callbacks carry each step to the next, and the numbered level's paths end in
 * Closethis.
 */
#include "screens/results/WinPanel.h"

#include "core/log/Log.h"
#include "core/time/CallWithDelay.h"
#include "puzzle/Shorthand.h"
#include "puzzle/board/GameAdventureMgr.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "res/game/GameConfig.h"
#include "res/language/TDLanguageTable.h"
#include "screens/results/Celebration.h"
#include "screens/skins/SkinMgr.h"
#include "screens/skins/SkinPictures.h"
#include "social/sharing/TDShareProbTable.h"

namespace Brindlecote::Game {
namespace {

constexpr char kFreeSkin[] = "000003";  // The first reward costs no video, and cannot be refused.

constexpr float kShakeSeconds = 0.3f, kShakeStrength = 0.5f, kShakePause = 1;
constexpr int kShakeVibrato = 5;
constexpr float kRankingDelay = 1, kRankingGrowSeconds = 0.5f;
constexpr float kCoinFlightSeconds = 1.7f, kNoSkinSeconds = 0.3f;
constexpr float kCountDelay = 0.5f, kCountSeconds = 1, kLingerSeconds = 1;
constexpr float kPunch = 1.5f, kPunchSeconds = 0.3f, kRewardPageDelay = 0.5f;
constexpr float kPreviewSeconds = 2;

bool IsSharedLevel() { return PlayMode() == GamePlayMode::EditorChallenge; }

// As the analytics know the level just won: 0 for the last one, after which the first is current.
int WonRank() { return Player().game1LevelNum - 1; }

void ShakeForever(Node& node) {
  const Tween shake = Tweens::ShakeScale(node, kShakeSeconds, kShakeStrength, kShakeVibrato, 0);
  Tweens::Sequence(node).Append(shake).AppendInterval(kShakePause).Forever();
}

}  // namespace

void WinPanel::Describe(Fields& fields) {
  AbstractWinPanel::Describe(fields);
  FIELDS(m_Bg, m_CoinPage, m_TransSnake_Win, m_NextSkinPriceObj, m_NextSkinPriceText);
  FIELDS(m_BtnShare, m_ObjShareCoin, m_TextShareTip, m_SkinTrans, m_SkinIcon, m_SkinProgress, m_SkinPercent);
  FIELDS(m_SkinRewardPage, m_SkinRewardIcon, m_BtnSkinRewardGet, m_BtnSkinRewardSkip);
  FIELDS(m_BtnTip, m_TipView, m_BtnTipBg, m_TipIcon);
}

void WinPanel::OnUIInit() {
  AbstractWinPanel::OnUIInit();
  Bind(m_BtnShare, [] { GameplayMgr::S().Share("win"); });
  Bind(m_BtnSkinRewardGet, &WinPanel::OnBtnSkinRewardGetCB);
  Bind(m_BtnSkinRewardSkip, &WinPanel::OnBtnSkinRewardSkipCB);
  Bind(m_BtnTip, &WinPanel::OnBtnTip);
  Bind(m_BtnTipBg, &WinPanel::OnBtnTipBg);
}

void WinPanel::OnPanelOpen(const Args& args) {
  AbstractWinPanel::OnPanelOpen(args);
  m_Bg->SetSprite(GameplayMgr::S().curBgSkinSpriteSmall);
  Celebration::CalmDownLater(*this, *m_TransSnake_Win->GetInChildren<Animator>(true));

  RegisterEvent(EventID::OnGetPropWithShare, {this, &WinPanel::ShowShareTip});
  ShowShareTip();
  // The shake is on the coin's parent, so ShowShareTip can switch the coin on and off without
  // touching the endless tween.
  ShakeForever(*m_ObjShareCoin->Parent());

  if (IsSharedLevel()) return;
  AfterRealSeconds(kRankingDelay, {this, &WinPanel::ShowRanking});
  // The win is booked on opening and not on the skin page, so the record is up to date before the
  // coins are paid. A shared level returns above and leaves m_Skin empty.
  m_Skin = SkinProgress::CountWin();
}

void WinPanel::ShowShareTip() {
  const bool pays = Player().NextSharePays();
  m_TextShareTip->SetText(TDLanguageTable::Get(pays ? "share_tip_with_coin" : "share_tip_win"));
  m_ObjShareCoin->SetActive(pays);
}

void WinPanel::ShowRanking() {
  // If the current level is 8, the level just won is 7. If it is 1, WonRank gives 0 and the
  // highest level number is shown instead.
  const int level = WonRank() > 0 ? WonRank() : GameData::game1MaxLevelNum;
  const std::string percent = TDShareProbTable::GetProbByLevel(Player().GetGameAdventureUnLockNum());
  m_NextSkinPriceText->SetText(TDLanguageTable::GetFormat("win_tip", level, percent));
  Tweens::Scale(*m_NextSkinPriceObj, 1, kRankingGrowSeconds).SetEase(Ease::OutBack);
}

void WinPanel::OnCoinsPaid(int coins, Payout) {
  // Sharing ends here, since the screen moves on by itself from now on.
  m_BtnShare->SetInteractable(false);
  Report("c_level_coin", {{"item_rank", WonRank()}, {"number", coins}});
  AfterGameSeconds(kCoinFlightSeconds, {this, &WinPanel::AfterCoins});
}

void WinPanel::AfterCoins() {
  if (!IsSharedLevel()) return SkinLogic();
  HideSelfWithAnim();
  if (GameAdventureMgr* game = GameAdventureMgr::Current()) game->BackToEditorLobby();
}

void WinPanel::SkinLogic() {
  // The steps of the skin pages read m_Skin without checking it and rely on this return. It is
  // empty when no skin is left or the win earned a chapter's reward.
  if (!m_Skin) {
    AfterRealSeconds(kNoSkinSeconds, {this, &WinPanel::Closethis});
    return;
  }
  // The icon and its cover need the same picture at the same size, or the receding cover would not
  // match what lies beneath.
  for (const Ref<Image>& picture : {m_SkinIcon, m_SkinProgress, m_SkinRewardIcon}) {
    picture->SetSprite(SkinIcon(m_Skin->skinId));
    picture->SetNativeSize();
  }
  m_CoinPage->SetActive(false);
  m_SkinTrans->SetActive(true);
  // The tween waits half a second before it counts, so the starting value has to be put up by
  // hand.
  ShowPercent(m_Skin->from);
  Tweens::Number(*this, m_Skin->from, m_Skin->to, kCountSeconds, [this](float percent) { ShowPercent(percent); })
      .SetDelay(kCountDelay)
      .OnComplete({this, &WinPanel::OnProgressCounted});
}

void WinPanel::ShowPercent(float percent) {
  // The fill is what remains covered: at 40 percent it is 0.6, and at 100 the icon is fully bare.
  m_SkinProgress->SetFillAmount(1 - percent / SkinProgress::kComplete);
  m_SkinPercent->SetText(Format("{0}%", static_cast<int>(percent)));
}

void WinPanel::OnProgressCounted() {
  if (!m_Skin->IsComplete()) {
    AfterRealSeconds(kLingerSeconds, {this, &WinPanel::Closethis});
    return;
  }
  // The finished skin's percentage must not be the starting point of the next one. CountWin has
  // already moved the record on to that skin, but left the old percentage in place.
  Player().curRandomRankSkinPercent = 0;
  Player().SetDataDirty();
  Tweens::PunchScale(m_SkinIcon->GetNode(), Vec3::All(kPunch), kPunchSeconds);
  Tweens::Fade(m_SkinPercent->GetNode(), 0, kPunchSeconds);
  AfterRealSeconds(kRewardPageDelay, {this, &WinPanel::ShowSkinRewardPage});
}

void WinPanel::ShowSkinRewardPage() {
  const bool isFree = m_Skin->skinId == kFreeSkin;
  m_SkinTrans->SetActive(false);
  m_SkinRewardPage->SetActive(true);
  // The free skin shows neither the ad mark nor the skip button, so taking it is the only choice
  // offered. OnBtnSkinRewardGetCB makes the same test to pass over the video.
  m_BtnSkinRewardGet->GetNode().Find("ad")->SetActive(!isFree);
  m_BtnSkinRewardSkip->GetNode().SetActive(!isFree);
  // Only a background has a preview, because OnBtnTip shows a full background picture.
  m_BtnTip->GetNode().SetActive(m_Skin->type == PlayerType::Bg);
  ReportSkin("c_levelskin_trig");
  Log::i("通关{0}", WonRank());
}

void WinPanel::OnBtnSkinRewardGetCB() {
  ReportSkin("c_levelskin_click");
  if (GameConfig::S().isCheating || m_Skin->skinId == kFreeSkin) return GiveSkin();
  // The skin is given in the callback and not here, so the page stays open while the video is
  // pending.
  PlayRewardAd("LevelSkin", {this, &WinPanel::GiveSkin});
}

void WinPanel::GiveSkin() {
  // The skin is entered as owned before it is equipped, and the screen closes last because the
  // report and the toast still read m_Skin.
  Player().UnlockSkin(m_Skin->type, m_Skin->skinId);
  SkinMgr::S().EquipSkinWithUpdateShow(m_Skin->type, SkinType::All, m_Skin->skinId);
  ReportSkin("c_levelskin_get");
  ShowToast(m_Skin->type == PlayerType::Bg ? "Shop_equip_bg" : "Shop_equip_skin");
  Closethis();
}

void WinPanel::OnBtnSkinRewardSkipCB() {
  ReportSkin("c_levelskin_giveup");
  Closethis();
}

void WinPanel::OnBtnTip() {
  m_TipIcon->SetSprite(BackgroundPicture(m_Skin->skinId));
  m_TipView->SetActive(true);
  // The preview goes away after two seconds or at a tap on its background. The id is kept so that
  // another tap on the button can pass the earlier timer along.
  m_PreviewEnd = CustomExtensions::CallWithDelay(*this, m_PreviewEnd, {this, &WinPanel::OnBtnTipBg}, kPreviewSeconds);
}

void WinPanel::ReportSkin(const std::string& event) const {
  Report(event, {{"item_rank", WonRank()}, {"item_id", m_Skin->skinId}});
}

void WinPanel::Closethis() {
  // Timers, the skip button and the ad's callback can all arrive here. Without this check a second
  // arrival during the hiding animation would schedule the next level twice.
  if (IsHiding()) return;
  HideSelfWithAnim();
  Celebration::GoOnToNextLevel();
}

}  // namespace Brindlecote::Game
