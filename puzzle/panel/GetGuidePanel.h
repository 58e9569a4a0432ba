// Offers the level's hint for a video, once the day's free hints are used up.
#pragma once

#include "puzzle/Game.h"
#include "ui/panels/AbstractAnimPanel.h"

namespace Brindlecote::Game {

class GetGuidePanel : public SelfClosingPanel {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnUIInit() override;

 private:
  void OnBtnGetAd();
  void OnBtnClose() { HideSelfWithAnim(); }
  void GrantHint();

  Ref<Button> m_btnGetAd, m_btnClose;
};

}  // namespace Brindlecote::Game
