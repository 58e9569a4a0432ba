// Asks for a rating of one to five stars. Three or more lead on to the store's rating page.
#pragma once

#include "platform/widgets/Toggle.h"
#include "ui/panels/AbstractPanel.h"

namespace Tovane {

class ReviewPanel : public AbstractPanel {
 public:
  void Describe(Fields& fields) override;

  void ClickOk();

 protected:
  void OnUIInit() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  void ShowStar(size_t last);
  void HideStarsAfter(size_t last);

  std::vector<Ref<Toggle>> m_StarToggles;
  Ref<Button> m_BtnClose, m_BtnSure;
};

}  // namespace Tovane
