// Asks before the control panel's restart button throws a level's moves away.
#pragma once

#include "puzzle/Game.h"
#include "ui/panels/AbstractAnimPanel.h"

namespace Brindlecote::Game {

class RestartPanel : public SelfClosingPanel {
 public:
  Signal<> onClickBtnbtn_next, onClickBtnClose;

  void Describe(Fields& fields) override;

 protected:
  void OnUIInit() override;

 private:
  void OnBtnNextCB();

  Ref<Button> m_Btnbtn_next, m_BtnClose;
};

}  // namespace Brindlecote::Game
