// The test button: a design with a snake of two pieces and an exit is written into its level record and played.
#include "editor/design/EditorDesignPanel.h"
#include "editor/design/EditorTipPanel.h"
#include "puzzle/Shorthand.h"
#include "puzzle/flow/GameplayMgr.h"

namespace Brindlecote::Game {
namespace {

constexpr size_t kShortestSnake = 2;

}  // namespace

void EditorDesignPanel::OnBtnTestCB() {
  Choose(TileMapObjectType::None);
  // The snake is checked first, so a design that lacks both a long enough snake and an exit is
  // told about the snake only.
  if (pushSnakes.size() < kShortestSnake)
    return OpenDependPanel(UIID::EditorTipPanel, {EditorTipPanel::kSnakeTooShort});
  const bool hasExit = std::ranges::any_of(
      pushedItems, [](const Ref<EditorPropUseItem>& item) { return item->objType == TileMapObjectType::Exit; });
  if (!hasExit) return OpenDependPanel(UIID::EditorTipPanel, {EditorTipPanel::kNoExit});

  Report("c_creative_diy");
  CloseSelfPanel();
  TileMapSaveData& record = *tileMapSaveData;
  // The record may still hold the design of an earlier test; without clearing, the new pieces
  // would be mixed with the old.
  record.ClearTileMapData();
  record.ClearMapObjectData();
  record.ClearTipData();
  // Written from head to tail, because RefreshDataToUI takes the order of the bodies in the record
  // as the order of the snake.
  for (const Ref<EditorPropUseItem>& piece : pushSnakes) record.AddMapObjectData(piece->objType, piece->x, piece->y);
  for (const Ref<EditorPropUseItem>& item : pushedItems) {
    // Walls go into the tile layer and the rest into the map objects, the same split from which
    // RefreshDataToUI reads them back.
    if (item->objType == TileMapObjectType::BaseWall) {
      record.AddTileMapData(item->x, item->y);
    } else {
      record.AddMapObjectData(item->objType, item->x, item->y);
    }
  }
  GameplayMgr::S().SetEditorDesignState(false);
  GameplayMgr::S().StartEditorTestModeGame(tileMapSaveData);
}

}  // namespace Brindlecote::Game
