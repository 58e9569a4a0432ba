// A stack of panels opened one over another: opening a panel hides those under it, and closing the top one shows the
// one below again.
#pragma once

#include <memory>
#include <vector>

#include "ui/panels/AbstractPanel.h"

namespace Tovane {

class PanelChain {
 public:
  // One panel of the chain, from before the manager hands it over until it is closed.
  class OpenAction : public Object {
   public:
    OpenAction(int uiID, AbstractPanel* masterPanel) : m_MasterPanel(masterPanel), m_UIID(uiID) {}

    void SetParam(Args args) { m_Args = std::move(args); }

    // Asks the manager for the panel until it has arrived. Until then hiding and showing are only noted, and the
    // panel keeps its own visibility when it comes.
    void Show();
    void Hide();
    // Nothing before the panel has arrived.
    void Close();
    void OnPanelOpen(AbstractPanel& panel) { m_Panel = &panel; }

    AbstractPanel* panel() const { return m_Panel.Get(); }
    bool visibleFlag() const { return m_VisibleFlag; }

   private:
    Ref<AbstractPanel> m_Panel;
    Ref<AbstractPanel> m_MasterPanel;  // Opens the panel as one that depends on it.
    int m_UIID;
    bool m_VisibleFlag = true;
    Args m_Args;
  };

  void Open(UIKey uiID, AbstractPanel* masterPanel = nullptr, Args args = {});
  // Closes the top panel and shows the one below it. Nothing on an empty chain.
  void CloseTopPanel();
  // Closes the root panel, and leaves the stack alone.
  void CloseRootPanel();

  int panelCount() const { return m_Stack ? static_cast<int>(m_Stack->size()) : 0; }
  AbstractPanel* rootPanel() const { return m_RootPanel.Get(); }
  void SetRootPanel(AbstractPanel* panel) { m_RootPanel = panel; }

 private:
  std::optional<std::vector<std::shared_ptr<OpenAction>>> m_Stack;
  Ref<AbstractPanel> m_RootPanel;
};

}  // namespace Tovane
