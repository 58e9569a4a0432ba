/*
 * Turns a tap on a frog level button into a running level. The item reads the current and unlocked
 * numbers from the player record, writes the chosen level back there, tells the other screens by
 * events and then starts the frog mode. Locked levels take a detour through a rewarded video,
 * whose callback does the same work.
 */
#include "frog/screens/FrogLevelPanel.h"

#include "puzzle/Shorthand.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "res/game/GameConfig.h"
#include "ui/game/UIID.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

ValueMap Rank(int level) { return {{"item_rank", level}}; }

}  // namespace

int FrogLevelItem::CurrentLevel() const { return Player().GetFrogGameLevelNum(); }
int FrogLevelItem::UnlockedLevel() const { return Player().GetFrogGameUnLockNum(); }

void FrogLevelItem::Choose(int level) {
  // The start call takes no level, so the choice must be in the record before it.
  Player().SetFrogGameLevelNum(level);
  Report("c_frog_select_level", Rank(Player().GetFrogGameLevelNum()));
  SendEvent(EventID::OnUpdateLevelItemShow);
  GameplayMgr::S().StartFrogLevelModeGame();
}

void FrogLevelItem::Unlock(int level) {
  if (GameConfig::S().isCheating) {
    // The record grows by one and is not set to the level, which fits only the next locked level.
    // Cheating skips both the video and the reports.
    Player().AddFrogGameUnLockNum(1);
    Player().SetFrogGameLevelNum(level);
    SendEvent(EventID::OnUpdateLevelItemShow);
    SendEvent(EventID::OnSelectLevel);
    return GameplayMgr::S().StartFrogLevelModeGame();
  }
  Report("c_frog_unlocklevel_click", Rank(level));
  // The callback runs after the video, so it carries its own copy of the level.
  PlayRewardAd("Level", {this, [this, level] { Unlocked(level); }});
}

// Paid for: the level is played at once.
void FrogLevelItem::Unlocked(int level) {
  Player().AddFrogGameUnLockNum(1);
  Player().SetFrogGameLevelNum(level);
  Report("c_frog_select_level", Rank(Player().GetFrogGameLevelNum()));
  Report("c_frog_unlocklevel_sucess", Rank(level));
  SendEvent(EventID::OnUpdateLevelItemShow);
  SendEvent(EventID::OnSelectLevel);
  GameplayMgr::S().StartFrogLevelModeGame();
}

void FrogLevelPanel::OnPanelOpen(const Args&) {
  Report("c_frog_select_click");
  InitShow(Player().GetFrogGameMaxLevelNum(), Player().GetFrogGameLevelNum());
}

void FrogLevelPanel::OnBtnBackCB() {
  HideSelfWithAnim();
  UIMgr::S().OpenPanel(UIID::LobbyPanel);
}

}  // namespace Brindlecote::Game
