// Going from one play mode to another.
#include "frog/GameFrogLevelMgr.h"
#include "platform/input/Input.h"
#include "puzzle/GameMgr.h"
#include "puzzle/Shorthand.h"
#include "puzzle/board/GameAdventureMgr.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/flow/LevelSelect.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

// Long enough for the loading screen to be drawn before the level is built.
constexpr float kModeStartSeconds = 0.1f;

// Null while no snake stands on a board.
GameAdventureMgr* LevelInPlay() {
  GameAdventureMgr* game = GameAdventureMgr::Current();
  return game && game->snake() ? game : nullptr;
}

}  // namespace

void GameplayMgr::LoadBehind(UIID loadingPanel, Action then) {
  UIMgr::S().OpenPanel(loadingPanel);
  CallLater(kLoadingSeconds, {this, [then] {
                                // The event goes out before the next step, because that step may
                                // put up a loading screen of its own: StartAdventureModeGame opens
                                // LoadingPanel again.
                                SendEvent(EventID::OnCloseLoadingPanel);
                                then();
                              }});
}

void GameplayMgr::StartSnakeMode(GamePlayMode mode) {
  // The mode changes at once but the board 0.1 seconds later, so in between PlayMode() already
  // names the new mode while the old board may still stand.
  m_CurPlayMode = mode;
  UIMgr::S().OpenPanel(UIID::LoadingPanel);
  // A board that still stands behind the screens, as one does behind the lobby, makes way for the new one.
  CallLater(kModeStartSeconds, {this, [] {
                                  // The old manager goes before the new one is added, so that a
                                  // restart in the same mode also gets a fresh board.
                                  GameMgr::S().RemoveCom<GameAdventureMgr>();
                                  GameMgr::S().AddCom<GameAdventureMgr>();
                                }});
}

void GameplayMgr::StartAdventureModeGame() {
  StartSnakeMode(GamePlayMode::Adventure);
  LevelSelect::Dismiss();
}

void GameplayMgr::StartEditorChallengeModeGame(int levelId, LevelPtr map) {
  // Stored before the start, so that the id and the map are in place when the new level manager is
  // added.
  editorChallangeLevelId = levelId;
  editorChallangeMapSaveData = std::move(map);
  StartSnakeMode(GamePlayMode::EditorChallenge);
  UIMgr::S().ClosePanelAsUIID(UIID::EditorLobbyPanel);
}

void GameplayMgr::StartEditorTestModeGame(LevelPtr map) {
  testSaveData = std::move(map);
  StartSnakeMode(GamePlayMode::EditorTest);
}

void GameplayMgr::CheatWin() {
  // The snake level and the frog pond are asked in turn, and one that is not in play is skipped.
  if (GameAdventureMgr* game = LevelInPlay()) game->Win();
  if (GameFrogLevelMgr* pond = GameFrogLevelMgr::Current()) pond->CheatWin();
}

void GameplayMgr::StartFrogLevelModeGame() {
  UIMgr::S().OpenPanel(UIID::FrogLoadingPanel);
  UIMgr::S().ClosePanelAsUIID(UIID::LobbyPanel);
  if (auto* levels = UIMgr::S().FindPanel<AbstractAnimPanel>(UIID::FrogLevelPanel)) levels->HideSelfWithAnim();
  CallLater(kModeStartSeconds, {this, [] { GameMgr::S().AddCom<GameFrogLevelMgr>(); }});
}

void GameplayMgr::ExitFrogLevelGame() { GameMgr::S().RemoveCom<GameFrogLevelMgr>(); }

void GameplayMgr::FrogBackToLobby() {
  // The pond goes at once, the loading screen fills the next 0.5 seconds, and then the lobby
  // opens.
  ExitFrogLevelGame();
  UIMgr::S().OpenPanel(UIID::FrogLoadingPanel);
  CallLater(kLoadingSeconds, {this, [] {
                                SendEvent(EventID::OnCloseLoadingPanel);
                                UIMgr::S().OpenPanel(UIID::LobbyPanel);
                              }});
}

void GameplayMgr::RejudgeFrogMapScaleAndPos(std::span<const Vec3Int> cells, Node& map, const MapFit& fit) {
  fit.Apply(cells, map);
  // Sent after the fit, so that listeners work from the map's new position and scale.
  SendEvent(EventID::OnFrogMapRejudgeSizeComplete);
}

void GameplayMgr::ReadDeveloperKeys() {
  if (Input::KeyDown(Key::E)) CheatWin();
  // Q takes a step back, and does nothing while no snake stands on a board.
  if (Input::KeyDown(Key::Q) && LevelInPlay()) LevelInPlay()->BackStep();
}

}  // namespace Brindlecote::Game
