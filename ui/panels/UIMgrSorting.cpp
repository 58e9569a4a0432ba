// The pass that orders, shows, hides and finally opens the panels, and the back key's walk down through them.
#include "core/events/EngineEventID.h"
#include "ui/panels/KeyCodeTracker.h"
#include "ui/panels/PanelInfo.h"

namespace Tovane {

// A hook that changes anything makes the pass start again.
void UIMgr::ReSortIfDirty() {
  if (!m_PanelSortingOrderDirty) return;
  // Clearing the flag before the work is what lets a change made by a hook set it again, so the
  // loop runs once more. OnPanelUpdate goes out a single time, after the order has settled.
  while (std::exchange(m_PanelSortingOrderDirty, false)) {
    // Stability matters for equal indexes: bottom panels all get 0 from UIRoot, so only their
    // place in the list keeps a later one above an earlier one.
    std::ranges::stable_sort(m_ActivePanelInfoList, {}, &PanelInfo::sortIndex);
    PlacePanels();
    ApplyHideMasks();
    DeliverOpenings();
  }
  EventSystem::S().Send(EngineEventID::OnPanelUpdate);
}

void UIMgr::PlacePanels() {
  int siblingIndex = 0, sortingOrder = 0;
  for (const Record& record : Records(m_ActivePanelInfoList)) {
    AbstractPanel* panel = record->abstractPanel();
    if (!panel) continue;
    panel->SetSiblingIndexAndSortingOrder(siblingIndex++, sortingOrder);
    // The next panel up starts from the highest order this one reports. Records without a panel
    // take neither a sibling index nor an order.
    sortingOrder = panel->maxSortingOrder();
  }
}

void UIMgr::ApplyHideMasks() {
  PanelHideMask mask = m_TopPanelHideMask;
  // Walks a copy from the top down, because SetActive may close panels; IsActive then skips the
  // records that have left the list.
  for (const Record& record : TopDown()) {
    if (!IsActive(record)) continue;
    const bool isSorted = record->sortIndex() >= 0;
    record->SetActive(isSorted && !HasFlags(mask, PanelHideMask::Hide), mask == PanelHideMask::None);
    // Added after the panel's own SetActive, so a mask affects only the panels below it. A panel
    // with a negative sort index stays inactive and hides nothing.
    if (isSorted) mask = PanelHideMask(static_cast<int>(mask) | static_cast<int>(record->hideMask()));
  }
}

void UIMgr::DeliverOpenings() {
  for (const Record& record : Records(m_ActivePanelInfoList)) {
    record->OpenPanel();
    // The remaining openings wait until the caller's loop has sorted and placed the panels again.
    if (m_PanelSortingOrderDirty) return;
  }
}

std::vector<AbstractPanel*> UIMgr::VisiblePanels() const {
  std::vector<AbstractPanel*> panels;
  for (const Record& record : m_ActivePanelInfoList) {
    const bool seen = record->panelState() >= PanelInfo::ePanelState::OnlyVisible;
    if (seen && record->isReady()) panels.push_back(record->abstractPanel());
  }
  return panels;
}

void UIMgr::SetPanelVisible(AbstractPanel* panel, bool visible) {
  if (PanelInfo* record = panel ? FindPanelInfoByPanelID(panel->panelID()) : nullptr) {
    record->SetCustomVisibleFlag(visible);
  }
}

void UIMgr::SetPanelVisible(UIKey uiID, bool visible) {
  for (const Record& record : TopDown(uiID)) record->SetCustomVisibleFlag(visible);
}

void UIMgr::SetTopPanelHideMask(PanelHideMask mask) {
  if (std::exchange(m_TopPanelHideMask, mask) != mask) SetPanelSortingOrderDirty();
}

void UIMgr::SetPanelStateDirtyByPanelId(int panelID) {
  if (PanelInfo* record = FindPanelInfoByPanelID(panelID)) record->SetStateDirty();
}

void UIMgr::OnBackKeyDownEvent(int, const Args& args) {
  const auto press = ArgAt(args, 0).Or(Ref<KeyCodeEventInfo>());
  if (!press) return;
  for (const Record& record : TopDown()) {
    if (!IsActive(record) || !record->isReady()) continue;
    const BackKeyCodeResult answer = record->abstractPanel()->OnBackKeyDown();
    // PROCESS marks the press but lets it travel on to lower panels; only BLOCK ends the walk.
    if (HasFlags(answer, BackKeyCodeResult::PROCESS)) press->Process();
    if (HasFlags(answer, BackKeyCodeResult::BLOCK)) return;
  }
}

}  // namespace Tovane
