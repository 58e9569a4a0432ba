// The editor lobby: the levels that players shared, on four tabs (hot, new, hard, own) of up to five pages each, a
// search by level id, and the way on to designing a level. Its rows draw their previews from pools of items, one
// pool for each kind of object.
#pragma once

#include "editor/lobby/EditorLevelItem.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/RecyclingScrollView.h"
#include "ui/panels/AbstractAnimPanel.h"

namespace Brindlecote::Game {

class EditorLobbyPanel : public SelfClosingPanel {
 public:
  static constexpr int kHotTab = 0, kNewTab = 1, kHardTab = 2, kOwnTab = 3, kSearchTab = 10086;
  static constexpr int maxPageId = 5;

  Signal<> onClickBtntabhot, onClickBtntabnew, onClickBtntabDif, onClickBtntabown, onClickBtnMake, onClickBtnBack,
      onClickBtnSearch;
  Signal<> onEndEditInputSearch;  // Nothing listens.

  void Describe(Fields& fields) override;

  int curTab() const { return m_CurSelectTabIndex; }
  int curPageId() const { return m_CurPageId; }

  // The preview items, by kind. A kind without a template gets no item.
  Node* SpawnPropUseItem(TileMapObjectType kind, Node& parent);
  void AddDelBufferObj(EditorPropUseItem& item);
  void RecycleAllPropUseItem();
  void ReCalPool() { RecycleAllPropUseItem(); }

  void OnItemFailDownLoadMap(int) {}

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const Args& args) override;

 private:
  struct Pool {
    Ref<Node> source;
    std::vector<Ref<Node>> idle;
  };

  void UpdateContentShow();
  void OnSelectTab();
  void SelectTab(int tab);
  void UpdateTabBtnShow();
  void DestroyAllContentItems();
  int ItemCountFunc() const { return static_cast<int>(m_ItemsDataList.size()); }
  void UpdateFunc(int index, Node& row);
  void OnScroll(Vec2 position);
  void ReleaseBusyLater();
  void ForEachRow(const std::function<void(EditorLevelItem&)>& act) const;
  void UpdateEmptyShow() { m_ObjEmpty->SetActive(m_ItemsDataList.empty()); }

  void OnPropNumUpdate();
  void OnGetEditorLevelListSuccess(int key, const Args& args);
  void OnSearchLevelSuccess(int key, const Args& args);
  void OnDelLevelSuccess(int key, const Args& args);
  void OnUpdateEditorLobbyItemSelectShow(int key, const Args& args);

  void OnBtnMakeCB();
  void OnBtnSearchCB();
  void OnBtnBackCB();

  Ref<Image> m_Bg;
  Ref<Button> m_Btntabhot, m_Btntabnew, m_BtntabDif, m_Btntabown, m_BtnMake, m_BtnBack, m_BtnSearch;
  Ref<InputField> m_InputSearch;
  Ref<RecyclingScrollView> infiniteScrollView;
  std::vector<Ref<EditorPropUseItem>> m_PreviewTemplates;
  Ref<Text> m_TxtCoin, m_TxtDiyCoin;
  Ref<Node> m_ObjCoinIn, m_ObjFreeIn;
  Ref<Node> m_ObjEmpty;  // Says that an answer brought no level.

  int m_CurSelectTabIndex = kHotTab;
  int m_CurPageId = 1;
  bool _networkBusy = true;
  float curScrollPos = 1;
  std::vector<LevelEditorHTTPMgr::EditorLevelData> m_ItemsDataList;
  std::map<TileMapObjectType, Pool> editorPropUseItemPoolDict;
  RoutineId m_BusyRelease = RoutineId::None;
};

}  // namespace Brindlecote::Game
