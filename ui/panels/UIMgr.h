// The one owner of every panel. Opening loads the template at once; the panel is shown, and its hooks run, in the next
// sort pass, early or late in the frame. Nothing here throws: a failure is logged and nothing opens.
//
//   UIMgr::S().OpenPanel(UIID::WinPanel, {level});
//   if (auto* bar = UIMgr::S().FindPanel<TopBasePanel>(UIID::TopBasePanel)) ...
#pragma once

#include <functional>
#include <memory>

#include "core/events/EventSystem.h"
#include "core/singleton/TTetherSingleton.h"
#include "ui/panels/AbstractPanel.h"
#include "ui/panels/UIRoot.h"

namespace Tovane {

class UIMgr : public TTetherSingleton<UIMgr> {
 public:
  static constexpr TTetherSingletonAttribute kPlace{"[Tools]/UIMgr"};

  // The step between the sorting orders of one canvas and the next.
  static constexpr int CANVAS_OFFSET = 10;

  class PanelInfo;
  using PanelCloseFilter = std::function<bool(int panelID, int uiID)>;

  void OnSingletonInit() override;
  void OnFrame() override { ReSortIfDirty(); }
  void OnLateFrame() override { ReSortIfDirty(); }

  UIRoot* uiRoot() const { return m_UIRoot.Get(); }
  EventSystem& uiEventSystem() { return m_UIEventSystem; }  // Keyed by panel id.
  int nextPanelID() { return ++m_NextPanelID; }

  // --- Opening. A callback runs at once for a panel that exists, and else when the new one has opened. ---

  void OpenPanel(UIKey uiID, Args args = {}) { OpenPanel(uiID, PanelType::Auto, {}, std::move(args)); }
  void OpenPanel(UIKey uiID, PanelCallback callback, Args args);
  void OpenTopPanel(UIKey uiID, PanelCallback callback = {}, Args args = {});
  void OpenBottomPanel(UIKey uiID, PanelCallback callback = {}, Args args = {});
  void OpenPanel(UIKey uiID, PanelType band, PanelCallback callback, Args args);

  // On behalf of an open panel, its master: it sorts next to its highest master and closes with its last.
  void OpenDependPanel(int panelID, UIKey uiID, PanelCallback callback = {}, Args args = {});
  void OpenDependPanel(int panelID, UIKey uiID, PanelCallback callback, int sortIndexOffset, Args args);

  void AttachPage(int panelID, UIKey uiID, Node* parent, PageCallback listener = {}, bool singleton = true);

  // --- Closing ---

  void ClosePanel(AbstractPanel* panel);
  void ClosePanelAsUIID(UIKey uiID);
  void CloseDependPanel(int master, UIKey uiID);
  void CloseParentPanel(AbstractPanel* panel, bool allParent);
  void DestroyAllPanel(const PanelCloseFilter& filter = {});  // And every cached one.
  void OnPanelForceDestroy(const AbstractPanel& panel);

  // Lets one more, or one fewer, closed copy be kept.
  void ShortCachePanel(UIKey uiID);
  void UnShortCachePanel(UIKey uiID, bool clean = true);

  // --- Finding what is open ---

  template <class Panel = AbstractPanel>
  Panel* FindPanel(UIKey uiID) const {
    return dynamic_cast<Panel*>(TopPanelOf(uiID));
  }

  // The id of the topmost panel that is in the filter (white) or not in it; -1 when there is none.
  int FindTopPanel(const std::vector<IntKey>& filter = {}, bool white = false) const;
  AbstractPage* FindPanelPage(int panelID, UIKey uiID) const;
  PanelInfo* FindPanelInfoByPanelID(int panelID) const;
  int GetPanelCount() const { return static_cast<int>(m_ActivePanelInfoList.size()); }

  // From the bottom up, as of the last pass.
  std::vector<AbstractPanel*> VisiblePanels() const;

  // --- Visibility ---

  void SetPanelVisible(AbstractPanel* panel, bool visible);
  void SetPanelVisible(UIKey uiID, bool visible);

  // Applied from above the top panel.
  PanelHideMask topPanelHideMask() const { return m_TopPanelHideMask; }
  void SetTopPanelHideMask(PanelHideMask mask);

  void SetPanelSortingOrderDirty() { m_PanelSortingOrderDirty = true; }
  void SetPanelStateDirtyByPanelId(int panelID);

  // --- Reports ---

  IPanelEventLogger* panelEventLogger() const { return m_PanelEventLogger; }
  void SetPanelEventLogger(IPanelEventLogger* logger) { m_PanelEventLogger = logger; }
  void LogPanelOpen(const std::string& panelName, PanelEventLogType eventType);
  void LogPanelClose(const std::string& panelName, PanelEventLogType eventType);

 private:
  // Shared, because a hook may close a panel while the manager is still at work on its record.
  using Record = std::shared_ptr<PanelInfo>;
  using Records = std::vector<Record>;

  Record LoadPanelInfo(UIKey uiID);
  void FinishOpening(const Record& record, PanelCallback callback);
  void ClosePanelInfo(const Record& record);
  void RemovePanelInfo(const Record& record);
  void CheckNeedClosePanel(int masterID);
  void CloseThoseWithoutMaster(const Records& records);
  void DestroyCached(const std::function<bool(const PanelInfo&)>& selects);

  Records TopDown() const { return {m_ActivePanelInfoList.rbegin(), m_ActivePanelInfoList.rend()}; }
  Records TopDown(UIKey uiID) const;
  AbstractPanel* TopPanelOf(UIKey uiID) const;
  bool IsActive(const Record& record) const;

  void ReSortIfDirty();
  void PlacePanels();
  void ApplyHideMasks();
  void DeliverOpenings();
  void OnBackKeyDownEvent(int key, const Args& args);

  EventSystem m_UIEventSystem;
  Ref<UIRoot> m_UIRoot;
  int m_NextPanelID = 0;
  Records m_ActivePanelInfoList;  // From the bottom up, with the newly opened at the end.
  Records m_CachedPanelList;      // Oldest first.
  bool m_PanelSortingOrderDirty = false;
  PanelHideMask m_TopPanelHideMask = PanelHideMask::None;
  IPanelEventLogger* m_PanelEventLogger = nullptr;
};

}  // namespace Tovane
