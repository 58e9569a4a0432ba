// The play mode of the frog: on the root actor from the start of the frog mode to the return to the lobby. It owns the
// pond (tiles, decorations, stones, lily pads, flies, hint markers and the frog), answers what stands on a cell, counts
// the flies eaten, holds the tongue's reach, and restarts, replaces and hints the level. There is no way to lose: a
// level ends by a win, a restart or leaving. Building.cpp builds and cleans, Hints.cpp shows and records solutions.
#pragma once

#include <map>
#include <memory>

#include "frog/level/FrogMapSaveData.h"
#include "platform/render/TileMap.h"
#include "puzzle/flow/GamePlayModule.h"
#include "puzzle/flow/LevelPrefabs.h"

namespace Brindlecote::Game {

class FrogCtl;
class FrogMapObject;

// One answer of a cell query. A stone, a leaf or a fly keeps its own for its lifetime, and the rules move its entry
// with it; Ground and None answers have no object.
struct FrogMapObjectDataWithTether {
  Ref<FrogMapObject> contextTether;
  FrogMapObjectDataEntity data;

  FrogMapObjectType Kind() const { return data.frogMapObjectType; }
};
using FrogTether = std::shared_ptr<FrogMapObjectDataWithTether>;
using FrogAnswers = std::vector<FrogTether>;

// The templates of the pond, which the game flow loads at start-up.
const LevelPrefabs& FrogPrefabs();

class GameFrogLevelMgr : public GamePlayModule {
 public:
  static constexpr int kStandardWidth = 12, kStandardHeight = 6;
  static constexpr float kCellSize = 0.78f;  // World units, as the frog's tongue measures them too.

  // Null while the frog mode is not on.
  static GameFrogLevelMgr* Current();

  // The next build of that level reads this record in place of its file: for the tools that try out a level.
  static void PlayInPlaceOf(int level, FrogLevelPtr record);

  // The hint of this level was paid for with a video. The win screen clears it for the next level.
  bool isCurLevelTipAdGot = false;

  // --- Building.cpp ---

  void OnComAwake() override;
  void OnComDestroy() override;

  // Stones, then flies, then leaves on that cell, then its ground; a single None answer for open water. The frog is
  // never among them.
  FrogAnswers CheckObjByCellPos(Vec3Int cell) const;

  bool IsWin() const { return m_curLevelKillNum >= m_CurLevelNeedKillNum; }
  void AddCurLevelKillNum(int n) { m_curLevelKillNum += n; }
  void AddCurLength(int n) { m_CurLength += n; }
  void SetCurLength(int n) { m_CurLength = tempLength = n; }

  void ReStartGame();
  void CleanLevelScene();
  void EnterNextLevel();  // Whichever the player record names now.
  void CheatWin();

  // An eaten fly has reached the frog.
  void RemoveMonster(FrogMapObject& monster);

  Node& TipsLayer() const { return *m_TipsLayer; }
  Node& objectLayer() const { return *m_ObjectLayer; }
  Node& newMap() const { return *m_NewMap; }
  const TileMap& grid() const { return *m_Tm; }
  Vec3 CellCenterWorld(Vec3Int cell) const { return m_Tm->GetCellCenterWorld(cell); }
  const FrogMapSaveData& loadedMapdata() const { return *m_LoadedMapdata; }
  const std::map<FrogMapObjectType, std::vector<FrogTether>>& mapObjsDict() const { return m_MapObjsDict; }
  FrogCtl* frog() const { return m_Frog.Get(); }

  int curLength() const { return m_CurLength; }
  int curLevelNeedKillNum() const { return m_CurLevelNeedKillNum; }
  int curLevelKillNum() const { return m_curLevelKillNum; }
  bool isHold() const { return m_IsHold; }
  void SetIsHold(bool held) { m_IsHold = held; }

  // How many cells the tongue is out at this moment.
  int tempLength = 1;

  // --- Hints.cpp ---

  void OnFrogGameBtnTip();
  void GoNextTip();
  void PauseTip();
  void ResetTipState();
  bool IfInputKeySameAsTip(GameFrogKeyEnum key) const;

  // What the frog's states call for each action that counts as a step of a solution.
  void ReportStep(GameFrogKeyEnum key, Vec3Int cell);

  bool isShowTishi() const { return m_IsShowTishi; }
  int curTipStepIndex() const { return m_CurTipStepIndex; }
  const std::vector<Ref<Node>>& tipItems() const { return mTipItemsList; }

  // These do nothing unless the player's steps are being recorded as the level's solution.
  void ResetCurLevelEditorTips();
  void AppendCurLevelEditorTips(GameFrogKeyEnum key, Vec3Int cell);
  void FinishCurLevelEditorTips();

 private:
  // Building.cpp
  void RegisterEvts() override;
  void LoadMapRoot();
  bool LoadLevel();
  void LoadTiles();
  void LoadMapObjects();
  void LoadFrog();
  void FitMap(int standardWidth);
  void OnSafeAreaJudge(int key, const Args& args);
  void CleanPlayScene();
  void FailToLoad();

  // Hints.cpp
  void LoadTips();
  void ShowOnlyTip(int index);

  Ref<Node> m_GameRoot, m_NewMap, m_ObjectLayer, m_TipsLayer;
  Ref<TileMap> m_Tm;
  std::shared_ptr<FrogMapSaveData> m_LoadedMapdata = std::make_shared<FrogMapSaveData>();
  std::map<FrogMapObjectType, std::vector<FrogTether>> m_MapObjsDict;
  std::vector<Ref<Node>> m_ObjsList;  // Shadows, foam and grass.
  std::vector<Ref<Node>> mTipItemsList;
  Ref<Node> m_HoldTipObj;
  Ref<FrogCtl> m_Frog;

  // The controls' safe area, in whole cells, once they have told it. A next level fits into it too, so that it does not
  // reach under the controls.
  int m_FitWidth = kStandardWidth;

  int m_CurLength = 1;
  bool m_IsHold = false;
  int m_CurLevelNeedKillNum = 1;
  int m_curLevelKillNum = 1;

  bool m_IsShowTishi = false;
  FrogGameTipData m_CurLevelGameTips;
  bool m_IsEditorTips = false;
  int m_CurTipStepIndex = 0;
};

}  // namespace Brindlecote::Game
