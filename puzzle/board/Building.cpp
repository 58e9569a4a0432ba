// From a level's record to a board, and away again.
#include "platform/storage/KeyValueStore.h"
#include "puzzle/GameMgr.h"
#include "puzzle/Shorthand.h"
#include "puzzle/board/GameAdventureMgr.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/flow/LevelSelect.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "puzzle/snake/Snake.h"
#include "res/game/GameConfig.h"
#include "screens/skins/SkinMgr.h"

namespace Brindlecote::Game {
namespace {

using enum GamePlayMode;

// The board stands left of and below the middle, clear of the controls.
constexpr MapFit kBoardFit{.standardWidth = 14, .standardHeight = 12, .center = {-2, -1}, .cellSize = 0.46f};

// The first level updates the notice once, 0.1 seconds after it is shown. A later level updates it
// at once and again after 0.3 seconds.
constexpr float kFirstNoticeSeconds = 0.1f, kNoticeAgainSeconds = 0.3f;

constexpr int kReviewLevel = 3;
constexpr float kReviewSeconds = 0.3f;
constexpr char kReviewAskedKey[] = "775Review";

const LevelPrefabs& Prefabs() { return GameplayMgr::S().prefabs(); }

// An adventure record is returned as the preloader gives it, while one from the editor is checked
// here. Null stands for a missing or invalid record, and LoadMapData puts an empty one in its
// place.
LevelPtr ChooseRecord() {
  GameplayMgr& gameplay = GameplayMgr::S();
  if (PlayMode() == Adventure) return gameplay.GetPreloadAdventureLevelData(Player().GetGameAdventureLevelNum());
  const LevelPtr& record = PlayMode() == EditorTest ? gameplay.testSaveData : gameplay.editorChallangeMapSaveData;
  return record && record->IsValid("of the editor") ? record : nullptr;
}

// Once for each installation.
void AskForReview(const Object& asker) {
  if (KeyValueStore::GetInt(kReviewAskedKey) != 0) return;
  // Written before the pause, so loading the level again cannot ask twice, even if the panel has
  // not opened yet.
  KeyValueStore::SetInt(kReviewAskedKey, 1);
  CallLater(kReviewSeconds, {&asker, [] { UIMgr::S().OpenTopPanel(UIID::ReviewPanel); }});
}

// The template's arrow points down.
float ArrowDegrees(CommonDirEnum dir) {
  using enum CommonDirEnum;
  // A quarter turn counterclockwise takes down to right, hence 90 for Right and -90 for Left. Down
  // needs no turn.
  return dir == Up ? 180 : dir == Left ? -90 : dir == Right ? 90 : 0;
}

void RefreshControlPanel() {
  SendEvent(EventID::OnUpdateGame1PanelShow);
  SendEvent(EventID::OnUpdateStepShow);
}

}  // namespace

GameAdventureMgr* GameAdventureMgr::Current() { return GameMgr::S().GetCom<GameAdventureMgr>(); }

// The order matters: the root brings the board that everything else is put on, the skin is loaded
// before the snake is made, and the walls come from the record that LoadLevelGameData chooses.
void GameAdventureMgr::OnComAwake() {
  LoadMapObjRoot();
  LoadSnakeSkinRes();
  LoadLevelGameData();
  ShowBackground();
  LoadTileMap();
  RegisterEvts();
  m_IsEditorTips = PlayMode() == EditorTest || (PlayMode() == Adventure && GameConfig::S().isPlinthEditorTips);

  UIMgr::S().OpenPanel(UIID::GameAdventurePanel);
  // The panel is opened now but kept out of sight until ShowLevel, when the loading time is over.
  UIMgr::S().SetPanelVisible(UIID::GameAdventurePanel, false);
  CallLater(GameplayMgr::kLoadingSeconds, {this, &GameAdventureMgr::ShowFirstLevel});
  LevelSelect::OpenOverNewBoard();
}

void GameAdventureMgr::EnterNextLevel() {
  // CleanReplayScene empties m_Snake, which is how a board that is already clean can be told from
  // one still in play.
  if (m_Snake) CleanLevelScene();  // A win has done that already.
  LoadLevelGameData();
  ResetTipState();
  CallLater(GameplayMgr::kLoadingSeconds, {this, &GameAdventureMgr::ShowNextLevel});
  LevelSelect::OpenOverNewBoard();
  ShowBackground();
  LoadTileMap();
}

// Builds again from the record in m_LoadedMapdata. LoadMapData and LoadTips are not run, and
// CleanReplayScene leaves the arrows on the tips layer.
void GameAdventureMgr::ReStartGame() {
  CleanReplayScene();
  ResetTipState();
  LoadTileMap();
  LoadMapObjects();
  LoadSnake();
  SendEvent(EventID::OnUpdateGame1PanelShow);
  PlaySound("newlevel");
}

void GameAdventureMgr::ShowLevel() {
  SendEvent(EventID::OnCloseLoadingPanel);
  UIMgr::S().SetPanelVisible(UIID::GameAdventurePanel, true);
  FreeRound();
  PlaySound("newlevel");
}

// The control panel opens only now, so the notice waits for it.
void GameAdventureMgr::ShowFirstLevel() {
  ShowLevel();
  CallLater(kFirstNoticeSeconds, {this, &GameAdventureMgr::UpdateNoticeObjShow});
}

void GameAdventureMgr::ShowNextLevel() {
  ShowLevel();
  UpdateNoticeObjShow();
  CallLater(kNoticeAgainSeconds, {this, &GameAdventureMgr::UpdateNoticeObjShow});
  RefreshControlPanel();
}

void GameAdventureMgr::LoadMapObjRoot() {
  m_GameRoot = &Prefabs().gameRootPrefab->Instantiate();
  // Being a child of the root, the board goes down with it in CleanAllScene.
  m_Board = &Prefabs().tileMapPrefab->Instantiate(m_GameRoot.Get()).Require<Board>();
}

// A skin that this version does not have is shown as the first one, and stays in the record.
void GameAdventureMgr::LoadSnakeSkinRes() {
  const std::string heads = "Prefabs/Snake/Skin/Head/";
  std::string id = SkinMgr::S().GetSkinInfoByPlayerType(PlayerType::Snake);
  if (!Resources().Contains(heads + id)) id = DefaultSkinOf(PlayerType::Snake);
  // Both look-ups use the id settled above, so the atlas and the head belong to the same skin.
  m_SkinAtlas = GameplayMgr::GetSkinSpriteAtlas(id);
  m_HeadPrefab = Resources().Require<Template>(heads + id);
}

void GameAdventureMgr::UpdateSpecifySkinShow() {
  LoadSnakeSkinRes();
  if (m_Snake) m_Snake->UpdateSkinShow();
}

// LoadMapData goes first because the later steps read its record. Walls are not laid here:
// OnComAwake and EnterNextLevel run LoadTileMap afterwards.
void GameAdventureMgr::LoadLevelGameData() {
  LoadMapData();
  LoadMapObjects();
  LoadTips();
  LoadSnake();
  FitBoard(kBoardFit.standardWidth);
  RefreshControlPanel();
}

// A level that cannot be read leaves the board empty, under the level select.
void GameAdventureMgr::LoadMapData() {
  m_LoadedMapdata = ChooseRecord();
  // An empty record instead of null lets the steps that follow read it without a test.
  if (!m_LoadedMapdata) m_LoadedMapdata = std::make_shared<TileMapSaveData>();

  const int level = Player().GetGameAdventureLevelNum();
  // In the adventure, levels up to and including kLastFreeHintLevel begin with this flag set.
  // Later levels and the editor's modes begin without it.
  isCurLevelTipAdGot = PlayMode() == Adventure && level <= kLastFreeHintLevel;
  if (PlayMode() == Adventure && level == kReviewLevel) AskForReview(*this);
  isCurLevelStepAdGot = isCurChallengeStepAdGot = false;
  m_ShowNoticeMaxTimes = kFirstNoticeRestarts;
  DismissRestartNotice();
}

void GameAdventureMgr::LoadMapObjects() {
  for (const TileMapObjectData& object : m_LoadedMapdata->mapObjectData.tileMapObjectDatas) {
    // The record lists the snake's pieces among the objects. They are passed over here, since
    // LoadSnake makes one Snake of them all.
    if (!IsSnakePiece(object.tileMapObjectType)) AddObject(object, MapObject::FirstArgs(object.tileMapObjectType));
  }
  board().SortStoneOrder();
  SendEvent(EventID::OnReplayBtnAnim, {false});
  // Sent whenever the objects are laid, so a restart is reported as a start too.
  ReportLevel("c_level_start");
}

void GameAdventureMgr::AddObject(const TileMapObjectData& data, MapObjectArgs args) {
  board().Add(*Prefabs().mapObjPrefabDict.at(data.tileMapObjectType), data, args);
}

// The arrows are made inactive and stored in the order of tips(), so an index means the same tip
// in both lists as long as CleanLevelScene has emptied this one before.
void GameAdventureMgr::LoadTips() {
  for (const GameTip& tip : tips()) {
    Node& arrow = board().Place(*Prefabs().tipPrefab, board().TipsLayer(), tip.pos);
    arrow.SetLocalRotation(ArrowDegrees(tip.dir));
    arrow.SetActive(false);
    m_TipItemsList.push_back(&arrow);
  }
}

void GameAdventureMgr::LoadSnake() {
  // The snake hangs on the board's own node and is not in the board's lists, so RemoveAllObjects
  // does not reach it and CleanReplayScene has to clean it separately.
  m_Snake = &Prefabs().snakePrefab->Instantiate(&board().GetNode()).Require<Snake>();
  m_Snake->Init(m_LoadedMapdata->SnakePieces(), *this);
}

void GameAdventureMgr::LoadTileMap() { LayWalls(m_LoadedMapdata->Walls()); }

void GameAdventureMgr::LayWalls(std::span<const Vec3Int> cells) {
  // This comes before the tile is read from the prefabs below, so the walls match the background
  // in use.
  GameplayMgr::S().LoadSoilTileBase(SkinMgr::S().GetSkinInfoByPlayerType(PlayerType::Bg));
  board().LayWalls(cells, Prefabs().soilTileBasePrefab);
}

void GameAdventureMgr::ShowBackground() {
  Node& background = *m_GameRoot->Find("GameBg");
  background.Require<SpriteRenderer>().SetSprite(GameplayMgr::S().curBgSkinSpriteBig);
  const std::string id = SkinMgr::S().GetSkinInfoByPlayerType(PlayerType::Bg);
  // Only the scenery named after the background's id stays active. If no child has that name, none
  // does.
  for (Node* scenery : background.Children()) scenery->SetActive(scenery->Name() == id);
}

// Only the walls that still stand: another look must not mend what a blast has taken.
void GameAdventureMgr::OnUpdateSkinBgSprite() {
  ShowBackground();
  // Walls() gives a list of its own, which stays good while Board::LayWalls clears the tiles it
  // was read from.
  LayWalls(board().Walls());
}

// Starts from a fresh copy of kBoardFit and replaces only the width: 14 columns on loading, later
// the number of whole cells that the safe area event brings.
void GameAdventureMgr::FitBoard(int columns) {
  MapFit fit = kBoardFit;
  fit.standardWidth = columns;
  GameplayMgr::RejudgeMapScaleAndPos(*m_LoadedMapdata, board().GetNode(), fit);
}

void GameAdventureMgr::OnSafeAreaJudge(int, const Args& args) { FitBoard(ArgAt(args, 0).As<int>()); }

void GameAdventureMgr::Later(float seconds, std::function<void()> step) {
  // The steps belong to m_PendingSteps and not to the manager, so they can be dropped together
  // while the manager lives on.
  CallLater(seconds, {&m_PendingSteps, std::move(step)});
}

// Whatever was under way ends with the board that it was started for.
void GameAdventureMgr::ForgetPendingSteps() {
  // The steps handed out by Later lose their owner here, so a failure still due on the old board
  // cannot strike the new one.
  m_PendingSteps.Renew();
  m_SnakeFalledNum = 0;
  m_HasFailed = false;
}

// Enough to play the same level again.
void GameAdventureMgr::CleanReplayScene() {
  ForgetPendingSteps();
  board().TM().ClearAllTiles();
  board().RemoveAllObjects();
  // The member is emptied before Clean runs, so whatever looks at m_Snake meanwhile finds no
  // snake.
  if (m_Snake) std::exchange(m_Snake, nullptr)->Clean();
  ResetCurLevelEditorTips();
  CleanStepRecord();
}

// Goes further than a replay: the arrows belong to the level and go with it. Unused resources are
// unloaded last, once the board has let go of its objects.
void GameAdventureMgr::CleanLevelScene() {
  CleanReplayScene();
  board().TipsLayer().DestroyChildren();
  m_TipItemsList.clear();
  Resources().UnloadUnused();
}

void GameAdventureMgr::CleanAllScene() {
  CleanLevelScene();
  m_GameRoot->Destroy();
}

void GameAdventureMgr::OnComDestroy() {
  // Done ahead of the early return, so the events are unregistered on both paths.
  UnRegisterEvts();
  if (m_GameRoot->IsDestroyed()) return;  // The run is ending, and has taken the scene down already.
  CleanAllScene();
  UIMgr::S().ClosePanelAsUIID(UIID::GameAdventurePanel);
}

}  // namespace Brindlecote::Game
