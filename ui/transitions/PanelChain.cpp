/*
 * Keeps a stack of panel requests and passes opening and closing on to the panel manager. Each
 * entry remembers its wish to be visible and applies it to the panel once it holds one.
 */
#include "ui/transitions/PanelChain.h"

#include "ui/panels/UIMgr.h"

namespace Tovane {

void PanelChain::OpenAction::Show() {
  if (!m_Panel) {
    const PanelCallback opened{this, &OpenAction::OnPanelOpen};
    if (m_MasterPanel) {
      UIMgr::S().OpenDependPanel(m_MasterPanel->panelID(), m_UIID, opened, m_Args);
    } else {
      UIMgr::S().OpenPanel(m_UIID, opened, m_Args);
    }
  }
  m_VisibleFlag = true;
  // Takes effect at once if the manager called back during the request above.
  if (m_Panel) m_Panel->SetCustomVisibleFlag(true);
}

void PanelChain::OpenAction::Hide() {
  m_VisibleFlag = false;
  if (m_Panel) m_Panel->SetCustomVisibleFlag(false);
}

void PanelChain::OpenAction::Close() {
  if (!m_Panel) return;
  if (m_MasterPanel) {
    UIMgr::S().CloseDependPanel(m_MasterPanel->panelID(), m_UIID);
  } else {
    UIMgr::S().ClosePanel(m_Panel.Get());
  }
}

void PanelChain::Open(UIKey uiID, AbstractPanel* masterPanel, Args args) {
  if (!m_Stack) m_Stack.emplace();
  auto action = std::make_shared<OpenAction>(uiID.Number(), masterPanel);
  action->SetParam(std::move(args));
  // Hidden before the new entry is pushed, so that the new one is left out.
  for (const auto& below : *m_Stack) below->Hide();
  m_Stack->push_back(action);
  action->Show();
}

void PanelChain::CloseTopPanel() {
  if (!m_Stack || m_Stack->empty()) return;
  // This copy keeps the entry alive after the pop, so it can still be closed.
  const std::shared_ptr<OpenAction> top = m_Stack->back();
  m_Stack->pop_back();
  top->Close();
  if (!m_Stack->empty()) m_Stack->back()->Show();
}

void PanelChain::CloseRootPanel() {
  if (m_RootPanel) UIMgr::S().ClosePanel(m_RootPanel.Get());
}

}  // namespace Tovane
