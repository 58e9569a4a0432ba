#include "editor/service/WebLoadingPanel.h"

#include "core/time/CallWithDelay.h"
#include "editor/service/LevelEditorHTTPMgr.h"
#include "puzzle/EventID.h"

namespace Brindlecote::Game {

void WebLoadingPanel::Describe(Fields& fields) {
  AbstractPanel::Describe(fields);
  FIELDS(m_TrsRootTexts);
}

// An answer may come before the overlay is shown; then it has nothing left to cover.
void WebLoadingPanel::OnPanelOpen(const Args&) {
  if (LevelEditorHTTPMgr::S().PendingRequests() == 0) return CloseSelfPanel();
  RegisterEvent(EventID::OnHttpResult, {this, [this](int, const Args&) { CloseSelfPanel(); }});
  m_TrsRootTexts->Start();
  m_CloseCall =
      CustomExtensions::CallWithDelay(*this, m_CloseCall, {this, &WebLoadingPanel::CloseSelfPanel}, kLongestSeconds);
}

void WebLoadingPanel::OnClose() {
  AbstractPanel::OnClose();
  m_TrsRootTexts->Stop();
}

}  // namespace Brindlecote::Game
