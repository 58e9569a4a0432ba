/*
 * Draws a random coin reward on opening, offers it plain or multiplied, and pays it into the
 * record. ShowOffer follows the multiplier bar as it moves, and both buttons end in Pay, directly
 * or after a video. Pay locks the offer and then hands over to the derived panel through
 * OnCoinsPaid.
 */
#include "screens/results/AbstractWinPanel.h"

#include "platform/base/Random.h"
#include "puzzle/Shorthand.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "res/game/GameConfig.h"
#include "res/language/TDLanguageTable.h"

namespace Brindlecote::Game {
namespace {

constexpr int kFewestCoins = 80, kMostCoins = 120;
constexpr int kPlainFlyingCoins = 15, kMultipliedFlyingCoins = 40;

}  // namespace

void AbstractWinPanel::Describe(Fields& fields) {
  SelfClosingPanel::Describe(fields);
  FIELDS(m_MultiplierBar, m_GetCoin, m_GetCoin1, m_GetCoinNormal, m_BtnSkip, m_BtnCoin);
}

void AbstractWinPanel::OnUIInit() {
  SelfClosingPanel::OnUIInit();
  Bind(m_BtnSkip, &AbstractWinPanel::OnBtnSkipCB);
  Bind(m_BtnCoin, &AbstractWinPanel::OnBtnCoinCB);
  m_MultiplierBar->onMoved.Add({this, &AbstractWinPanel::ShowOffer});
}

void AbstractWinPanel::OnPanelOpen(const Args&) {
  OpenDependPanel(UIID::TopBasePanel);
  PlaySound("win");
  m_AddCoinCount = Random::Range(kFewestCoins, kMostCoins + 1);
  m_GetCoinNormal->SetText(TDLanguageTable::GetFormat("End_getads", m_AddCoinCount));
  // The flag is true once the free claim has been used, and from then on the button asks for a
  // video.
  m_BtnCoin->GetNode().Find("ad")->SetActive(Player().isFirstFreeWinAdCoinUse);
  // Comes after the draw, since the offer multiplies m_AddCoinCount.
  ShowOffer();
}

void AbstractWinPanel::ShowOffer() {
  const int multiple = m_MultiplierBar->GetRewardMultiple();
  m_GetCoin->SetText(TDLanguageTable::GetFormat("Shop_getskin", multiple));
  m_GetCoin1->SetText(Format("+{0}", multiple * m_AddCoinCount));
}

void AbstractWinPanel::OnBtnCoinCB() {
  if (Player().isFirstFreeWinAdCoinUse && !GameConfig::S().isCheating) {
    return PlayRewardAd(m_ClaimAdTag, {this, [this] { Pay(Payout::MultipliedForVideo); }});
  }
  Player().SetFirstFreeWinAdCoinUse();
  Pay(Payout::Multiplied);
}

void AbstractWinPanel::Pay(Payout payout) {
  // A second tap, or a video that ends after the plain coins were taken, pays nothing more.
  if (std::exchange(m_IsPaid, true)) return;
  m_BtnSkip->SetInteractable(false);
  m_BtnCoin->SetInteractable(false);
  m_MultiplierBar->SetEnabled(false);

  const bool isPlain = payout == Payout::Plain;
  // With 100 coins and a multiple of 3, plain pays 100 and the other two 300.
  const int coins = m_AddCoinCount * (isPlain ? 1 : m_MultiplierBar->GetRewardMultiple());
  m_GetCoin1->SetText(Format("+{0}", coins));
  GameplayMgr::S().FlyDimondToCoinBar(isPlain ? kPlainFlyingCoins : kMultipliedFlyingCoins);
  Player().AddCoinNum(coins, false);
  PlaySound("coin");
  OnCoinsPaid(coins, payout);
}

}  // namespace Brindlecote::Game
