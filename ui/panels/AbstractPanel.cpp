/*
 * Ties a screen to the panel manager. A change of mask or visibility marks the manager's sort
 * dirty, and the manager comes back later through SetSiblingIndexAndSortingOrder and DeliverOpen.
 * View events that ask to show, hide or close end up in the manager too. A panel nested under a
 * parent page stays out of this traffic, as its canvases are numbered with those of the page above
 * it.
 */
#include "ui/panels/AbstractPanel.h"

#include "core/log/ERunner.h"
#include "platform/time/Clock.h"
#include "ui/panels/SortingOrderObserver.h"
#include "ui/panels/UIMgr.h"

namespace Tovane {

void AbstractPanel::Describe(Fields& fields) {
  AbstractPage::Describe(fields);
  FIELDS(m_HideMask);
}

// The first sort came before the pages woke, so they have not heard of their order yet.
void AbstractPanel::OnFirstFrame() {
  if (parentPage()) return;
  m_IsOrderDirty = true;
  UIMgr::S().SetPanelSortingOrderDirty();
}

void AbstractPanel::SetHideMask(PanelHideMask mask) {
  if (std::exchange(m_HideMask, mask) != mask && !parentPage()) UIMgr::S().SetPanelSortingOrderDirty();
}

void AbstractPanel::SetCustomVisibleFlag(bool visible) {
  if (std::exchange(m_CustomVisibleFlag, visible) == visible || parentPage()) return;
  UIMgr::S().SetPanelVisible(this, visible);
  UIMgr::S().SetPanelSortingOrderDirty();
}

void AbstractPanel::SetSiblingIndexAndSortingOrder(int siblingIndex, int sortingOrder) {
  // The same order again is skipped unless the dirty flag is set, so new canvases under this node
  // need that flag to be numbered.
  if (!m_IsOrderDirty && sortingOrder == m_SortingOrder) return;
  m_MaxSortingOrder = m_SortingOrder = sortingOrder;
  GetNode().SetSiblingIndex(siblingIndex);
  for (Canvas* canvas : GetNode().GetAllInChildren<Canvas>(true)) {
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(m_MaxSortingOrder);
    // With order 100 and three canvases, they get 100, 100 + CANVAS_OFFSET and 100 + 2 *
    // CANVAS_OFFSET, and m_MaxSortingOrder ends at 100 + 3 * CANVAS_OFFSET.
    m_MaxSortingOrder += UIMgr::CANVAS_OFFSET;
  }
  SendViewEvent(ViewEvent::OnSortingLayerUpdate);
  // Observers read their canvas's order, so they run after the loop has set it.
  for (auto* observer : GetNode().GetAllInChildren<SortingOrderObserver>()) observer->OnSortingOrderUpdate();
  m_IsOrderDirty = false;
}

void AbstractPanel::DeliverOpen(const Args& args) {
  m_LastOpenFrame = Clock::FrameCount();
  SendViewEvent(ViewEvent::OnPanelOpen);
  ERunner::Run([&] { OnPanelOpen(args); });
  SendViewEvent(ViewEvent::OnParamUpdate);
}

void AbstractPanel::OnViewEvent(ViewEvent event, const Args&) {
  if (parentPage()) return;
  if (event == ViewEvent::Action_ShowPanel) SetCustomVisibleFlag(true);
  if (event == ViewEvent::Action_HidePanel) SetCustomVisibleFlag(false);
  if (event == ViewEvent::Action_ClosePanel) UIMgr::S().ClosePanel(this);
}

void AbstractPanel::BeforDestroy() {
  if (!parentPage()) UIMgr::S().OnPanelForceDestroy(*this);
}

}  // namespace Tovane
