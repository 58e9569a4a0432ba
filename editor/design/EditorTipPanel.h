// Tells what a design lacks when its test is refused: "1" a snake of two pieces, "2" an exit.
#pragma once

#include "puzzle/Game.h"
#include "ui/panels/AbstractAnimPanel.h"

namespace Brindlecote::Game {

class EditorTipPanel : public SelfClosingPanel {
 public:
  // Its one argument: what the design lacks.
  static constexpr char kSnakeTooShort[] = "1", kNoExit[] = "2";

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
    _snakeObj->SetActive(which == kSnakeTooShort);
    _exitObj->SetActive(which == kNoExit);
  }

 private:
  Ref<Button> m_BtnNext;
  Ref<Node> _snakeObj, _exitObj;
};

}  // namespace Brindlecote::Game
