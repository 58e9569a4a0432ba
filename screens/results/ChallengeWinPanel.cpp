/*
 * Dresses the win screen in the current background, plays the win sound and has Celebration bring
 * the snake to rest. The next button hides the screen in whatever mode it was opened, but only
 * Adventure goes on to another level from here. A level from the editor hall gets a different
 * caption on that button.
 */
#include "screens/results/ChallengeWinPanel.h"

#include "puzzle/Shorthand.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "res/game/GameConfig.h"
#include "res/language/TDLanguageTable.h"
#include "screens/results/Celebration.h"

namespace Brindlecote::Game {

void ChallengeWinPanel::Describe(Fields& fields) {
  SelfClosingPanel::Describe(fields);
  FIELDS(m_Mascot, m_BtnNext, m_BtnShare, m_Bg, m_TextBtn);
}

void ChallengeWinPanel::OnUIInit() {
  SelfClosingPanel::OnUIInit();
  Bind(m_BtnShare, [] { GameplayMgr::S().Share("win"); });
  Bind(m_BtnNext, onClickBtnNext, &ChallengeWinPanel::OnBtnNextCB);
}

void ChallengeWinPanel::OnPanelOpen(const Args&) {
  m_Bg->SetSprite(GameplayMgr::S().curBgSkinSpriteSmall);
  PlaySound("win");
  Celebration::CalmDownLater(*this, *m_Mascot);
  m_TextBtn->SetText(
      TDLanguageTable::Get(PlayMode() == GamePlayMode::EditorChallenge ? "CreativeHall_title" : "End_next"));
}

void ChallengeWinPanel::OnBtnNextCB() {
  HideSelfWithAnim();
  if (PlayMode() != GamePlayMode::Adventure) return;
  Celebration::GoOnToNextLevel();
  // GoOnToNextLevel only schedules the level's entry, so the ad is requested before the level is
  // entered.
  if (!GameConfig::S().isCheating) PlayInterAd("Win", Player().game1LevelPlayedNum - 1);
}

}  // namespace Brindlecote::Game
