// A small screen that points the player to the official build of the app: its download button opens that build's store
// page. Nothing in the game opens it, and the game's registry has no row for it.
#pragma once

#include "ui/panels/AbstractPanel.h"

namespace Tovane {

class OfficialVersionAdPanel : public AbstractPanel {
 public:
  void Describe(Fields& fields) override;

  void OnClickDownloadButton();

 protected:
  void OnUIInit() override;
  void OnOpen() override;

 private:
  Ref<Button> m_DownloadButton, m_CloseButton;
};

}  // namespace Tovane
