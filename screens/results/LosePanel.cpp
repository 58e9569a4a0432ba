/*
 * Offers the ways on after a loss and carries out none of them itself: replay and hint leave as
 * the same event with a different flag, and undo is a call to the level manager. Replay hides the
 * screen at once. Hint and undo leave it up until an event or a callback reports back.
 */
#include "screens/results/LosePanel.h"

#include "puzzle/Shorthand.h"
#include "puzzle/board/GameAdventureMgr.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/panel/Markers.h"

namespace Brindlecote::Game {

void LosePanel::Describe(Fields& fields) {
  SelfClosingPanel::Describe(fields);
  FIELDS(m_BtnReplay, m_BtnTips, m_BtnStep, m_Bg);
}

void LosePanel::OnUIInit() {
  SelfClosingPanel::OnUIInit();
  Bind(m_BtnReplay, onClickBtnReplay, &LosePanel::OnBtnReplayCB);
  Bind(m_BtnTips, onClickBtnTips, &LosePanel::OnBtnTipsCB);
  Bind(m_BtnStep, &LosePanel::OnBtnStepCB);
}

void LosePanel::OnPanelOpen(const Args&) {
  // This closes the screen after OnBtnTipsCB, which does not hide it.
  RegisterEvent(EventID::OnGame1BtnTip, {this, &LosePanel::HideSelfWithAnim});
  RegisterEvent(EventID::OnUpdateStepShow, {this, &LosePanel::OnUpdateStepShow});
  OpenDependPanel(UIID::TopBasePanel);

  const GameAdventureMgr* game = GameAdventureMgr::Current();
  // With no level manager the ad mark is hidden as well.
  m_BtnTips->GetNode().Find("ad")->SetActive(game && !game->isCurLevelTipAdGot);
  m_BtnStep->GetNode().SetActive(PlayMode() != GamePlayMode::EditorTest);
  PlaySound("fail");
  m_Bg->SetSprite(GameplayMgr::S().curBgSkinSpriteSmall);
  OnUpdateStepShow();
}

void LosePanel::OnUpdateStepShow() { Markers::ShowUndoAllowance(m_BtnStep->GetNode()); }

void LosePanel::OnBtnReplayCB() {
  HideSelfWithAnim();
  SendEvent(EventID::OnGame1BtnReplay, {false});
}

// The screen stays until the hint starts, which may take a video.
void LosePanel::OnBtnTipsCB() { SendEvent(EventID::OnGame1BtnReplay, {true}); }

void LosePanel::OnBtnStepCB() {
  // The hiding is passed as a callback, so the screen stays until StepBtn calls it.
  if (GameAdventureMgr* game = GameAdventureMgr::Current()) game->StepBtn({this, &LosePanel::HideSelfWithAnim});
}

}  // namespace Brindlecote::Game
