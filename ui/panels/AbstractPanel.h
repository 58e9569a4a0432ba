// A screen: a page at the top of the panel tree, with a place in the sort, a hide mask and a visibility flag.
#pragma once

#include "ui/panels/AbstractPage.h"

namespace Tovane {

class AbstractPanel : public AbstractPage {
 public:
  void Describe(Fields& fields) override;
  void OnFirstFrame() override;

  PanelHideMask hideMask() const { return m_HideMask; }
  void SetHideMask(PanelHideMask mask);

  // The screen's own wish to be seen. A hidden screen stays open and keeps running.
  bool customVisibleFlag() const { return m_CustomVisibleFlag; }
  void SetCustomVisibleFlag(bool visible);

  int lastOpenFrame() const { return m_LastOpenFrame; }

  // Above 0, it takes the place of the index that the manager works out.
  virtual int sortIndex() const { return -1; }

  // The first canvas order that is free above this panel.
  int maxSortingOrder() const { return m_MaxSortingOrder; }
  void SetMaxSortingOrder(int order) { m_MaxSortingOrder = order; }

  bool isOrderDirty() const { return m_IsOrderDirty; }
  void SetSortingOrderDirty() { m_IsOrderDirty = true; }

  // --- Called by the manager ---

  void SetSiblingIndexAndSortingOrder(int siblingIndex, int sortingOrder);
  void DeliverOpen(const Args& args);
  void OnPanelClose() { SendViewEvent(ViewEvent::OnPanelClose); }

  virtual void OnBecomeHide() {}
  virtual void OnBecomeVisible() {}
  virtual BackKeyCodeResult OnBackKeyDown() { return BackKeyCodeResult::NONE; }
  virtual void OnTransitionFinish(bool /*mode*/) {}

  // Someone is about to open the panel again. If it is on its way out, this is its last chance to go.
  virtual void FinishLeaving() {}

 protected:
  // At every opening, also of a panel that is open already; after OnOpen.
  virtual void OnPanelOpen(const Args& /*args*/) {}

  void OnViewEvent(ViewEvent event, const Args& args) override;
  void BeforDestroy() override;

 private:
  PanelHideMask m_HideMask = PanelHideMask::None;
  bool m_CustomVisibleFlag = true;
  bool m_IsOrderDirty = false;
  int m_SortingOrder = -1, m_MaxSortingOrder = -1;
  int m_LastOpenFrame = -1;
};

}  // namespace Tovane
