// The game flow, on the root actor from the end of the start-up to the end of the run. It loads the player record and
// what every level needs, starts the play modes, and keeps what the modes and the screens share. Each group below has a
// source file of its own.
#pragma once

#include <map>

#include "platform/render/Sprite.h"
#include "platform/scene/NodePool.h"
#include "puzzle/flow/GamePlayModule.h"
#include "puzzle/flow/LevelPrefabs.h"
#include "puzzle/level/MapFit.h"
#include "res/loading/ResLoader.h"
#include "ui/game/UIID.h"

namespace Brindlecote::Game {

// What the snake plays: the numbered levels, another player's level, or the design in the editor. The frog mode has no
// value, and leaves this one as it was.
NAMED_ENUM(GamePlayMode, Adventure, EditorChallenge, EditorTest);

class GameplayMgr : public GamePlayModule {
 public:
  // How long a loading screen stays up.
  static constexpr float kLoadingSeconds = 0.5f;

  // Throws until the start-up has ended.
  static GameplayMgr& S();

  // The remote configuration may change these.
  int remoteInterFailCount = 1;       // Losses in a row that go without an interstitial.
  int dailyShareRewardCoinNum = 300;  // For each paid share.
  int dailyFreeTipNum = 1;
  int editorDesignCoinNum = 0;   // To start a design or to play a shared level.
  int guideDiyStartLevel = 100;  // From here on a hand points to the editor.

  // The equipped background: for the screens, and behind the board.
  SpritePtr curBgSkinSpriteSmall, curBgSkinSpriteBig;

  // The levels of the editor's modes. They stay set after the play.
  int editorChallangeLevelId = 0;
  LevelPtr editorChallangeMapSaveData, testSaveData;

  // Numbered levels that have been read, in the current language's order.
  std::map<int, LevelPtr> adventureLevelPreloadDataDic;

  // --- GameplayMgr.cpp ---

  void OnComAwake() override;
  void OnComUpdate(float seconds) override;

  ResLoader& resLoader() { return *m_ResLoader; }
  const LevelPrefabs& prefabs() const { return m_Prefabs; }
  void LoadSoilTileBase(const std::string& background);
  void UpdateBgSkinSprite();
  static SpriteAtlasPtr GetSkinSpriteAtlas(const std::string& name);

  static void RejudgeMapScaleAndPos(const TileMapSaveData& level, Node& map, const MapFit& fit) {
    fit.Apply(level.Cells(), map);
  }
  // The same for a frog's pond, which then tells its flies where their cells have gone.
  static void RejudgeFrogMapScaleAndPos(std::span<const Vec3Int> cells, Node& map, const MapFit& fit);

  double totalPlayTime() const { return m_TotalPlayTime; }

  // The editor rewards time spent designing.
  void SetEditorDesignState(bool on) { m_StartEditorDesign = on; }
  void ResetDesignTime() { m_EditorDesignTime = 0; }
  bool CanGetCoinReward() const { return m_EditorDesignTime > kRewardedDesignSeconds; }

  bool CanPlayFailInter(int failures) const { return remoteInterFailCount < failures; }
  void CheckOfflinePanelShow();

  // --- PlayModes.cpp. A mode's level manager is added a moment later, behind a loading screen. ---

  GamePlayMode curPlayMode() const { return m_CurPlayMode; }

  void StartAdventureModeGame();
  void StartEditorChallengeModeGame(int levelId, LevelPtr map);
  void StartEditorTestModeGame(LevelPtr map);
  void CheatWin();

  // The frog mode plays the current frog level, and leaves for the lobby behind the frog's loading screen.
  void StartFrogLevelModeGame();
  void ExitFrogLevelGame();
  void FrogBackToLobby();

  // Shows that loading screen for a moment, and then goes on.
  void LoadBehind(UIID loadingPanel, Action then);

  // --- Preloading.cpp ---

  // Null, and logged, when the level cannot be read.
  LevelPtr GetPreloadAdventureLevelData(int level);
  void PreloadLevel(int level);  // And the one after it.

  // --- Sharing.cpp ---

  // What a share button does: a picture or a link, as the remote configuration says. The scene is "home", "game", "win"
  // or "diy"; only the last has an argument, the level's id.
  void Share(const std::string& scene, const std::string& editorArgument = "");
  void ShareGame(const std::string& scene, const std::string& editorArgument = "");

  // --- FlyingCoins.cpp ---

  // Coins burst from the middle of the screen and fly to the coin bar, which then counts up. Without a coin bar the
  // first lets them vanish where they land, and the second shows nothing.
  void FlyDimond(int coins = 1);
  void FlyDimondToCoinBar(int coins = 1);

  Node& SpawnFlyCoin(Node& parent) { return m_FlyCoinPool->Spawn(&parent); }
  void RecycleCoin(Node& coin, float delay = 0);
  void RecycleAllCoin();

 private:
  static constexpr float kRewardedDesignSeconds = 90;

  // GameplayMgr.cpp
  void RegisterEvts() override;
  void StartGameplay();
  void CountTime();
  void OnApplicationFocusChange(int key, const Args& args);
  void ReadRemoteValues();

  // PlayModes.cpp
  void StartSnakeMode(GamePlayMode mode);
  void ReadDeveloperKeys();

  // Preloading.cpp
  void StartPreloading();
  void PreloadCurrentLevel();
  void OnLanguageChange();
  void DoPreload(int level);
  void Download(int level);
  void PreloadBuiltIn(int level);
  void CountPreload();

  // Sharing.cpp
  void PayShareReward();

  // FlyingCoins.cpp
  void CreateFlyCoinPool();
  void FlyOneCoin(Ref<Node> target);

  ScopedResLoader m_ResLoader{"GameplayMgr"};
  LevelPrefabs m_Prefabs;
  Ref<NodePool> m_FlyCoinPool;
  GamePlayMode m_CurPlayMode = GamePlayMode::Adventure;
  int m_LoadNumCount = 0;

  double m_TotalPlayTime = 0;
  float m_UnsavedPlayTime = 0;
  float m_EditorDesignTime = 0;
  bool m_StartEditorDesign = false;

  bool m_IsOfflinePanelShowing = false;
  bool m_SharedFlag = false;  // A share's reward is due.
};

inline GamePlayMode PlayMode() { return GameplayMgr::S().curPlayMode(); }

}  // namespace Brindlecote::Game
