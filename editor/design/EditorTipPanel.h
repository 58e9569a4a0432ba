// Tells what a design lacks when its test is refused: "1" a snake of two pieces, "2" an exit.
#pragma once

#include "puzzle/Game.h"
#include "ui/panels/AbstractAnimPanel.h"

namespace Brindlecote::Game {

class EditorTipPanel : public SelfClosingPanel {
 public:
  Signal<> onClickBtnNext;

  void Describe(Fields& fields) override {
    SelfClosingPanel::Describe(fields);
    FIELDS(m_BtnNext, _snakeObj, _exitObj);
  }

 protected:
  void OnUIInit() override {
    SelfClosingPanel::OnUIInit();
    Bind(m_BtnNext, onClickBtnNext, &EditorTipPanel::HideSelfWithAnim);
  }

  void OnPanelOpen(const Args& args) override {
    const std::string which = ArgAt(args, 0).ToString();
    _snakeObj->SetActive(which == "1");
    _exitObj->SetActive(which == "2");
  }

 private:
  Ref<Button> m_BtnNext;
  Ref<Node> _snakeObj, _exitObj;
};

}  // namespace Brindlecote::Game
