// Winning, losing, and leaving the board.
#include "core/log/Log.h"
#include "editor/service/LevelEditorHTTPMgr.h"
#include "puzzle/GameMgr.h"
#include "puzzle/Shorthand.h"
#include "puzzle/board/GameAdventureMgr.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "puzzle/snake/Snake.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

using enum GamePlayMode;

// Both count from the win itself, so the ad is asked for 1.5 seconds before the panel opens.
constexpr float kWinAdSeconds = 1, kWinPanelSeconds = 2.5f;

Action Opening(UIID panel) {
  // Without an owner the action still runs after the level manager is gone, which Leave relies on.
  return {kNoOwner, [panel] { UIMgr::S().OpenPanel(panel); }};
}

void ReportLevelTime() {
  const double now = GameplayMgr::S().totalPlayTime();
  // The play time since the last completed level, with the fraction dropped: from 100.0 to 142.9
  // gives 42.
  const int seconds = static_cast<int>(now - Player().lastLevelCompleteTime);
  Log::i("关卡：{0}用时{1}", Player().GetGameAdventureLevelNum(), seconds);
  Player().SetLastLevelCompleteTime(now);
  ReportLevel("c_level_time", {{"item_time", seconds}});
}

void PlayWinInterstitial() {
  PlatformLog::Info(Format("PlayerInfoMgr.data.game1LevelPlayedNum = {0}", Player().game1LevelPlayedNum));
  PlayInterAd("Win", Player().game1LevelPlayedNum + 1);
}

// It goes on whatever becomes of the level manager.
void CelebrateFirstWin() {
  SendEvent(EventID::OnPlayWinEff);
  CallLater(kWinAdSeconds, &PlayWinInterstitial);
  CallLater(kWinPanelSeconds, Opening(UIID::WinPanel));
}

void ReportChallenge(bool isWon) {
  LevelEditorHTTPMgr::S().UpChallangeLevelInfo(GameplayMgr::S().editorChallangeLevelId, isWon ? 1 : 0);
}

}  // namespace

void GameAdventureMgr::Win() {
  switch (PlayMode()) {
    case Adventure: return LevelWin();
    case EditorChallenge: return ChallangeWin();
    case EditorTest: return TestWin();
  }
}

void GameAdventureMgr::LevelWin() {
  ReportLevel("c_level_win");
  ReportLevelTime();
  const int level = Player().GetGameAdventureLevelNum();
  // Compares the number from before the advance. With 8 unlocked, a win on level 7 is a repeat and
  // a win on level 8 is a first one.
  const bool wasSolvedBefore = level < Player().GetGameAdventureUnLockNum();
  Player().AddGameAdventureLevelNum(1);
  if (wasSolvedBefore) {
    Report("c_level_repeatPlay", {{"item_rank", level}});
    UIMgr::S().OpenPanel(UIID::ChallengeWinPanel);
  } else {
    CelebrateFirstWin();
  }
  // The board is cleared at once, even though the panel of a first win is still to come. The
  // manager stays for EnterNextLevel.
  CleanLevelScene();
}

void GameAdventureMgr::ChallangeWin() {
  ReportChallenge(true);
  UIMgr::S().OpenPanel(UIID::WinPanel);
}

void GameAdventureMgr::TestWin() {
  Report("c_creative_diy_pass");
  // Handed over while this manager still holds the record, since ExitAdventureGame below removes
  // the manager.
  GameplayMgr::S().testSaveData = m_LoadedMapdata;
  UIMgr::S().OpenPanel(UIID::EditorTestSuccessPanel);
  ExitAdventureGame();
}

void GameAdventureMgr::FailAfter(float seconds) {
  // Goes through Later, so a restart or a cleaned board before the time is up cancels the failure,
  // and m_Snake is still the snake it was meant for.
  Later(seconds, [this] {
    m_Snake->UpdateSnakeFaceState();
    LevelFail();
  });
}

void GameAdventureMgr::LevelFail() {
  // The first failure counts and further ones end here, until ForgetPendingSteps clears the flag
  // for the next try.
  if (std::exchange(m_HasFailed, true)) return;
  ResetCurLevelEditorTips();
  switch (PlayMode()) {
    case Adventure: ReportLevel("c_level_fail"); break;
    case EditorChallenge: ReportChallenge(false); break;
    // A test replays straight away and returns, so it never reaches the lose panel below.
    case EditorTest: return Replay(false);
  }
  UIMgr::S().OpenPanel(UIID::LosePanel);
}

void GameAdventureMgr::ExitAdventureGame() { GameMgr::S().RemoveCom<GameAdventureMgr>(); }

void GameAdventureMgr::Leave(Action then) {
  // This removes the manager itself, so the action that follows must not depend on it. Those
  // passed below belong to GameplayMgr or to nobody.
  ExitAdventureGame();
  GameplayMgr::S().LoadBehind(UIID::LoadingPanel, std::move(then));
}

void GameAdventureMgr::BackToLobby() { Leave({&GameplayMgr::S(), &GameplayMgr::StartAdventureModeGame}); }
void GameAdventureMgr::BackToEditorLobby() { Leave(Opening(UIID::EditorLobbyPanel)); }
void GameAdventureMgr::BackToDesign() { Leave(Opening(UIID::EditorDesignPanel)); }

}  // namespace Brindlecote::Game
