/*
 * Fits the shared level grid to the snake's adventure: items read their state from the player's
 * record and pass taps to LevelChoice. The panel switches between landscape and grid, with one of
 * the two active after each switch.
 */
#include "screens/levels/LevelPanel.h"

#include "puzzle/Shorthand.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "res/game/GameConfig.h"
#include "screens/levels/LevelChoice.h"

namespace Brindlecote::Game {
namespace {

constexpr int kDeveloperCoins = 10000;

}  // namespace

int LevelItem::CurrentLevel() const { return Player().GetGameAdventureLevelNum(); }
int LevelItem::UnlockedLevel() const { return Player().GetGameAdventureUnLockNum(); }
void LevelItem::Choose(int level) { LevelChoice::Enter(level); }
// The item names itself as the asker, tying the video's reward to its own life.
void LevelItem::Unlock(int level) { LevelChoice::UnlockAndEnter(level, *this); }

void LevelPanel::Describe(Fields& fields) {
  AbstractLevelPanel::Describe(fields);
  FIELDS(m_Landscape, m_Grid, m_BtnGrid, m_BtnLandscape, m_btnAddCoin);
}

void LevelPanel::OnUIInit() {
  AbstractLevelPanel::OnUIInit();
  Bind(m_BtnGrid, [this] { ShowGrid(true); });
  Bind(m_BtnLandscape, [this] { ShowGrid(false); });
  Bind(m_btnAddCoin, &LevelPanel::OnBtnAddCoin);
  // The coin button is bound in any case but visible only while cheating is on.
  m_btnAddCoin->GetNode().SetActive(GameConfig::S().isCheating);
}

void LevelPanel::OnPanelOpen(const Args&) { Report("c_select_click"); }

void LevelPanel::ShowGrid(bool show) {
  m_Landscape->SetActive(!show);
  m_Grid->SetActive(show);
  // Runs each time the grid is shown, so it turns to the page of the level that is current by
  // then.
  if (show) InitShow(Player().GetGameAdventureMaxLevelNum(), Player().GetGameAdventureLevelNum());
}

void LevelPanel::OnBtnAddCoin() { Player().AddCoinNum(kDeveloperCoins, true); }

}  // namespace Brindlecote::Game
