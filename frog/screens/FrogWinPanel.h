// After a frog level: the coin offer of the snake's win screen, and then the next frog level behind the frog's
// loading screen. An interstitial follows, unless a video was watched here.
#pragma once

#include "screens/results/AbstractWinPanel.h"

namespace Brindlecote::Game {

class FrogWinPanel : public AbstractWinPanel {
 public:
  static constexpr float kNextLevelSeconds = 2;

  FrogWinPanel() : AbstractWinPanel("ForgLevelCoin") {}

 protected:
  void OnPanelOpen(const Args& args) override;
  void OnCoinsPaid(int coins, Payout payout) override;
  void OnPanelHideComplete() override;

 private:
  void Closethis();

  bool m_IsVideoPlayed = false;
};

}  // namespace Brindlecote::Game
