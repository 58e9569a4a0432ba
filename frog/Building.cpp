// From a frog level's file to a pond, and away again.
#include "frog/frog/FrogCtl.h"
#include "frog/frog/FrogMapObject.h"
#include "platform/assets/AssetStore.h"
#include "platform/base/Global.h"
#include "platform/base/Random.h"
#include "puzzle/GameMgr.h"
#include "puzzle/Shorthand.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "res/game/GameConfig.h"
#include "ui/game/UIID.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

// FitMap copies this and replaces only the width, so the height of 6 cells and the cell size hold
// for each fitting.
constexpr MapFit kPondFit{.standardWidth = GameFrogLevelMgr::kStandardWidth,
                          .standardHeight = GameFrogLevelMgr::kStandardHeight,
                          .cellSize = GameFrogLevelMgr::kCellSize};

constexpr float kStoneOnLeafScale = 0.7f;
constexpr int kGrassChances = 3;  // One ground cell in this many has grass.
constexpr int kGrassKinds = 3;

constexpr std::array kPondObjectKinds{FrogMapObjectType::Stone, FrogMapObjectType::Leaf, FrogMapObjectType::Monster};

// A recorded number outside 1 to gameFrogMaxLevelNum falls back to 1, so 0 builds and reports
// level 1.
int LevelNumber() {
  const int level = Player().GetFrogGameLevelNum();
  return level >= 1 && level <= GameData::gameFrogMaxLevelNum ? level : 1;
}

ValueMap Rank() { return {{"item_rank", LevelNumber()}}; }

// Waits in a Global for the next build of its level; a null record means that nothing waits.
struct FrogLevelStandIn {
  int level = 0;
  FrogLevelPtr record;
};

FrogLevelPtr ReadLevelFile(int level) {
  FrogLevelStandIn& standIn = Global<FrogLevelStandIn>();
  // The exchange empties the slot, so a record serves one build and the next one reads the file
  // again. A record for level 7 stays waiting while level 3 is built.
  if (standIn.record && standIn.level == level) return std::exchange(standIn, {}).record;
  const std::string path = Format("PlinthTileMapsData/Frog/level_{0}", level);
  if (const auto file = Resources().Load<TextAsset>(path)) return ReadFrogLevel(file->Text(), path);
  Log::e("Can't read the frog level {0}: there is no such file", path);
  return nullptr;
}

Node& PlaceAt(const TemplatePtr& source, Node& parent, Vec3 world) {
  Node& node = source->Instantiate(&parent);
  // The position is set in world space after parenting, so the parent's own offset and scale do
  // not shift the spot.
  node.SetPosition(world);
  return node;
}

}  // namespace

const LevelPrefabs& FrogPrefabs() { return GameplayMgr::S().prefabs(); }

void GameFrogLevelMgr::PlayInPlaceOf(int level, FrogLevelPtr record) {
  Global<FrogLevelStandIn>() = {level, std::move(record)};
}

GameFrogLevelMgr* GameFrogLevelMgr::Current() {
  // Existing() is asked first, so that S() is called only when there is a GameMgr.
  return GameMgr::Existing() ? GameMgr::S().GetCom<GameFrogLevelMgr>() : nullptr;
}

void GameFrogLevelMgr::OnComAwake() {
  // Makes an empty list for each kind. CheckObjByCellPos reads them with at(), which throws on a
  // missing key, even on a pond without leaves.
  for (const FrogMapObjectType kind : kPondObjectKinds) m_MapObjsDict[kind];
  mTipItemsList.clear();
  // The map root comes before the level, because tiles, objects, markers and frog are all placed
  // under its nodes.
  LoadMapRoot();
  const bool isBuilt = LoadLevel();
  RegisterEvts();
  m_CurLevelGameTips = {};
  m_IsEditorTips = GameConfig::S().isPlinthEditorTips;
  if (!isBuilt) return FailToLoad();
  CallLater(GameplayMgr::kLoadingSeconds, {this, [] {
                                             SendEvent(EventID::OnCloseLoadingPanel);
                                             UIMgr::S().OpenPanel(UIID::FrogGameLevelPanel);
                                           }});
}

void GameFrogLevelMgr::RegisterEvts() {
  Listen(EventID::OnFrogGameLevelBtnReplay, {this, &GameFrogLevelMgr::ReStartGame});
  Listen(EventID::OnFrogGameBtnTip, {this, &GameFrogLevelMgr::OnFrogGameBtnTip});
  Listen(EventID::OnSafeAreaJudge, {this, &GameFrogLevelMgr::OnSafeAreaJudge});
}

void GameFrogLevelMgr::LoadMapRoot() {
  m_GameRoot = &FrogPrefabs().frogGameRootPrefab->Instantiate();
  m_NewMap = &FrogPrefabs().frogMapPrefab->Instantiate(m_GameRoot.Get());
  m_Tm = m_NewMap->GetInChildren<TileMap>(true);
  // These two names must match the nodes in the map prefab.
  m_ObjectLayer = m_NewMap->Find("ObjectLayer");
  m_TipsLayer = m_NewMap->Find("TipsLayer");
}

// A level that cannot be read leaves the pond empty; the mode then goes back to the lobby.
bool GameFrogLevelMgr::LoadLevel() {
  FrogLevelPtr level = ReadLevelFile(LevelNumber());
  // A level without a frog counts as unreadable, since LoadFrog uses the frog's entry without a
  // check.
  if (level && !level->Frog()) {
    Log::e("The frog level {0} has no frog", LevelNumber());
    level = nullptr;
  }
  // The pond works on its own copy of the record. After a failure the copy is empty but never
  // null, so loadedMapdata() can still be called.
  m_LoadedMapdata = std::make_shared<FrogMapSaveData>(level ? *level : FrogMapSaveData());
  if (!level) return false;
  LoadTiles();
  LoadMapObjects();
  LoadTips();
  LoadFrog();
  // Fitting comes last, when the pieces hang under the map and are moved and scaled along with it.
  // The width is the last one the controls told.
  FitMap(m_FitWidth);
  return true;
}

void GameFrogLevelMgr::FailToLoad() {
  // The zero delay lets the calling method finish before the mode is left. The call belongs to
  // GameplayMgr, not to this module, which may be gone by then.
  CallLater(0, {&GameplayMgr::S(), [] { GameplayMgr::S().FrogBackToLobby(); }});
}

void GameFrogLevelMgr::LoadTiles() {
  m_Tm->ClearAllTiles();
  const LevelPrefabs& prefabs = FrogPrefabs();
  for (const FrogMapObjectDataEntity& entry : m_LoadedMapdata->frogMapObjectData.frogMapObjectDatas) {
    // Ground alone is handled here; the other kinds are left to LoadMapObjects and LoadFrog, which
    // a restart runs again without touching the tiles.
    if (entry.frogMapObjectType != FrogMapObjectType::Ground) continue;
    const Vec3Int cell = entry.GetCellPos();
    m_Tm->SetTile(cell, prefabs.frogGroundTileBasePrefab);
    const Vec3 centre = CellCenterWorld(cell);
    m_ObjsList.push_back(&PlaceAt(prefabs.frogShadowPrefab, *m_ObjectLayer, centre));
    m_ObjsList.push_back(&PlaceAt(prefabs.frogFoamGroundPrefab, *m_ObjectLayer, centre));
    // The upper end is exclusive: the draw is 1, 2 or 3, and only 2 grows grass. The kind is then
    // 0, 1 or 2, so the prefab list needs at least kGrassKinds entries.
    if (Random::Range(1, kGrassChances + 1) == 2) {
      const TemplatePtr& grass = prefabs.frogGrassPrefabList.at(Random::Range(0, kGrassKinds));
      m_ObjsList.push_back(&PlaceAt(grass, *m_ObjectLayer, centre));
    }
  }
}

void GameFrogLevelMgr::LoadMapObjects() {
  SetCurLength(1);
  // Both counters start again here because a restart comes through this method too. With three
  // flies in the record the loop ends at 3 needed and 0 eaten.
  m_CurLevelNeedKillNum = m_curLevelKillNum = 0;
  const LevelPrefabs& prefabs = FrogPrefabs();
  for (const FrogMapObjectDataEntity& entry : m_LoadedMapdata->frogMapObjectData.frogMapObjectDatas) {
    const FrogMapObjectType kind = entry.frogMapObjectType;
    if (kind == FrogMapObjectType::Ground || kind == FrogMapObjectType::Player) continue;
    const Vec3 centre = CellCenterWorld(entry.GetCellPos());
    // The prefabs are keyed by the enum's name, so renaming a kind breaks this lookup, and at()
    // throws.
    Node& node = PlaceAt(prefabs.frogMapObjPrefabDict.at(EnumName(kind)), *m_ObjectLayer, centre);
    node.SetName(EnumName(kind));
    FrogMapObject& object = kind == FrogMapObjectType::Monster ? static_cast<FrogMapObject&>(node.Add<FrogMonster>())
                                                               : node.Add<FrogMapObject>();
    m_CurLevelNeedKillNum += kind == FrogMapObjectType::Monster;
    // The entry is cloned because play moves it, while a restart has to find the starting cells in
    // the loaded record. The object and the dictionary share one pair, so a move made through
    // either shows in the cell queries.
    const auto pair =
        std::make_shared<FrogMapObjectDataWithTether>(FrogMapObjectDataWithTether{&object, entry.Clone()});
    object.Init(pair);
    m_MapObjsDict[kind].push_back(pair);
    // The foam is a child of the leaf and goes when the leaf goes, so m_ObjsList does not hold it.
    if (kind == FrogMapObjectType::Leaf) PlaceAt(prefabs.frogFoamLeafPrefab, node, centre);
  }
  // A second pass, since a stone may stand before its leaf in the record. A stone on a leaf is
  // drawn at 0.7 of its size.
  for (const FrogTether& stone : m_MapObjsDict[FrogMapObjectType::Stone]) {
    const bool onLeaf = std::ranges::any_of(m_MapObjsDict[FrogMapObjectType::Leaf], [&](const FrogTether& leaf) {
      return leaf->data.GetCellPos() == stone->data.GetCellPos();
    });
    if (onLeaf) stone->contextTether->GetNode().SetLocalScale(kStoneOnLeafScale);
  }
  Report("c_frog_level_start", Rank());
}

void GameFrogLevelMgr::LoadFrog() {
  const FrogMapObjectDataEntity* entry = m_LoadedMapdata->Frog();
  Node& node = FrogPrefabs().frogMapObjPrefabDict.at(EnumName(FrogMapObjectType::Player))->Instantiate(m_NewMap.Get());
  m_Frog = &node.Require<FrogCtl>();
  // The entry cannot be null here, as LoadLevel has turned away levels without a frog.
  m_Frog->Init(*entry, *this);
}

void GameFrogLevelMgr::FitMap(int standardWidth) {
  MapFit fit = kPondFit;
  fit.standardWidth = standardWidth;
  GameplayMgr::RejudgeFrogMapScaleAndPos(m_LoadedMapdata->Cells(), *m_NewMap, fit);
}

void GameFrogLevelMgr::OnSafeAreaJudge(int, const Args& args) {
  // The width is kept even when there are no cells to fit yet, so that the next LoadLevel uses it.
  m_FitWidth = ArgAt(args, 0).As<int>();
  if (!m_LoadedMapdata->Cells().empty()) FitMap(m_FitWidth);
}

// Object answers are the shared pairs themselves, so changing their entry moves the object for
// later queries; Ground and None answers are made afresh. A stone on a leaf over open water gives
// two answers, Stone and then Leaf.
FrogAnswers GameFrogLevelMgr::CheckObjByCellPos(Vec3Int cell) const {
  FrogAnswers answers;
  for (const FrogMapObjectType kind : {FrogMapObjectType::Stone, FrogMapObjectType::Monster, FrogMapObjectType::Leaf}) {
    for (const FrogTether& pair : m_MapObjsDict.at(kind)) {
      if (pair->data.GetCellPos() == cell) answers.push_back(pair);
    }
  }
  if (m_Tm->HasTile(cell)) {
    answers.push_back(std::make_shared<FrogMapObjectDataWithTether>(
        FrogMapObjectDataWithTether{nullptr, {FrogMapObjectType::Ground, cell.x, cell.y}}));
  }
  if (answers.empty()) {
    answers.push_back(std::make_shared<FrogMapObjectDataWithTether>(
        FrogMapObjectDataWithTether{nullptr, {FrogMapObjectType::None, cell.x, cell.y}}));
  }
  return answers;
}

void GameFrogLevelMgr::RemoveMonster(FrogMapObject& monster) {
  // The fly leaves the list before its node is destroyed, so no query can answer with it. The
  // count of eaten flies is not changed here.
  std::erase_if(m_MapObjsDict[FrogMapObjectType::Monster],
                [&](const FrogTether& pair) { return pair->contextTether.Get() == &monster; });
  monster.GetNode().Destroy();
}

void GameFrogLevelMgr::CheatWin() {
  if (m_Frog) m_Frog->SwitchState(PlayerState::Win);
}

// Objects and frog back at their cells; the tiles, the decorations, the markers and the fitting stay.
void GameFrogLevelMgr::ReStartGame() {
  if (!m_Frog) return;  // Between a win and the next level there is nothing to restart.
  Report("c_frog_level_restart", Rank());
  CleanPlayScene();
  // Resetting the tips also ends a running hint, so a caller that wants to show one must switch it
  // on after the restart.
  ResetTipState();
  LoadMapObjects();
  LoadFrog();
  SendEvent(EventID::OnUpdateGameFrogLevelPanelShow);
}

void GameFrogLevelMgr::CleanPlayScene() {
  for (auto& [kind, pairs] : m_MapObjsDict) {
    for (const FrogTether& pair : pairs) {
      // An object may be gone already, so each tether is tested. The lists are emptied but their
      // keys stay for CheckObjByCellPos.
      if (pair->contextTether) pair->contextTether->GetNode().Destroy();
    }
    pairs.clear();
  }
  // m_Frog is emptied before Clean runs, so frog() is already null while the frog leaves its
  // state.
  if (FrogCtl* frog = std::exchange(m_Frog, nullptr).Get()) frog->Clean();
  ResetCurLevelEditorTips();
}

void GameFrogLevelMgr::CleanLevelScene() {
  m_Tm->ClearAllTiles();
  CleanPlayScene();
  for (const Ref<Node>& marker : mTipItemsList) {
    // A marker is null where a tip had a key that LoadTips could not show.
    if (marker) marker->Destroy();
  }
  mTipItemsList.clear();
  if (m_HoldTipObj) m_HoldTipObj->Destroy();
  for (const Ref<Node>& decoration : m_ObjsList) {
    if (decoration) decoration->Destroy();
  }
  m_ObjsList.clear();
  Resources().UnloadUnused();
}

void GameFrogLevelMgr::EnterNextLevel() {
  // Without a frog the scene has been cleaned before, and cleaning is skipped.
  if (m_Frog) CleanLevelScene();
  if (!LoadLevel()) return FailToLoad();
  // Runs after the load, so that the new level's hints start from its first step.
  ResetTipState();
  ResetCurLevelEditorTips();
  CallLater(GameplayMgr::kLoadingSeconds, {this, [] {
                                             SendEvent(EventID::OnCloseLoadingPanel);
                                             SendEvent(EventID::OnUpdateGameFrogLevelPanelShow);
                                           }});
}

void GameFrogLevelMgr::OnComDestroy() {
  UnRegisterEvts();
  if (!m_GameRoot) return;  // The run is ending, and has taken the scene down already.
  CleanLevelScene();
  m_GameRoot->Destroy();
  Resources().UnloadUnused();
  UIMgr::S().ClosePanelAsUIID(UIID::FrogGameLevelPanel);
}

}  // namespace Brindlecote::Game
