/*
 * Hides itself on either button, but only the next button also sends the replay event, here
 * without the flag that the lose screen adds.
 */
#include "screens/results/RestartPanel.h"

#include "puzzle/EventID.h"

namespace Brindlecote::Game {

void RestartPanel::Describe(Fields& fields) {
  SelfClosingPanel::Describe(fields);
  FIELDS(m_Btnbtn_next, m_BtnClose);
}

void RestartPanel::OnUIInit() {
  SelfClosingPanel::OnUIInit();
  Bind(m_Btnbtn_next, onClickBtnbtn_next, &RestartPanel::OnBtnNextCB);
  Bind(m_BtnClose, onClickBtnClose, &RestartPanel::HideSelfWithAnim);
}

void RestartPanel::OnBtnNextCB() {
  HideSelfWithAnim();
  SendEvent(EventID::OnGame1BtnReplay);
}

}  // namespace Brindlecote::Game
