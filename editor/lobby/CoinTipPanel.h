// When coins are short for designing or for another player's level: a rewarded video grants that one action.
// It opens with the action, which takes 1 once the video was watched, and the ad's tag.
#pragma once

#include "puzzle/Game.h"
#include "ui/panels/AbstractAnimPanel.h"

namespace Brindlecote::Game {

class CoinTipPanel : public SelfClosingPanel {
 public:
  using Granted = Callback<void(int paidBy)>;
  static constexpr int kByVideo = 1;

  Signal<> onClickBtnbtn_next, onClickBtnClose;

  void Describe(Fields& fields) override {
    SelfClosingPanel::Describe(fields);
    FIELDS(m_Btnbtn_next, m_BtnClose);
  }

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const Args& args) override;

 private:
  void OnBtnAdCB();

  Ref<Button> m_Btnbtn_next, m_BtnClose;
  Granted m_Cb;
  std::string _tag;
};

}  // namespace Brindlecote::Game
