// The level manager of the snake puzzle. It is on the root actor for as long as a board stands, in any play mode: it
// builds the level when it is added, runs it in rounds, and takes it down when it is removed. A round lasts from an
// accepted move until everything has settled. Each group below has a source file of its own.
#pragma once

#include "puzzle/board/Board.h"
#include "puzzle/board/StepSaveData.h"
#include "puzzle/flow/GamePlayModule.h"

namespace Brindlecote::Game {

class Snake;

// Only Free accepts input, and Die never ends by itself.
NAMED_ENUM(GameRoundState, Free, Animating, Die);

class GameAdventureMgr : public GamePlayModule {
 public:
  // From a death to the lose screen: the usual wait, and the short one after a blast or a crash in flight.
  static constexpr float kMourningSeconds = 1.2f, kShockSeconds = 0.35f;

  static constexpr int kLastFreeHintLevel = 3;

  // Null while no snake board stands.
  static GameAdventureMgr* Current();

  // What the player has earned in this level, until another is entered.
  bool isCurLevelTipAdGot = false;
  bool isCurLevelStepAdGot = false;
  bool isCurChallengeStepAdGot = false;

  // --- Building.cpp ---

  void OnComAwake() override;
  void OnComDestroy() override;

  Board& board() const { return *m_Board; }
  Snake* snake() const { return m_Snake; }  // Null from a win until the next level is entered.
  const TileMapSaveData& loadedMapdata() const { return *m_LoadedMapdata; }
  const TemplatePtr& headPrefab() const { return m_HeadPrefab; }
  const SpriteAtlas& skinAtlas() const { return *m_SkinAtlas; }

  void EnterNextLevel();  // Whichever the player record names now.
  void ReStartGame();
  void UpdateSpecifySkinShow();

  // Runs the step after that much real time, unless the board has been rebuilt by then: restarted, left, or undone.
  void Later(float seconds, std::function<void()> step);

  // --- Rounds.cpp ---

  void OnComUpdate(float seconds) override;

  GameRoundState curGameRoundState() const { return m_CurGameRoundState; }
  void SetCurGameRoundAnimState(GameRoundState state);

  // One part of the world reports that it has settled.
  void TryStartNextRound();

  // --- Endings.cpp ---

  void Win();  // Whichever of the next three the play mode calls for.
  void LevelWin();
  void ChallangeWin();
  void TestWin();

  // A death fails the level once, however many causes it has.
  void LevelFail();
  void FailAfter(float seconds);

  void ExitAdventureGame();
  void BackToLobby();
  void BackToEditorLobby();
  void BackToDesign();

  // --- Gravity.cpp ---

  void UpdateDrop();

  // --- PepperFlight.cpp ---

  void UpdateSnakeFly(bool isDead);

  // --- Hints.cpp ---

  bool isShowTishi() const { return m_IsShowTishi; }  // A hint is playing.
  void CheckMoveAgainstTip(CommonDirEnum dir);

  // These do nothing unless the player's moves are being recorded as the level's solution.
  void AppendCurLevelEditorTips(CommonDirEnum dir, Vec3Int cell);
  void FinishCurLevelEditorTips();

  // --- Notices.cpp ---

  void DismissRestartNotice();

  // --- Undo.cpp ---

  struct UndoAllowance {
    int count = 0;
    bool isUnlimited = false;
  };

  void RecordStep();
  bool BackStep();  // Free of charge. False when there is no move to undo.
  void CleanStepRecord() { m_StepSaveData.Clean(); }

  // The undo button: spends the allowance, or offers a video for more. `beforeUndo` runs unless the video is offered.
  void StepBtn(const Action& beforeUndo = {});
  UndoAllowance GetUndoAllowance() const;

  int GetChallengeStepNum() const { return m_StepNumChallenge; }
  void CostStepNum() { --m_StepNumChallenge; }
  void ResetChallengeStepNum() { m_StepNumChallenge = kChallengeUndos; }
  void SetChalllengeStepAd() { isCurChallengeStepAdGot = true; }
  void SetLevelStepAd() { isCurLevelStepAdGot = true; }

 private:
  static constexpr int kChallengeUndos = 3;
  static constexpr int kFirstNoticeRestarts = 2;

  // Building.cpp
  void LoadMapObjRoot();
  void LoadSnakeSkinRes();
  void LoadLevelGameData();
  void LoadMapData();
  void LoadMapObjects();
  void LoadTips();
  void LoadSnake();
  void LoadTileMap();
  void AddObject(const TileMapObjectData& data, MapObjectArgs args);
  void LayWalls(std::span<const Vec3Int> cells);
  void ShowBackground();
  void OnUpdateSkinBgSprite();
  void FitBoard(int columns);
  void OnSafeAreaJudge(int key, const Args& args);
  void ShowLevel();
  void ShowFirstLevel();
  void ShowNextLevel();
  void ForgetPendingSteps();
  void CleanReplayScene();
  void CleanLevelScene();
  void CleanAllScene();

  // Rounds.cpp
  void RegisterEvts() override;
  void FreeRound() { SetCurGameRoundAnimState(GameRoundState::Free); }
  void Steer(CommonDirEnum dir);
  void OnGame1VBtnClick(int key, const Args& args);
  void OnGame1BtnReplay(int key, const Args& args);
  void OnSelectLevel();
  void Replay(bool intoHint);
  void AddFailTimes();
  void OfferReplayInterstitial();

  // Endings.cpp
  void Leave(Action then);

  // Gravity.cpp
  void UpdateStoneDrop();
  void UpdateBombDrop();
  void DropBlocks(TileMapObjectType kind, const char* landingSound);
  int CheckDropStone(Vec3Int cell) const;
  void UpdateSnakeDrop(bool isDead);
  bool IsSnakeHeld() const;
  bool CarrySnake(CommonDirEnum dir, bool isDead, bool bleeds);
  void TouchDown();
  void EndSnakeMotion();
  void DieFalling();

  // PepperFlight.cpp
  bool CanFly(CommonDirEnum dir) const;
  void PushBlocksAhead(CommonDirEnum dir);
  void EndFlight(bool isDead);

  // Hints.cpp
  const std::vector<GameTip>& tips() const { return m_LoadedMapdata->levelTipsData.tips; }
  const GameTip* CurrentTip() const;
  void OnGame1BtnTip();
  void GoNextTip();
  void ShowOnlyTip(std::optional<int> index);
  Routine StepMove();
  bool IfMoveSameAsTip(CommonDirEnum dir) const;
  void PauseTip();
  void ResetTipState();
  void RewindTip();
  void ResetCurLevelEditorTips();

  // Notices.cpp
  void UpdateNoticeObjShow();
  void AddCurLevelResetTimes();
  bool IsReachCurLevelNoticeCount();

  // Undo.cpp
  void Restore(const StepData& step);
  void GrantUnlimitedUndos();

  Ref<Node> m_GameRoot;
  Ref<Board> m_Board;
  Snake* m_Snake = nullptr;
  LevelPtr m_LoadedMapdata;
  TemplatePtr m_HeadPrefab;
  SpriteAtlasPtr m_SkinAtlas;
  Object m_PendingSteps;  // Owns what Later has put off.

  GameRoundState m_CurGameRoundState = GameRoundState::Free;
  int m_ReadyNum = 0;
  int m_SnakeFalledNum = 0;  // Cells of the present fall or flight.
  bool m_HasFailed = false;

  std::vector<Ref<Node>> m_TipItemsList;  // An arrow for each step of the solution.
  int m_CurTipStepIndex = 0;              // The step to make next, counted from 1.
  bool m_IsShowTishi = false;
  bool m_IsJustMissTip = false;  // The last move left the solution, so undoing it resumes the hint.
  bool m_IsEditorTips = false;
  GameTipData m_CurLevelGameTips;

  int m_CurLevelResetTimes = 0;
  int m_ShowNoticeMaxTimes = kFirstNoticeRestarts;

  StepSaveData m_StepSaveData;
  int m_StepNumChallenge = kChallengeUndos;
};

}  // namespace Brindlecote::Game
