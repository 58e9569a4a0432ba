// After the snake's death: start again, undo the fatal move, or take a hint. The level manager does all three.
#pragma once

#include "platform/widgets/Image.h"
#include "puzzle/Game.h"
#include "ui/panels/AbstractAnimPanel.h"

namespace Brindlecote::Game {

class LosePanel : public SelfClosingPanel {
 public:
  Signal<> onClickBtnReplay, onClickBtnTips;

  void Describe(Fields& fields) override;

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const Args& args) override;

 private:
  void OnUpdateStepShow();
  void OnBtnReplayCB();
  void OnBtnTipsCB();
  void OnBtnStepCB();

  Ref<Button> m_BtnReplay, m_BtnTips, m_BtnStep;
  Ref<Image> m_Bg;
};

}  // namespace Brindlecote::Game
