// When the control panel shows its two notices: the speech bubble over a new kind of object, and the offer of a hint to
// a player who keeps restarting.
#include "puzzle/Shorthand.h"
#include "puzzle/board/GameAdventureMgr.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/panel/GameAdventurePanel.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "res/language/I18Mgr.h"
#include "res/language/TDLanguageTable.h"

namespace Brindlecote::Game {
namespace {

// One kind of object to explain, and the single level at which its bubble appears.
struct Lesson {
  TileMapObjectType kind;
  const char* textKey;
  int level, levelWithEarlyHazards;
};

constexpr Lesson kLessons[] = {{TileMapObjectType::Exit, "Tips_exit", 1, 1},
                               {TileMapObjectType::Apple, "Tips_apple", 2, 2},
                               {TileMapObjectType::Stone, "Tips_stone", 12, 10},
                               {TileMapObjectType::Trap, "Tips_trap", 23, 5},
                               {TileMapObjectType::Gear, "Tips_gear", 28, 15}};

// The language decides which level column counts: the trap is explained at level 5 in Indonesian,
// Portuguese or Vietnamese, and at level 23 in any other language.
int LevelOf(const Lesson& lesson) {
  using enum SystemLanguage;
  const SystemLanguage language = I18Mgr::S().language();
  const bool hasEarlyHazards = language == Indonesian || language == Portuguese || language == Vietnamese;
  return hasEarlyHazards ? lesson.levelWithEarlyHazards : lesson.level;
}

}  // namespace

// Sends one event at most: the first lesson in table order that fits the level and has its object
// on the board wins, and its bubble points at the first such object. With no match, the event goes
// out without arguments.
void GameAdventureMgr::UpdateNoticeObjShow() {
  if (PlayMode() != GamePlayMode::Adventure) return;
  for (const Lesson& lesson : kLessons) {
    const std::vector<MapObject*> objects = board().ObjectsOf(lesson.kind);
    if (LevelOf(lesson) != Player().GetGameAdventureLevelNum() || objects.empty()) continue;
    const Vec3 position = board().CenterOf(objects.front()->Cell());
    return SendEvent(EventID::OnNoticeObjShow, {TDLanguageTable::Get(lesson.textKey), position, 1});
  }
  SendEvent(EventID::OnNoticeObjShow);
}

void GameAdventureMgr::AddCurLevelResetTimes() {
  // The increment sits inside the log call, so removing that line would also stop the counting.
  Log::i("已重置{0}次", ++m_CurLevelResetTimes);
  if (IsReachCurLevelNoticeCount()) SendEvent(EventID::OnNoticeTipShow, {true});
}

// Each showing takes one restart more than the one before.
bool GameAdventureMgr::IsReachCurLevelNoticeCount() {
  // A restart while the notice is up starts the count again but leaves the threshold alone, so
  // only a fresh showing raises it.
  if (const GameAdventurePanel* panel = GameAdventurePanel::Current(); panel && panel->IsRestartNoticeShowing()) {
    m_CurLevelResetTimes = 0;
    return true;
  }
  // With the threshold at its initial 2, the first restart gives 1 and returns false; the second
  // gives 2, shows the notice and raises the threshold to 3.
  if (m_CurLevelResetTimes < m_ShowNoticeMaxTimes) return false;
  Log::i("重置Notice最大次数为{0}次", ++m_ShowNoticeMaxTimes);
  return true;
}

// Only the count starts again; the raised threshold stays, so the next notice takes longer to
// come.
void GameAdventureMgr::DismissRestartNotice() {
  m_CurLevelResetTimes = 0;
  SendEvent(EventID::OnNoticeTipShow, {false});
}

}  // namespace Brindlecote::Game
