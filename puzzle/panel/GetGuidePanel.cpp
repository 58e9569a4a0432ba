/*
 * Trades a reward video for the current level's hint: the ad button starts the video with
 * GrantHint as its callback, which marks the hint as obtained, announces it and closes the panel.
 */
#include "puzzle/panel/GetGuidePanel.h"

#include "puzzle/Shorthand.h"
#include "puzzle/board/GameAdventureMgr.h"
#include "puzzle/flow/GameplayMgr.h"

namespace Brindlecote::Game {

void GetGuidePanel::Describe(Fields& fields) {
  SelfClosingPanel::Describe(fields);
  FIELDS(m_btnGetAd, m_btnClose);
}

void GetGuidePanel::OnUIInit() {
  SelfClosingPanel::OnUIInit();
  Bind(m_btnGetAd, &GetGuidePanel::OnBtnGetAd);
  Bind(m_btnClose, &GetGuidePanel::OnBtnClose);
}

void GetGuidePanel::OnBtnGetAd() { PlayRewardAd("GuideTip", {this, &GetGuidePanel::GrantHint}); }

void GetGuidePanel::GrantHint() {
  // Set before the events, because the refresh they trigger reads it to drop the ad badge.
  if (GameAdventureMgr* game = GameAdventureMgr::Current()) game->isCurLevelTipAdGot = true;
  SendEvent(EventID::OnGame1BtnTip);
  SendEvent(EventID::OnUpdateGame1PanelShow);
  HideSelfWithAnim();
  if (PlayMode() == GamePlayMode::Adventure) ReportLevel("c_tips_get", {{"result", 1}});
}

}  // namespace Brindlecote::Game
