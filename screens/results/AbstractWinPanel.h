// The coin reward that the snake's and the frog's win screens share (UI/Pieces/CoinOffer). The player takes the coins
// as they are, or claims a multiple of them: free the first time ever, and for a video after that. It pays once.
#pragma once

#include "platform/widgets/Text.h"
#include "screens/results/MultiplierBar.h"
#include "ui/panels/AbstractAnimPanel.h"

namespace Brindlecote::Game {

class AbstractWinPanel : public SelfClosingPanel {
 public:
  void Describe(Fields& fields) override;

 protected:
  enum class Payout { Plain, Multiplied, MultipliedForVideo };

  explicit AbstractWinPanel(std::string claimAdTag) : m_ClaimAdTag(std::move(claimAdTag)) {}

  // Call these two from their overrides. Opening brings the coin bar, the fanfare and the offer.
  void OnUIInit() override;
  void OnPanelOpen(const Args& args) override;

  // The coins are in the record, and on their way to the coin bar.
  virtual void OnCoinsPaid(int coins, Payout payout) = 0;

 private:
  void ShowOffer();
  void OnBtnSkipCB() { Pay(Payout::Plain); }
  void OnBtnCoinCB();
  void Pay(Payout payout);

  Ref<MultiplierBar> m_MultiplierBar;
  Ref<Text> m_GetCoin, m_GetCoin1, m_GetCoinNormal;  // The multiple, what it comes to, and the plain coins.
  Ref<Button> m_BtnSkip, m_BtnCoin;

  std::string m_ClaimAdTag;
  int m_AddCoinCount = 0;
  bool m_IsPaid = false;
};

}  // namespace Brindlecote::Game
