// The controls over a frog level: the level number, the tongue's reach, the hint picture, four arrows, the attack
// button (held, it keeps the tongue on a stone), and home, settings, replay and hint. It keeps no state of its own.
#pragma once

#include "puzzle/panel/ControlPanel.h"

namespace Brindlecote::Game {

class FrogGameLevelPanel : public ControlPanel {
 public:
  static constexpr float kCellUnits = 78;

  Signal<> onClickBtnBack, onClickBtnShop, onClickBtnSet, onClickBtnReplay, onClickBtnTip;

  void Describe(Fields& fields) override;

  void OnAtkBtnClick(bool isDown);

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const Args& args) override;

 private:
  void OnUpdateGameFrogLevelPanelShow();
  void OnLanguageTableSwitchFinish();

  void OnBtnReplayCB();
  void OnBtnTipCB();
  void OnBtnHomeCB();
  void OnBtnSetCB();
  void UnlockTip();

  Ref<Text> m_TxtNum;
  Ref<Button> m_BtnBack, m_BtnShop, m_BtnAtk;
};

}  // namespace Brindlecote::Game
