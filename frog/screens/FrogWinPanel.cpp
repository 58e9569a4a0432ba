/*
 * Runs the end of a won frog level, from the report of the win through the coin payout to the next
 * level. The payout starts a delay, after which the panel hides and the level manager moves on.
 * The flag set at the payout decides, once the panel is hidden, whether an interstitial plays.
 */
#include "frog/screens/FrogWinPanel.h"

#include "frog/GameFrogLevelMgr.h"
#include "puzzle/Shorthand.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "res/game/GameConfig.h"
#include "ui/game/UIID.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

// The win has moved the record on already; after the last level it is back at 1, and this reads 0.
int WonRank() { return Player().GetFrogGameLevelNum() - 1; }

}  // namespace

void FrogWinPanel::OnPanelOpen(const Args& args) {
  AbstractWinPanel::OnPanelOpen(args);
  Report("c_frog_level_win", {{"item_rank", WonRank()}});
}

void FrogWinPanel::OnCoinsPaid(int coins, Payout payout) {
  m_IsVideoPlayed = m_IsVideoPlayed || payout == Payout::MultipliedForVideo;
  Report(payout == Payout::Plain ? "c_frog_level_coin" : "c_forg_level_coin",
         {{"item_rank", WonRank()}, {"number", coins}});
  AfterGameSeconds(kNextLevelSeconds, {this, &FrogWinPanel::Closethis});
}

void FrogWinPanel::Closethis() {
  // A panel already on its way out must not enter a second level.
  if (IsHiding()) return;
  HideSelfWithAnim();
  UIMgr::S().OpenPanel(UIID::FrogLoadingPanel);
  // With no level manager at hand, only the screens change.
  if (GameFrogLevelMgr* level = GameFrogLevelMgr::Current()) {
    level->EnterNextLevel();
    level->isCurLevelTipAdGot = false;
  }
}

void FrogWinPanel::OnPanelHideComplete() {
  AbstractWinPanel::OnPanelHideComplete();
  if (!GameConfig::S().isCheating && !m_IsVideoPlayed) PlayInterAd("FrogWin", Player().GetFrogGameLevelNum() - 1);
}

}  // namespace Brindlecote::Game
