// Taking a move back, and what that costs.
#include "core/log/Log.h"
#include "puzzle/Shorthand.h"
#include "puzzle/board/GameAdventureMgr.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "puzzle/snake/Snake.h"

namespace Brindlecote::Game {

// Stores a full copy of the board, not a difference, so one step is enough to rebuild everything.
// Call it before the move changes anything.
void GameAdventureMgr::RecordStep() {
  RecordMapObjectData objects;
  for (const MapObject* object : board().AllObjects()) objects.SetObjData(*object);
  objects.SetTileMapData(board().Walls());
  m_StepSaveData.AddStep({std::move(objects), m_Snake->Record()});
}

bool GameAdventureMgr::BackStep() {
  const std::optional<StepData> step = m_StepSaveData.BackStep();
  // Freeing the round also lifts the Die state, so a fatal move can be taken back. It happens even
  // when the history is empty.
  FreeRound();
  if (!step) {
    Log::i("退回到起点了");
    ShowToast("Recall_tip");
    return false;
  }
  // The snake must be back in place before RewindTip, which may start the routine that makes the
  // hint's next move.
  Restore(*step);
  Log::i("回退了一步");
  ReportLevel("c_game_recall");
  RewindTip();
  m_Snake->CheckFrag(/*isStepBack=*/true);
  SendEvent(EventID::OnReplayBtnAnim, {false});
  return true;
}

// Every snapshot was taken with the board at rest, so nothing has to fall.
void GameAdventureMgr::Restore(const StepData& step) {
  // Comes first, since a delayed fall or flight step still waiting from the undone move would
  // otherwise act on the restored snake.
  ForgetPendingSteps();
  board().RemoveAllObjects();
  for (const RecordTileMapObjectData& object : step.objsData.tileMapObjectDatas) AddObject(object, object.args);
  board().SortStoneOrder();
  LayWalls(step.objsData.tileMapDates);
  m_Snake->Paste(step.snakeBodys);
}

// Adventure takes its count from the player record, the other modes from this object.
GameAdventureMgr::UndoAllowance GameAdventureMgr::GetUndoAllowance() const {
  if (PlayMode() == GamePlayMode::Adventure) return {Player().GetAdventureStepNum(), isCurLevelStepAdGot};
  return {m_StepNumChallenge, isCurChallengeStepAdGot};
}

void GameAdventureMgr::StepBtn(const Action& beforeUndo) {
  if (PlayMode() == GamePlayMode::EditorTest) return;
  const bool isChallenge = PlayMode() == GamePlayMode::EditorChallenge;
  const auto [count, isUnlimited] = GetUndoAllowance();
  // With a count of 1, one undo brings it to 0, and the next press offers the video instead of
  // undoing.
  if (!isUnlimited && count < 1) {
    return PlayRewardAd(isChallenge ? "StepChallenge" : "Step", {this, &GameAdventureMgr::GrantUnlimitedUndos});
  }
  beforeUndo();
  // The charge comes after the undo, so a press with no move left to take back costs nothing.
  if (!BackStep() || isUnlimited) return;
  isChallenge ? CostStepNum() : Player().CostStepNum();
  SendEvent(EventID::OnUpdateStepShow);
}

// For the rest of this level. The player presses the button again to use the first.
void GameAdventureMgr::GrantUnlimitedUndos() {
  // The flag set here is what makes undos free: while it holds, StepBtn skips both the video and
  // the charge, whatever the count.
  if (PlayMode() == GamePlayMode::EditorChallenge) {
    ResetChallengeStepNum();
    SetChalllengeStepAd();
  } else {
    Player().ResetNewLevelStepNum();
    SetLevelStepAd();
  }
  SendEvent(EventID::OnUpdateStepShow);
  ReportLevel("c_game_recall_ad");
}

}  // namespace Brindlecote::Game
