// The manager's record of one open or cached panel: its node, its resources, and the masters that it is open for. A
// panel that was opened in a band is its own master.
#pragma once

#include "res/loading/ResLoader.h"
#include "ui/panels/UIDataTable.h"
#include "ui/panels/UIMgr.h"

namespace Tovane {

class UIMgr::PanelInfo : public Object {
 public:
  static constexpr int kNoMaster = -1;

  enum class ePanelState { UnInit, Loading, Ready, UnVisible, OnlyVisible, Interactive };

  PanelInfo(UIMgr& manager, const UIData& data) : m_Manager(manager), m_Data(data), m_PanelID(manager.nextPanelID()) {}

  AbstractPanel* abstractPanel() const { return m_Panel && !m_Panel->IsDestroyed() ? m_Panel.Get() : nullptr; }
  bool isReady() const { return abstractPanel() != nullptr; }
  int panelID() const { return m_PanelID; }
  int uiID() const { return m_Data.uiID(); }
  const UIData& data() const { return m_Data; }
  ePanelState panelState() const { return m_PanelState; }

  int sortIndex() const;
  void SetSortIndex(int index) { m_SortIndex = index; }
  int maxSortingOrder() const { return isReady() ? m_Panel->maxSortingOrder() : -1; }
  PanelHideMask hideMask() const;

  bool customVisibleFlag() const { return m_CustomVisibleFlag; }
  void SetCustomVisibleFlag(bool visible);

  // The master that it is to be shown for, and the one that it was last opened for.
  int nextMaster() const { return m_NextMaster; }
  int currentMaster() const { return m_CurrentMaster; }
  void AddMaster(int master, int sortIndexOffset, Args args);
  void RemoveMaster(int master);

  // Logs why when it fails, and leaves nothing behind.
  bool LoadPanel();
  void LoadPage(int uiID, Node& parent, PageCallback listener, bool singleton);
  AbstractPage* FindPage(int uiID) const;

  void AddOpenCallback(PanelCallback callback);
  void OpenPanel();  // If it has not yet opened for its master.

  void SetActive(bool visible, bool interactive);
  void SetStateDirty() { m_IsStateDirty = true; }

 private:
  struct OpenParam {
    int MasterID;
    int SortIndexOffset;
    Args args;
  };

  void SelectNextMaster();
  const OpenParam* ChosenParam() const;

  // An inactive copy of the row's template under `parent`; null when there is no such template.
  Node* LoadCopy(const UIData& data, const Args& args, Node& parent);

  UIMgr& m_Manager;
  const UIData& m_Data;
  const int m_PanelID;
  Ref<AbstractPanel> m_Panel;
  ePanelState m_PanelState = ePanelState::UnInit;

  std::vector<OpenParam> m_OpenInfoList;
  int m_NextMaster = kNoMaster, m_CurrentMaster = kNoMaster;
  int m_SortIndex = -1;

  Vec2 m_DefaultPos;
  bool m_CustomVisibleFlag = true;
  bool m_IsStateDirty = false;

  ScopedResLoader m_ResLoader{"PanelInfo"};
  Signal<AbstractPanel&> m_OpenListeners;
  std::map<int, Ref<AbstractPage>> m_SingletonPages;
};

}  // namespace Tovane
