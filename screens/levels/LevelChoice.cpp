/*
 * Turns a tap on a level into changes of the player's record, followed by events. The level number
 * is stored before Announce sends anything, so listeners that read the record find the new level
 * there.
 */
#include "screens/levels/LevelChoice.h"

#include "puzzle/Shorthand.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "res/game/GameConfig.h"
#include "res/language/TDLanguageTable.h"
#include "ui/dialogs/FloatMessage.h"

namespace Brindlecote::Game::LevelChoice {
namespace {

void Announce() {
  // The first event lets level buttons redraw; the second is what the lobby answers by starting
  // the game.
  SendEvent(EventID::OnUpdateLevelItemShow);
  SendEvent(EventID::OnSelectLevel);
  Player().SetLastLevelCompleteTime(GameplayMgr::S().totalPlayTime());
}

void Unlock(int level) {
  // The count grows by one whatever the level is, so this suits only the level right after the
  // last unlocked one: with 7 unlocked, level 8.
  Player().AddGameAdventureUnLockNum(1);
  Player().SetGameAdventureLevelNum(level);
}

}  // namespace

void Enter(int level) {
  Player().SetGameAdventureLevelNum(level);
  ReportLevel("c_select_level");
  Announce();
}

void UnlockAndEnter(int level, const Object& asker) {
  // Cheating skips the video and the reports.
  if (GameConfig::S().isCheating) {
    Unlock(level);
    return Announce();
  }
  Report("c_unlocklevel_click", {{"item_rank", level}});
  // The level is captured by value, since the reward may come after this call has returned.
  PlayRewardAd("Level", {&asker, [level] {
                           Unlock(level);
                           ReportLevel("c_select_level");
                           ReportLevel("c_unlocklevel_sucess");
                           Announce();
                         }});
}

void Refuse(int unlockedLevel) {
  FloatMessage::S().ShowMsg(TDLanguageTable::GetFormat("Shop_skinlock", unlockedLevel));
}

}  // namespace Brindlecote::Game::LevelChoice
