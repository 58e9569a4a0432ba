// A hint restarts the level and shows its stored solution one step at a time; each step the player takes is checked
// against the one shown. For developers the same steps can be recorded as the level's solution.
#include "frog/frog/FrogCtl.h"
#include "platform/storage/Files.h"
#include "platform/storage/Folders.h"
#include "puzzle/Shorthand.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "res/language/TDLanguageTable.h"
#include "res/saving/SerializeHelper.h"
#include "ui/dialogs/FloatMessage.h"

namespace Brindlecote::Game {
namespace {

// The arrow's picture points down.
float ArrowDegrees(GameFrogKeyEnum key) {
  using enum GameFrogKeyEnum;
  // Degrees count anticlockwise from the downward picture: 90 points it right and -90 left. The
  // downward keys take the default of 0.
  switch (key) {
    case Up:
    case HoldUp: return 180;
    case Left:
    case HoldLeft: return -90;
    case Right:
    case HoldRight: return 90;
    default: return 0;
  }
}

}  // namespace

void GameFrogLevelMgr::LoadTips() {
  const LevelPrefabs& prefabs = FrogPrefabs();
  for (const FrogGameTip& tip : m_LoadedMapdata->levelTipsData.tips) {
    // This range test relies on the enum keeping the plain and the held directions together, from
    // Up to HoldRight.
    const bool isArrow = tip.inputKey >= GameFrogKeyEnum::Up && tip.inputKey <= GameFrogKeyEnum::HoldRight;
    if (!isArrow && tip.inputKey != GameFrogKeyEnum::Attack) {
      Log::e("类型错误!");
      // The empty entry keeps marker and tip indices equal; GoNextTip uses one index for both
      // lists.
      mTipItemsList.emplace_back();
      continue;
    }
    Node& marker = (isArrow ? prefabs.frogTipPrefab : prefabs.frogAttackTipPrefab)->Instantiate(m_TipsLayer.Get());
    marker.SetPosition(CellCenterWorld(tip.pos));
    if (isArrow) marker.SetLocalRotation(ArrowDegrees(tip.inputKey));
    marker.SetActive(false);
    mTipItemsList.emplace_back(&marker);
  }
}

void GameFrogLevelMgr::OnFrogGameBtnTip() {
  if (m_IsShowTishi || !m_Frog) return;
  // The stored solution starts from the level's opening position. The restart must also come
  // before the flag is set, because ResetTipState clears it.
  ReStartGame();
  m_IsShowTishi = true;
  m_CurTipStepIndex = 0;
  GoNextTip();
}

// m_CurTipStepIndex names the step to show next, so the step on screen is one less: the first call
// shows tip 0 and leaves the index at 1.
void GameFrogLevelMgr::GoNextTip() {
  if (m_HoldTipObj) m_HoldTipObj->Destroy();
  if (m_CurTipStepIndex >= std::ssize(mTipItemsList)) return;
  ShowOnlyTip(m_CurTipStepIndex);
  const GameFrogKeyEnum key = m_LoadedMapdata->levelTipsData.tips[m_CurTipStepIndex].inputKey;
  if (IsHoldKey(key) && m_Frog) {
    m_HoldTipObj = &FrogPrefabs().frogHoldTipPrefab->Instantiate(m_TipsLayer.Get());
    // The hold marker goes to the frog's cell, while the arrow stands on the cell stored in the
    // tip.
    m_HoldTipObj->SetPosition(CellCenterWorld(m_Frog->Cell()));
  }
  ++m_CurTipStepIndex;
}

void GameFrogLevelMgr::ShowOnlyTip(int index) {
  // An index that matches no marker, such as the -1 from PauseTip, hides them all.
  for (int i = 0; i < std::ssize(mTipItemsList); ++i) {
    if (mTipItemsList[i]) mTipItemsList[i]->SetActive(i == index);
  }
}

void GameFrogLevelMgr::PauseTip() {
  m_IsShowTishi = false;
  ShowOnlyTip(-1);
  if (m_HoldTipObj) m_HoldTipObj->Destroy();
}

void GameFrogLevelMgr::ResetTipState() {
  m_CurTipStepIndex = 0;
  PauseTip();
}

// A step after the last stored one matches nothing.
bool GameFrogLevelMgr::IfInputKeySameAsTip(GameFrogKeyEnum key) const {
  const auto& tips = m_LoadedMapdata->levelTipsData.tips;
  // Before the first tip is shown this is -1, which matches nothing.
  const int shown = m_CurTipStepIndex - 1;
  return shown >= 0 && shown < std::ssize(tips) && tips[shown].inputKey == key;
}

void GameFrogLevelMgr::ReportStep(GameFrogKeyEnum key, Vec3Int cell) {
  // Recording comes first and does not depend on whether a hint is running.
  AppendCurLevelEditorTips(key, cell);
  if (!m_IsShowTishi) {
    m_CurTipStepIndex = 0;
    return;
  }
  // Only the key is compared, not the cell. A match shows the next step; a wrong key ends the hint
  // but leaves the level in play.
  if (IfInputKeySameAsTip(key)) return GoNextTip();
  PauseTip();
  FloatMessage::S().ShowMsg(TDLanguageTable::Get("Tips_errorstep"));
}

void GameFrogLevelMgr::ResetCurLevelEditorTips() {
  if (!m_IsEditorTips) return;
  m_CurLevelGameTips.Reset();
  FloatMessage::S().ShowMsg("提示步骤记录已重置");
}

void GameFrogLevelMgr::AppendCurLevelEditorTips(GameFrogKeyEnum key, Vec3Int cell) {
  if (!m_IsEditorTips) return;
  m_CurLevelGameTips.AddStep(key, cell);
  FloatMessage::S().ShowMsg("记录一步");
}

void GameFrogLevelMgr::FinishCurLevelEditorTips() {
  if (!m_IsEditorTips) return;
  // The exchange hands the steps to the loaded record and leaves an empty recording for the next
  // attempt.
  m_LoadedMapdata->levelTipsData = std::exchange(m_CurLevelGameTips, {});
  const std::string folder = Folders::Persistent() + "/Resources/PlinthTileMapsData/Frog/Temp";
  Guarded([&] { Files::MakeFolder(folder); });
  const std::string path = Format("{0}/level_{1}.json", folder, Player().GetFrogGameLevelNum());
  if (SerializeHelper::SerializeJson(path, *m_LoadedMapdata, false)) FloatMessage::S().ShowMsg("记录完成!");
}

}  // namespace Brindlecote::Game
