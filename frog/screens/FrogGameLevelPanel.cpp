/*
 * Runs the screen shown during a frog level: it displays the level number, the tongue's reach and
 * the hint picture, and passes button presses on as events. Each refresh reads the player's record
 * and the current level afresh, and copes with there being no level. The hint is reached freely,
 * by cheating or through a rewarded ad, and each way ends in the same event.
 */
#include "frog/screens/FrogGameLevelPanel.h"

#include "frog/GameFrogLevelMgr.h"
#include "frog/level/TDFrogLevelTipTable.h"
#include "puzzle/Shorthand.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "res/game/GameConfig.h"
#include "ui/game/UIID.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

constexpr int kLastFreeHintLevel = 3;

int Level() { return Player().GetFrogGameLevelNum(); }

}  // namespace

void FrogGameLevelPanel::Describe(Fields& fields) {
  ControlPanel::Describe(fields);
  FIELDS(m_TxtNum, m_BtnBack, m_BtnShop, m_BtnAtk);
}

void FrogGameLevelPanel::OnUIInit() {
  ControlPanel::OnUIInit();
  Bind(m_BtnReplay, onClickBtnReplay, &FrogGameLevelPanel::OnBtnReplayCB);
  Bind(m_BtnTip, onClickBtnTip, &FrogGameLevelPanel::OnBtnTipCB);
  Bind(m_BtnBack, onClickBtnBack, &FrogGameLevelPanel::OnBtnHomeCB);
  Bind(m_BtnSet, onClickBtnSet, &FrogGameLevelPanel::OnBtnSetCB);
  // Called for press and release, since holding the button is what keeps the tongue stuck to a
  // stone.
  m_BtnAtk->onHold.Add({this, &FrogGameLevelPanel::OnAtkBtnClick});
  BindCheat({&GameplayMgr::S(), &GameplayMgr::CheatWin});
}

void FrogGameLevelPanel::OnPanelOpen(const Args&) {
  RegisterEvent(EventID::OnUpdateGameFrogLevelPanelShow, {this, &FrogGameLevelPanel::OnUpdateGameFrogLevelPanelShow});
  RegisterEvent(EventID::OnLanguageTableSwitchFinish, {this, &FrogGameLevelPanel::OnLanguageTableSwitchFinish});
  RegisterEvent(EngineEventID::OnLanguageTableSwitchFinish, {this, &FrogGameLevelPanel::OnLanguageTableSwitchFinish});
  OnUpdateGameFrogLevelPanelShow();
  ReportSafeArea(kCellUnits);
}

void FrogGameLevelPanel::OnUpdateGameFrogLevelPanelShow() {
  const GameFrogLevelMgr* level = GameFrogLevelMgr::Current();
  OnLanguageTableSwitchFinish();
  // The ad badge shows from level 4 on, until the hint has been unlocked; without a current level
  // it stays hidden.
  m_BtnTip->GetNode().Find("ad")->SetActive(Level() > kLastFreeHintLevel && level && !level->isCurLevelTipAdGot);
  const TDFrogLevelTip* row = TDFrogLevelTipTable::GetData(Level());
  ShowTipPicture(row ? "Sprites/tip/Frog/" + row->tipImg : "");
}

void FrogGameLevelPanel::OnLanguageTableSwitchFinish() {
  ShowLevelNumber(Level());
  const GameFrogLevelMgr* level = GameFrogLevelMgr::Current();
  m_TxtNum->SetText(Format("+{0}", level ? level->curLength() : 1));
}

void FrogGameLevelPanel::OnAtkBtnClick(bool isDown) {
  constexpr float kPressedScale = 0.9f;
  m_BtnAtk->GetNode().SetLocalScale(isDown ? kPressedScale : 1);
  // The flag must be set before the event goes out, because FrogStick reads it from the level
  // while handling the event.
  if (GameFrogLevelMgr* level = GameFrogLevelMgr::Current()) level->SetIsHold(isDown);
  SendEvent(EventID::OnFrogAttack, {isDown});
}

// The level restarts at once, whether or not an interstitial comes.
void FrogGameLevelPanel::OnBtnReplayCB() {
  PlayInterAd("FrogReplay", Level() - 1, {this, [] { Player().ResetAllFailNum(); }});
  SendEvent(EventID::OnFrogGameLevelBtnReplay);
}

void FrogGameLevelPanel::OnBtnTipCB() {
  GameFrogLevelMgr* level = GameFrogLevelMgr::Current();
  if (!level) return;
  const int n = Level();
  // Levels 1 to 3, and a level whose hint is already unlocked, show the hint without an ad.
  if (n <= kLastFreeHintLevel || level->isCurLevelTipAdGot) {
    Report("c_frog_tips_click", {{"item_rank", n}, {"result", 0}});
    return SendEvent(EventID::OnFrogGameBtnTip);
  }
  if (GameConfig::S().isCheating) return UnlockTip();
  Report("c_frog_tips_click", {{"item_rank", n}});
  // The level number is captured at the click, so both reports name the same level. The hint is
  // unlocked only in the callback.
  PlayRewardAd("Tip", {this, [this, n] {
                         UnlockTip();
                         Report("c_frog_tips_get", {{"item_rank", n}, {"result", 1}});
                       }});
}

void FrogGameLevelPanel::UnlockTip() {
  // The level is looked up again, as it may have ended while the ad was playing. With the flag
  // set, another tap in this level takes the free way.
  if (GameFrogLevelMgr* level = GameFrogLevelMgr::Current()) level->isCurLevelTipAdGot = true;
  m_BtnTip->GetNode().Find("ad")->SetActive(false);
  SendEvent(EventID::OnFrogGameBtnTip);
}

void FrogGameLevelPanel::OnBtnHomeCB() { GameplayMgr::S().FrogBackToLobby(); }

void FrogGameLevelPanel::OnBtnSetCB() { UIMgr::S().OpenPanel(UIID::SettingPanel, {/*showBack=*/true}); }

}  // namespace Brindlecote::Game
