/*
 * Fills the lobby's list page by page and keeps pools of preview items for its rows. Opening the
 * panel, changing the tab or scrolling to the bottom leads to UpdateContentShow, which sends a
 * request; the answer comes back as an event, is added to m_ItemsDataList and reaches the rows
 * through the scroll view's callbacks. m_CurSelectTabIndex and m_CurPageId decide what the next
 * request asks for, and _networkBusy holds back paging until the list stands above its bottom
 * tenth. A search result replaces the list and leaves no tab selected.
 */
#include "editor/lobby/EditorLobbyPanel.h"

#include "core/log/Log.h"
#include "core/time/CallWithDelay.h"
#include "editor/lobby/CoinTipPanel.h"
#include "platform/base/Strings.h"
#include "puzzle/Shorthand.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
namespace {

using EditorLevelData = LevelEditorHTTPMgr::EditorLevelData;

// The list asks for its next page when it is scrolled into its bottom tenth, and only when it has this many rows.
constexpr float kBottomOfList = 0.1f;
constexpr size_t kRowsForPaging = 4;
constexpr float kBusyReleaseSeconds = 0.5f;
constexpr int kPreviewItemsAhead = 10;

// Gives nothing for a payload that is no map, for a record that does not fit, and for a level
// without the address of its file.
std::optional<EditorLevelData> LevelIn(const Value& payload) {
  if (payload.GetKind() != Value::Kind::Map) return std::nullopt;
  try {
    EditorLevelData level;
    ReadValue(level, payload);
    if (level.level_content_url.empty()) return std::nullopt;
    return level;
  } catch (const DataError&) {
    return std::nullopt;
  }
}

// An empty level_list is still a page: it adds no rows, but the page number stands. A payload
// without that key, or one that does not fit, gives nothing, and the caller then steps the page
// back.
std::optional<std::vector<EditorLevelData>> PageIn(const Value& payload) {
  if (payload.GetKind() != Value::Kind::Map || !payload.AsMap().Contains("level_list")) return std::nullopt;
  try {
    LevelEditorHTTPMgr::EditorLevelListData page;
    ReadValue(page, payload);
    return page.level_list;
  } catch (const DataError&) {
    return std::nullopt;
  }
}

}  // namespace

void EditorLobbyPanel::Describe(Fields& fields) {
  SelfClosingPanel::Describe(fields);
  FIELDS(m_Bg, m_Btntabhot, m_Btntabnew, m_BtntabDif, m_Btntabown, m_BtnMake, m_BtnBack, m_BtnSearch, m_InputSearch,
         infiniteScrollView, m_PreviewTemplates, m_TxtCoin, m_TxtDiyCoin, m_ObjCoinIn, m_ObjFreeIn, m_ObjEmpty);
}

void EditorLobbyPanel::OnUIInit() {
  SelfClosingPanel::OnUIInit();
  Bind(m_Btntabhot, onClickBtntabhot, [this] { SelectTab(kHotTab); });
  Bind(m_Btntabnew, onClickBtntabnew, [this] { SelectTab(kNewTab); });
  Bind(m_BtntabDif, onClickBtntabDif, [this] { SelectTab(kHardTab); });
  Bind(m_Btntabown, onClickBtntabown, [this] { SelectTab(kOwnTab); });
  Bind(m_BtnMake, onClickBtnMake, &EditorLobbyPanel::OnBtnMakeCB);
  Bind(m_BtnBack, onClickBtnBack, &EditorLobbyPanel::OnBtnBackCB);
  Bind(m_BtnSearch, onClickBtnSearch, &EditorLobbyPanel::OnBtnSearchCB);
  // Both callbacks read m_ItemsDataList, so a change of that list has to be followed by a refresh
  // of the view.
  infiniteScrollView->SetSource({this, &EditorLobbyPanel::ItemCountFunc}, {this, &EditorLobbyPanel::UpdateFunc});
  infiniteScrollView->onValueChanged.Add({this, &EditorLobbyPanel::OnScroll});
}

void EditorLobbyPanel::OnPanelOpen(const Args&) {
  RegisterEvent(EventID::OnGetEditorLevelListSuccess, {this, &EditorLobbyPanel::OnGetEditorLevelListSuccess});
  RegisterEvent(EventID::OnDelLevelSuccess, {this, &EditorLobbyPanel::OnDelLevelSuccess});
  RegisterEvent(EventID::OnSearchLevelSuccess, {this, &EditorLobbyPanel::OnSearchLevelSuccess});
  RegisterEvent(EventID::OnUpdateEditorLobbyItemSelectShow,
                {this, &EditorLobbyPanel::OnUpdateEditorLobbyItemSelectShow});
  RegisterEvent(EventID::OnPropNumUpdate, {this, &EditorLobbyPanel::OnPropNumUpdate});
  // The event tells only of later changes, so the present number of coins is shown here directly.
  OnPropNumUpdate();

  // The pools are rebuilt before the first request goes out, because the rows take their preview
  // items from them. The map holds one pool for a kind, so a later template of the same kind
  // replaces the earlier one's entry.
  editorPropUseItemPoolDict.clear();
  for (const Ref<EditorPropUseItem>& preview : m_PreviewTemplates) {
    preview->GetNode().SetActive(false);
    Pool& pool = editorPropUseItemPoolDict[preview->objType] = {&preview->GetNode(), {}};
    for (int i = 0; i < kPreviewItemsAhead; ++i) {
      Node& copy = preview->GetNode().Clone(preview->GetNode().Parent());
      pool.idle.push_back(&copy);
    }
  }
  m_Bg->SetSprite(GameplayMgr::S().curBgSkinSpriteSmall);
  UpdateTabBtnShow();
  UpdateContentShow();
  const int price = GameplayMgr::S().editorDesignCoinNum;
  m_TxtDiyCoin->SetText(std::to_string(price));
  m_ObjCoinIn->SetActive(price != 0);
  m_ObjFreeIn->SetActive(price == 0);
  infiniteScrollView->Refresh();
}

void EditorLobbyPanel::UpdateContentShow() {
  _networkBusy = true;
  // With no rows yet, the notice stays hidden while the answer is awaited; UpdateEmptyShow decides
  // again when it arrives.
  if (m_ItemsDataList.empty()) m_ObjEmpty->SetActive(false);
  LevelEditorHTTPMgr& service = LevelEditorHTTPMgr::S();
  switch (m_CurSelectTabIndex) {
    case kHotTab: return service.GetHotLevelList(m_CurPageId);
    case kNewTab: return service.GetNewLevelList(m_CurPageId);
    case kHardTab: return service.GetDifLevelList(m_CurPageId);
    case kOwnTab: return service.GetOwnLevelList(m_CurPageId);
    // kSearchTab has no list to ask for, so nothing is sent.
    default: return;
  }
}

// A click on the tab already shown does nothing. After a search the index is kSearchTab, so a
// click on any of the four tabs loads that tab from page 1.
void EditorLobbyPanel::SelectTab(int tab) {
  if (tab == m_CurSelectTabIndex) return;
  m_CurSelectTabIndex = tab;
  OnSelectTab();
}

void EditorLobbyPanel::OnSelectTab() {
  Report("c_creative_ui", {{"item_id", m_CurSelectTabIndex}});
  m_CurPageId = 1;
  UpdateTabBtnShow();
  DestroyAllContentItems();
  UpdateContentShow();
}

void EditorLobbyPanel::UpdateTabBtnShow() {
  const std::pair<const Ref<Button>*, int> tabs[] = {
      {&m_Btntabhot, kHotTab}, {&m_Btntabnew, kNewTab}, {&m_BtntabDif, kHardTab}, {&m_Btntabown, kOwnTab}};
  for (const auto& [button, tab] : tabs) {
    const Node& node = (*button)->GetNode();
    if (Node* on = node.Find("On")) on->SetActive(tab == m_CurSelectTabIndex);
    if (Node* off = node.Find("Off")) off->SetActive(tab != m_CurSelectTabIndex);
  }
}

// The view is refreshed with an empty list before the pools are emptied, so an item that a row
// gives back during the refresh is destroyed along with the idle ones.
void EditorLobbyPanel::DestroyAllContentItems() {
  infiniteScrollView->ScrollToTop();
  m_ItemsDataList.clear();
  infiniteScrollView->Refresh();
  RecycleAllPropUseItem();
}

Node* EditorLobbyPanel::SpawnPropUseItem(TileMapObjectType kind, Node& parent) {
  const auto found = editorPropUseItemPoolDict.find(kind);
  if (found == editorPropUseItemPoolDict.end() || !found->second.source) return nullptr;
  Pool& pool = found->second;
  // Idle entries can outlive their nodes; the dead ones are dropped first, so that the one taken
  // from the back can be used.
  std::erase_if(pool.idle, [](const Ref<Node>& node) { return !node; });
  // An empty pool is no limit: with its 10 copies handed out, the eleventh item is cloned from the
  // template. Popping the entry afterwards removes only the reference, not the node.
  Node& item = pool.idle.empty() ? pool.source->Clone() : *pool.idle.back();
  if (!pool.idle.empty()) pool.idle.pop_back();
  item.SetParent(&parent);
  item.SetActive(true);
  return &item;
}

// Takes an item back from a row. It moves from the row to the template's parent, so it no longer
// depends on the row; an item whose kind has no pool, or whose template is gone, is destroyed
// instead.
void EditorLobbyPanel::AddDelBufferObj(EditorPropUseItem& item) {
  const auto found = editorPropUseItemPoolDict.find(item.objType);
  if (found == editorPropUseItemPoolDict.end() || !found->second.source) return item.GetNode().Destroy();
  Node& node = item.GetNode();
  node.SetActive(false);
  node.SetParent(found->second.source->Parent());
  found->second.idle.push_back(&node);
}

// Destroys only the idle items; those still shown in rows are untouched. The templates stay, so
// SpawnPropUseItem can go on by cloning. Each idle list is emptied before its nodes are destroyed.
void EditorLobbyPanel::RecycleAllPropUseItem() {
  for (auto& [kind, pool] : editorPropUseItemPoolDict) {
    for (const Ref<Node>& idle : std::exchange(pool.idle, {})) {
      if (idle) idle->Destroy();
    }
  }
}

void EditorLobbyPanel::UpdateFunc(int index, Node& row) {
  row.SetActive(true);
  row.Require<EditorLevelItem>().PasteData(m_ItemsDataList.at(index), m_CurSelectTabIndex, *this);
}

void EditorLobbyPanel::ForEachRow(const std::function<void(EditorLevelItem&)>& act) const {
  for (Node* row : infiniteScrollView->Rows()) {
    if (auto* item = row->Get<EditorLevelItem>()) act(*item);
  }
}

// The position runs from 1 at the top to 0 at the bottom. At 0.05 on page 2, with four rows and no
// request running, page 3 is asked for; on page 5 nothing more is.
void EditorLobbyPanel::OnScroll(Vec2 position) {
  curScrollPos = position.y;
  if (curScrollPos < kBottomOfList && !_networkBusy && m_CurPageId < maxPageId &&
      infiniteScrollView->Rows().size() >= kRowsForPaging) {
    ++m_CurPageId;
    UpdateContentShow();
  }
  // Leaving the bottom tenth clears the flag, so staying at the bottom does not load page after
  // page.
  if (_networkBusy && curScrollPos > kBottomOfList) _networkBusy = false;
}

// Looks at the position half a second after the answer, not at once. If the list is still in its
// bottom tenth by then, the flag stays set until OnScroll sees it higher up.
void EditorLobbyPanel::ReleaseBusyLater() {
  m_BusyRelease = CustomExtensions::CallWithDelay(*this, m_BusyRelease,
                                                  {this,
                                                   [this] {
                                                     if (curScrollPos > kBottomOfList) _networkBusy = false;
                                                   }},
                                                  kBusyReleaseSeconds);
}

void EditorLobbyPanel::OnPropNumUpdate() { m_TxtCoin->SetText(std::to_string(Player().coinNum)); }

void EditorLobbyPanel::OnGetEditorLevelListSuccess(int, const Args& args) {
  if (const auto page = PageIn(ArgAt(args, 0))) {
    for (const EditorLevelData& level : *page) {
      if (!level.level_content_url.empty()) m_ItemsDataList.push_back(level);
    }
    infiniteScrollView->RefreshAppended();
  } else {
    // The page was counted before it was asked for. If page 3 fails, the number returns to 2, and
    // the next scroll to the bottom asks for 3 again.
    --m_CurPageId;
  }
  UpdateEmptyShow();
  ReleaseBusyLater();
}

void EditorLobbyPanel::OnSearchLevelSuccess(int, const Args& args) {
  // The tab and the list change only once a usable level has arrived; otherwise the player keeps
  // the rows shown so far.
  if (const auto level = LevelIn(ArgAt(args, 0))) {
    Report("c_creative_search", {{"result", 1}});
    m_CurSelectTabIndex = kSearchTab;
    UpdateTabBtnShow();
    DestroyAllContentItems();
    m_ItemsDataList.push_back(*level);
    m_CurPageId = 1;
    infiniteScrollView->RefreshAppended();
  } else {
    Log::e("获取到的数据有NULL值!!!!");
  }
  UpdateEmptyShow();
  ReleaseBusyLater();
}

void EditorLobbyPanel::OnDelLevelSuccess(int, const Args& args) {
  const int levelId = ArgAt(args, 0).Or(-1);
  Report("c_creative_diy_delete", {{"result", 1}});
  // An id that is not in the list, such as the fallback -1, removes nothing; erase must not be
  // given the end iterator.
  const auto found = std::ranges::find(m_ItemsDataList, levelId, &EditorLevelData::level_id);
  if (found != m_ItemsDataList.end()) m_ItemsDataList.erase(found);
  infiniteScrollView->Refresh();
  UpdateEmptyShow();
}

void EditorLobbyPanel::OnUpdateEditorLobbyItemSelectShow(int, const Args& args) {
  const int levelId = ArgAt(args, 0).Or(-1);
  ForEachRow([levelId](EditorLevelItem& row) { row.UpdateSelectShow(levelId); });
}

void EditorLobbyPanel::OnBtnMakeCB() {
  Report("c_creative_diy");
  // Shared by both ways of paying: 0 means coins, while CoinTipPanel passes its own value. It has
  // no owner and captures nothing, because it closes this very panel.
  const CoinTipPanel::Granted design{kNoOwner, [](int paidBy) {
                                       UIMgr::S().ClosePanelAsUIID(UIID::EditorLobbyPanel);
                                       UIMgr::S().OpenPanel(UIID::EditorDesignPanel);
                                       Report("c_diy_makebtn", {{"item_id", paidBy}});
                                     }};
  if (Player().ReduceCoinNum(GameplayMgr::S().editorDesignCoinNum)) return design(0);
  UIMgr::S().OpenTopPanel(UIID::CoinTipPanel, {}, {design, "FreeDesign"});
}

void EditorLobbyPanel::OnBtnSearchCB() {
  // Spaces around the number are ignored, so " 123 " searches for 123; empty text or anything that
  // is no number sends nothing.
  const std::optional<int> levelId = ParseNumber<int>(Trim(m_InputSearch->GetText()));
  if (!levelId) return;
  Report("c_creative_search", {{"result", 0}});
  LevelEditorHTTPMgr::S().SearchLevel(*levelId);
}

void EditorLobbyPanel::OnBtnBackCB() {
  CloseSelfPanel();
  UIMgr::S().OpenPanel(UIID::LobbyPanel);
}

}  // namespace Brindlecote::Game
