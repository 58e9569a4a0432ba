/*
 * Confirming requests a quit without closing the panel here, while the cancel button and the back
 * key both just close it; opening the panel also opens a mask below it.
 */
#include "ui/dialogs/ExitPanel.h"

#include "platform/device/Session.h"
#include "ui/dialogs/MaskPanel.h"

namespace Tovane {

void ExitPanel::Describe(Fields& fields) {
  AbstractPanel::Describe(fields);
  FIELDS(m_OkButton, m_CancelButton);
}

void ExitPanel::OnUIInit() {
  Bind(m_OkButton, [] { Session::RequestQuit(); });
  Bind(m_CancelButton, &ExitPanel::CloseSelfPanel);
}

void ExitPanel::OnPanelOpen(const Args&) { OpenDependPanel(EngineUI::MaskPanel, MaskPanel::kJustBelow, {}); }

BackKeyCodeResult ExitPanel::OnBackKeyDown() {
  CloseSelfPanel();
  return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

}  // namespace Tovane
