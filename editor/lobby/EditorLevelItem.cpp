/*
 * Fills one row of the lobby with a level: its texts, its price and a small preview of its map.
 * PasteData starts the work, and the map comes from the cached file or, failing that, from a
 * download; both ways end in OnMapLoadSuccess, which builds the preview and marks the map as
 * ready. Rows are reused, so a download carries its level's id and is ignored when the row shows
 * another level by then. From a ready row the player starts the level through GetInGame, freely
 * for an own level, otherwise for coins or a video.
 */
#include "editor/lobby/EditorLevelItem.h"

#include "core/log/Log.h"
#include "editor/lobby/CoinTipPanel.h"
#include "editor/lobby/EditorLobbyPanel.h"
#include "platform/storage/Files.h"
#include "puzzle/Shorthand.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/level/TileMapSaveData.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "social/cloud/CloudMgr.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

// How a preview fits a level into its row: 24 by 12 cells of 34 units, at this scale.
const MapFit kPreviewFit{
    .standardWidth = 24, .standardHeight = 12, .center = {}, .cellSize = 34, .baseScale = 0.317f, .isGameScene = false};

}  // namespace

void EditorLevelItem::Describe(Fields& fields) {
  FIELDS(m_BtnIn, m_BtnCoinIn, m_BtnDel, m_EnterTrans, m_ObjCoinIn, m_ObjFreeIn, m_TextLevelID, m_TextAuth,
         m_TextChallange, m_TextSuccess, m_TextCoin, m_GridRoot);
}

void EditorLevelItem::OnWake() {
  m_BtnIn->onClick.Add({this, &EditorLevelItem::OnBtnInCB});
  m_BtnCoinIn->onClick.Add({this, &EditorLevelItem::OnBtnCoinInCB});
  m_BtnDel->onClick.Add({this, &EditorLevelItem::OnBtnDelCB});
}

// The player record lies in the same folder under a decimal name, and is never taken for a level.
std::string EditorLevelItem::CachePath(int levelId) {
  const std::string path = PlayerInfoMgr::persistentDataPath4Recorder() + std::to_string(levelId);
  return path == PlayerInfoMgr::GetDataFilePathByType(typeid(GameData)) ? "" : path;
}

void EditorLevelItem::PasteData(const EditorLevelData& level, int tabIndex, EditorLobbyPanel& lobby) {
  // Must run before context is replaced, so that the old preview pieces go back to the lobby they
  // were spawned from.
  ResetData();
  data = level;
  context = &lobby;
  _tabIndex = tabIndex;
  isOwn = tabIndex == kOwnTab || LevelEditorHTTPMgr::IsOwnLevelAddress(data.level_content_url);
  m_BtnDel->GetNode().SetActive(isOwn);
  isMapDownloaded = false;
  UpdateContentShow();
}

void EditorLevelItem::ResetData() {
  isOwn = false;
  _loadedMapdata = nullptr;
  onFailDownLoadMap = nullptr;
  isMapDownloaded = false;
  m_EnterTrans->SetActive(false);
  for (Node* child : m_GridRoot->GetNode().Children()) {
    EditorPropUseItem* item = child->Get<EditorPropUseItem>();
    if (!item) continue;
    // The lobby takes the pieces back through its buffer; a row that has not been given a lobby
    // yet destroys them instead.
    if (context) {
      context->AddDelBufferObj(*item);
    } else {
      child->Destroy();
    }
  }
}

void EditorLevelItem::UpdateContentShow() {
  m_TextLevelID->SetText(std::to_string(data.level_id));
  m_TextAuth->SetText(data.author);
  m_TextChallange->SetText(std::to_string(data.challenge_times));
  m_TextSuccess->SetText(std::to_string(data.success_times));
  // The price is one setting for all levels, not part of the level's data; at 0 the free button is
  // shown in place of the coin button.
  const int price = GameplayMgr::S().editorDesignCoinNum;
  m_TextCoin->SetText(std::to_string(price));
  m_ObjCoinIn->SetActive(price != 0);
  m_ObjFreeIn->SetActive(price == 0);
  StartLoadMap();
}

// A cached file that cannot be read as a level is fetched again.
void EditorLevelItem::StartLoadMap() {
  const std::string path = CachePath(data.level_id);
  if (!path.empty() && Files::Exists(path)) {
    try {
      if (const std::optional<std::string> text = Files::Read(path, kLargestLevelFile)) {
        // A null level falls through to the download below, as does a file that cannot be read.
        if ((_loadedMapdata = ReadLevel(*text, path))) return OnMapLoadSuccess();
      }
    } catch (const FileError& error) {
      Log::e("{0}", error.what());
    }
  }
  if (!LevelEditorHTTPMgr::IsStorageAddress(data.level_content_url)) {
    Log::e("Level {0} lies outside the storage: {1}", data.level_id, data.level_content_url);
    // Reported through a timer of 0 seconds rather than at once: ResetData has just cleared
    // onFailDownLoadMap, so whoever called PasteData gets the chance to set it first. The id is
    // copied, because the row may hold another level when the timer fires.
    AfterRealSeconds(0, {this, [this, id = data.level_id] { OnDownloadFailed("", id); }});
    return;
  }
  CloudMgr::S().DownLoad(data.level_content_url, {this, &EditorLevelItem::OnDownloaded},
                         {this, &EditorLevelItem::OnDownloadFailed}, data.level_id);
}

// A text that is no sound level counts as a failed download.
void EditorLevelItem::OnDownloaded(const std::string& text, const Value& levelId) {
  if (!Shows(levelId)) return Log::e("{0}   {1}", data.level_id, levelId.ToString());
  // Parsed before anything is stored, so a bad text reaches neither _loadedMapdata nor the cache.
  LevelPtr level = ReadLevel(text, data.level_content_url);
  if (!level) throw DataError("not a level: " + data.level_content_url);
  _loadedMapdata = std::move(level);
  const std::string path = CachePath(data.level_id);
  try {
    if (!path.empty()) Files::Replace(path, text);
  } catch (const std::exception& error) {
    // A failed write only costs the cached copy: the level is in memory already and is still
    // shown.
    Log::e("{0}", error.what());
  }
  OnMapLoadSuccess();
}

void EditorLevelItem::OnDownloadFailed(const std::string&, const Value& levelId) {
  if (!Shows(levelId)) return;
  if (onFailDownLoadMap) onFailDownLoadMap(data.level_id);
  Log::e("下载{0}失败", data.level_content_url);
}

void EditorLevelItem::OnMapLoadSuccess() {
  // A download can end after the row is gone, so this is checked before the grid is touched.
  if (m_Destroyed || !context || !_loadedMapdata) return;
  Node& grid = m_GridRoot->GetNode();
  const auto place = [&](TileMapObjectType kind, Vec3Int cell) {
    // When the lobby gives no node for a kind, that piece is left out and the rest of the preview
    // is still built.
    if (Node* node = context->SpawnPropUseItem(kind, grid))
      node->Require<EditorPropUseItem>().PlaceOn(*m_GridRoot, cell);
  };
  for (const TileMapLayerData& wall : _loadedMapdata->tileMapData.tileMapLayerDatas) {
    place(TileMapObjectType::BaseWall, wall.GetCellPos());
  }
  for (const TileMapObjectData& object : _loadedMapdata->mapObjectData.tileMapObjectDatas) {
    place(object.tileMapObjectType, object.GetCellPos());
  }
  // Fitted only after the pieces are placed in cell positions; the shift that follows is half a
  // cell, 17 units right and 17 up.
  GameplayMgr::RejudgeMapScaleAndPos(*_loadedMapdata, grid, kPreviewFit);
  // The fit takes a cell to span from its corner; the grid centres it on its point.
  grid.SetAnchoredPosition(grid.AnchoredPosition() + Vec2(0.5f, 0.5f) * kPreviewFit.cellSize);
  // Set last, as OnBtnInCB lets the player go on only once this is true.
  isMapDownloaded = true;
}

// Shows the entry part on the row with this level and hides it on a row with another.
void EditorLevelItem::UpdateSelectShow(int levelId) { m_EnterTrans->SetActive(data.level_id == levelId); }

void EditorLevelItem::GetInGame(int paidBy) {
  if (!_loadedMapdata) return;
  Report("c_diy_challenge", {{"item_id", paidBy}});
  // The game gets its own copy, so whatever it changes in the level does not reach the row's
  // preview data.
  GameplayMgr::S().StartEditorChallengeModeGame(data.level_id, std::make_shared<TileMapSaveData>(*_loadedMapdata));
}

void EditorLevelItem::OnBtnInCB() {
  if (!isMapDownloaded) {
    Report("c_creative_play_click", {{"item_id", _tabIndex}, {"result", 0}});
    return ShowToast("Nointernet_tip");
  }
  // An own level starts at once and costs nothing. For another player's level the press only
  // announces the selection, and the coin button does the paying.
  if (isOwn) return GetInGame(0);
  SendEvent(EventID::OnUpdateEditorLobbyItemSelectShow, {data.level_id});
}

void EditorLevelItem::OnBtnCoinInCB() {
  Report("c_creative_play_click", {{"item_id", _tabIndex}, {"result", 1}});
  // GetInGame is told how the entry was paid: 0 here, and kByVideo, which is 1, when CoinTipPanel
  // calls it after the video.
  if (Player().ReduceCoinNum(GameplayMgr::S().editorDesignCoinNum)) return GetInGame(0);
  UIMgr::S().OpenTopPanel(UIID::CoinTipPanel, {},
                          {CoinTipPanel::Granted{this, &EditorLevelItem::GetInGame}, "FreeChallenge"});
}

void EditorLevelItem::OnBtnDelCB() {
  Report("c_creative_diy_delete", {{"result", 0}});
  // Only the request is made here; the row itself stays unchanged.
  LevelEditorHTTPMgr::S().DelOwnLevel(data.level_id);
}

}  // namespace Brindlecote::Game
