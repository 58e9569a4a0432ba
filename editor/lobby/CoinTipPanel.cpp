/*
 * Offers a rewarded video in place of coins and, once it has been watched, hides itself and calls
 * the action it was opened with.
 */
#include "editor/lobby/CoinTipPanel.h"

#include "puzzle/Shorthand.h"
#include "res/game/GameConfig.h"

namespace Brindlecote::Game {

void CoinTipPanel::OnUIInit() {
  SelfClosingPanel::OnUIInit();
  Bind(m_Btnbtn_next, onClickBtnbtn_next, &CoinTipPanel::OnBtnAdCB);
  Bind(m_BtnClose, onClickBtnClose, &CoinTipPanel::HideSelfWithAnim);
}

void CoinTipPanel::OnPanelOpen(const Args& args) {
  // A missing or differently typed first argument leaves an empty callback, which is tested before
  // it is called.
  m_Cb = ArgAt(args, 0).TryAs<Granted>().value_or(Granted());
  _tag = ArgAt(args, 1).ToString();
}

void CoinTipPanel::OnBtnAdCB() {
  if (IsHiding()) return;
  const Action watched{this, [this] {
                         HideSelfWithAnim();
                         if (m_Cb) m_Cb(kByVideo);
                       }};
  if (GameConfig::S().isCheating) return watched();
  PlayRewardAd(_tag, watched);
}

}  // namespace Brindlecote::Game
