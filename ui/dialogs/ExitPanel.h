// Asks whether to quit the application.
#pragma once

#include "ui/panels/AbstractPanel.h"

namespace Tovane {

class ExitPanel : public AbstractPanel {
 public:
  void Describe(Fields& fields) override;
  BackKeyCodeResult OnBackKeyDown() override;

 protected:
  void OnUIInit() override;
  // Paired with the show event in OnClose. Keep the two together, or listeners get a hide that is
  // never followed by a show.
  void OnOpen() override { SendEvent(EngineEventID::OnNeedHideBanner); }
  void OnPanelOpen(const Args& args) override;
  void OnClose() override { SendEvent(EngineEventID::OnNeedShowBanner); }

 private:
  Ref<Button> m_OkButton, m_CancelButton;
};

}  // namespace Tovane
