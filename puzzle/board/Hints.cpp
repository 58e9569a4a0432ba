// A hint restarts the level and plays its stored solution: an arrow, a wait, a move. The same solution can also be
// recorded from the player's moves: always in the editor's test, and in the numbered levels for developers.
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "puzzle/Shorthand.h"
#include "puzzle/board/GameAdventureMgr.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "puzzle/snake/Snake.h"
#include "ui/dialogs/FloatMessage.h"

namespace Brindlecote::Game {
namespace {

float SecondsPerStep() {
  constexpr float kUsual = 0.65f, kSlow = 2.5f;
  const int level = Player().GetGameAdventureLevelNum();
  return level == 28 || level == 29 ? kSlow : kUsual;
}

void TellDeveloper(const std::string& text) {
  if (PlayMode() == GamePlayMode::Adventure) FloatMessage::S().ShowMsg(text);
}

void SaveForDeveloper(const TileMapSaveData& level) {
  const std::string folder = Folders::Persistent() + "/Resources/PlinthTileMapsData/Snake/Temp";
  Guarded([&] { Files::MakeFolder(folder); });
  const std::string path = Format("{0}/level_{1}.json", folder, Player().GetGameAdventureLevelNum());
  if (SerializeHelper::SerializeJson(path, level, false)) TellDeveloper("记录完成!");
}

}  // namespace

void GameAdventureMgr::OnGame1BtnTip() {
  DismissRestartNotice();
  if (m_IsShowTishi) return;
  FreeRound();
  ReStartGame();
  if (m_Snake->bodys().empty()) return;
  m_IsShowTishi = true;
  SendEvent(EventID::OnStartGuideTips, {&m_Snake->Head().GetNode()});
  m_Snake->Head().AddSnakeSpeedEff();
  m_Snake->Tail().AddSnakeSpeedEff2();
  GoNextTip();
}

void GameAdventureMgr::GoNextTip() {
  ShowOnlyTip(m_CurTipStepIndex);
  if (++m_CurTipStepIndex > std::ssize(m_TipItemsList)) m_CurTipStepIndex = 0;
  m_Snake->StartRoutine(StepMove());
}

void GameAdventureMgr::ShowOnlyTip(std::optional<int> index) {
  for (int i = 0; i < std::ssize(m_TipItemsList); ++i) m_TipItemsList[i]->SetActive(i == index);
}

// The wait counts from the last move. A fall or a flight may outlast it, and then the step waits for the round too.
Routine GameAdventureMgr::StepMove() {
  co_await WaitGameSeconds(SecondsPerStep());
  co_await WaitUntil([&] { return m_CurGameRoundState != GameRoundState::Animating || m_Snake->isDie(); });
  if (const GameTip* tip = CurrentTip(); tip && !m_Snake->isDie()) Steer(tip->dir);
}

const GameTip* GameAdventureMgr::CurrentTip() const {
  return m_CurTipStepIndex >= 1 && m_CurTipStepIndex <= std::ssize(tips()) ? &tips()[m_CurTipStepIndex - 1] : nullptr;
}

bool GameAdventureMgr::IfMoveSameAsTip(CommonDirEnum dir) const { return CurrentTip() && CurrentTip()->dir == dir; }

void GameAdventureMgr::CheckMoveAgainstTip(CommonDirEnum dir) {
  if (!m_IsShowTishi) {
    m_IsJustMissTip = false;
    m_CurTipStepIndex = 0;
  } else if (IfMoveSameAsTip(dir)) {
    GoNextTip();
  } else {
    PauseTip();
    m_IsJustMissTip = true;
    ShowToast("Tips_errorstep");
  }
}

void GameAdventureMgr::PauseTip() {
  m_IsShowTishi = false;
  ShowOnlyTip(std::nullopt);
}

void GameAdventureMgr::ResetTipState() {
  PauseTip();
  m_IsJustMissTip = false;
  m_CurTipStepIndex = 0;
}

// After an undo: a hint that the undone move had left resumes at the same step; a running one goes back by one.
void GameAdventureMgr::RewindTip() {
  const bool resumes = std::exchange(m_IsJustMissTip, false);
  const int stepsBack = resumes ? 1 : 2;  // GoNextTip goes one forward again.
  if (m_CurTipStepIndex < stepsBack) return;
  m_CurTipStepIndex -= stepsBack;
  if (resumes) m_IsShowTishi = true;
  GoNextTip();
}

void GameAdventureMgr::AppendCurLevelEditorTips(CommonDirEnum dir, Vec3Int cell) {
  if (!m_IsEditorTips) return;
  m_CurLevelGameTips.AddStep(dir, cell);
  TellDeveloper("记录一步");
}

void GameAdventureMgr::ResetCurLevelEditorTips() {
  if (!m_IsEditorTips) return;
  m_CurLevelGameTips.Reset();
  TellDeveloper("提示步骤记录已重置");
}

void GameAdventureMgr::FinishCurLevelEditorTips() {
  if (!m_IsEditorTips) return;
  m_LoadedMapdata->levelTipsData = std::exchange(m_CurLevelGameTips, {});
  if (PlayMode() == GamePlayMode::Adventure) SaveForDeveloper(*m_LoadedMapdata);
}

}  // namespace Brindlecote::Game
