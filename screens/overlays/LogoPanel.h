// The splash screen, from the launch until gameplay starts. An action among its arguments runs once it has been seen.
#pragma once

#include "platform/widgets/Image.h"
#include "puzzle/Game.h"
#include "ui/panels/AbstractPanel.h"

namespace Brindlecote::Game {

class LogoPanel : public AbstractPanel {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnPanelOpen(const Args& args) override;

 private:
  void OnTimeReach();

  Ref<Image> m_Bg, m_Logo;
  float m_ShowTime = 1;
  Action m_Listener;
  int m_TimeID = -1;
};

}  // namespace Brindlecote::Game
