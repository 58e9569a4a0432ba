/*
 * Sets the design screen up at each opening, rebuilds a design from its level record, and answers
 * the palette, guide, clean and back buttons. The pieces on the grid are held in two lists:
 * pushSnakes, ordered from head to tail, and pushedItems for whatever is not snake. AddAt, ClearAt
 * and OnBtnTestCB work on the same lists, and of the panel's methods only the test writes them
 * back into the record. The templates must be gathered before MakeItem runs, since it clones from
 * them.
 */
#include "editor/design/EditorDesignPanel.h"

#include "core/log/Log.h"
#include "editor/intro/EditorIntro.h"
#include "platform/widgets/Canvas.h"
#include "puzzle/Shorthand.h"
#include "puzzle/flow/GameplayMgr.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {

void EditorDesignPanel::Describe(Fields& fields) {
  SelfClosingPanel::Describe(fields);
  FIELDS(m_Bg, m_BtnClean, m_BtnTest, m_BtnBack, m_BtnGuide, _btnCleanSingle, m_CoinRewardPageBtn, _cleanSingleMask,
         imgRect, m_CoinBoxAnim, m_GridRoot, m_ItemTemplates, m_Palette);
}

void EditorDesignPanel::OnUIInit() {
  SelfClosingPanel::OnUIInit();
  Bind(m_BtnBack, onClickBtnBack, &EditorDesignPanel::OnBtnBackCB);
  Bind(m_BtnClean, onClickBtnClean, &EditorDesignPanel::OnBtnCleanCB);
  Bind(m_BtnTest, onClickBtnTest, &EditorDesignPanel::OnBtnTestCB);
  Bind(m_BtnGuide, &EditorDesignPanel::OnBtnGuideCB);
  Bind(_btnCleanSingle, &EditorDesignPanel::OnClickBtnCleanSingle);
  Bind(m_CoinRewardPageBtn, &EditorDesignPanel::OnClickCoinRewardPageCB);
  for (const Ref<EditorPropMenuItem>& entry : m_Palette) {
    // The kind is captured by value, so the handler needs neither the loop variable nor the entry
    // later.
    const int kind = static_cast<int>(entry->objType);
    Bind(Ref<Button>(entry->GetNode().Get<Button>()), [this, kind] { OnMenuItemClick(kind); });
  }
}

void EditorDesignPanel::OnPanelOpen(const Args&) {
  OpenDependPanel(UIID::TopBasePanel);
  RegisterEvent(EventID::OnGetCoinReward, {this, &EditorDesignPanel::OnGetCoinReward});
  SetIsAdd(true);
  m_CurChoosedType = TileMapObjectType::None;
  pushSnakes.clear();
  pushedItems.clear();
  editorPropUseItemDict.clear();
  // Templates are hidden and indexed by kind; of two with the same kind the later one is used.
  // This has to come before RefreshDataToUI, whose MakeItem throws DataError for a kind that is
  // not in the dictionary.
  for (const Ref<EditorPropUseItem>& item : m_ItemTemplates) {
    item->GetNode().SetActive(false);
    editorPropUseItemDict[item->objType] = item;
  }
  UpdateMenuItemChooseShow();
  m_Bg->SetSprite(GameplayMgr::S().curBgSkinSpriteSmall);
  RefreshDataToUI();
  ShowFirstTimePanels();
  GameplayMgr::S().SetEditorDesignState(true);
}

void EditorDesignPanel::OnMenuItemClick(int kind) {
  m_CurChoosedType = static_cast<TileMapObjectType>(kind);
  UpdateMenuItemChooseShow();
  SetIsAdd(true);
}

void EditorDesignPanel::OnClickBtnCleanSingle() {
  SetIsAdd(!m_IsAdd);
  // Nothing stays chosen, so after clear mode is switched off again AddAt does nothing until a
  // palette entry is touched.
  Choose(TileMapObjectType::None);
}

void EditorDesignPanel::SetIsAdd(bool isAdd) {
  m_IsAdd = isAdd;
  _cleanSingleMask->SetActive(!m_IsAdd);
}

void EditorDesignPanel::Choose(TileMapObjectType kind) {
  m_CurChoosedType = kind;
  UpdateMenuItemChooseShow();
}

void EditorDesignPanel::UpdateMenuItemChooseShow() {
  for (const Ref<EditorPropMenuItem>& entry : m_Palette) {
    if (Node* mark = entry->GetNode().Find("On")) mark->SetActive(entry->objType == m_CurChoosedType);
  }
}

// The reverse of the conversion in OnTouch: a touch at this point falls in the middle of the cell.
Vec2 EditorDesignPanel::CellOnScreen(Vec3Int cell) const {
  return LocalToScreen(m_GridRoot->GetNode(), m_GridRoot->GetCellCenterLocal(cell));
}

void EditorDesignPanel::OnBtnGuideCB() {
  Choose(TileMapObjectType::None);
  UIMgr::S().OpenTopPanel(UIID::EditorGuidePanel);
  Report("c_guide_diy_how");
}

// Empties the grid but leaves tileMapSaveData as it was; the record changes only when a design
// passes the checks of the test button.
void EditorDesignPanel::OnBtnCleanCB() {
  Choose(TileMapObjectType::None);
  for (auto* list : {&pushSnakes, &pushedItems}) {
    for (const Ref<EditorPropUseItem>& item : *list) {
      if (item) item->GetNode().Destroy();
    }
    list->clear();
  }
}

void EditorDesignPanel::OnBtnBackCB() {
  GameplayMgr::S().SetEditorDesignState(false);
  // Going back starts the design time afresh; leaving for a test does not.
  GameplayMgr::S().ResetDesignTime();
  CloseSelfPanel();
  UIMgr::S().OpenPanel(UIID::EditorLobbyPanel);
}

// After a test run the screen shows the design that was tested.
void EditorDesignPanel::RefreshDataToUI() {
  // The record is shared, not copied, so the next test rewrites this same object.
  if (GameplayMgr::S().testSaveData) tileMapSaveData = GameplayMgr::S().testSaveData;
  for (const TileMapObjectData& object : tileMapSaveData->mapObjectData.tileMapObjectDatas) {
    EditorPropUseItem& item = MakeItem(object.tileMapObjectType, object.GetCellPos());
    if (object.tileMapObjectType == TileMapObjectType::SnakeHead) {
      // The head goes to the front wherever the record has it, and the bodies keep the record's
      // order: body A, head, body B gives head, A, B. The last one is the tail that AddAt grows
      // from and ClearAt removes.
      pushSnakes.insert(pushSnakes.begin(), &item);
    } else if (object.tileMapObjectType == TileMapObjectType::SnakeBody) {
      pushSnakes.push_back(&item);
    } else {
      pushedItems.push_back(&item);
    }
  }
  for (const TileMapLayerData& wall : tileMapSaveData->tileMapData.tileMapLayerDatas) {
    pushedItems.push_back(&MakeItem(TileMapObjectType::BaseWall, wall.GetCellPos()));
  }
}

// The new piece is in neither list yet: the caller must add it, or cleaning and testing would miss
// it.
EditorPropUseItem& EditorDesignPanel::MakeItem(TileMapObjectType kind, Vec3Int cell) {
  const auto source = editorPropUseItemDict.find(kind);
  if (source == editorPropUseItemDict.end() || !source->second) {
    throw DataError(Format("EditorDesignPanel has no item template for {0}", EnumName(kind)));
  }
  Node& node = source->second->GetNode().Clone(&m_GridRoot->GetNode());
  // The template was hidden at opening, so its clone is switched on here.
  node.SetActive(true);
  EditorPropUseItem& item = node.Require<EditorPropUseItem>();
  item.PlaceOn(*m_GridRoot, cell);
  node.SetName(Format("{0}_{1}_{2}", EnumName(kind), cell.x, cell.y));
  return item;
}

void EditorDesignPanel::ShowFirstTimePanels() { EditorIntro::ShowFirstTime(); }

}  // namespace Brindlecote::Game
