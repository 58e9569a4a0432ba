// After the first win of a numbered level, and after a shared level. It has three pages in turn: the coins, the way
// towards the next skin, and that skin once the way is complete. A shared level has only the first.
#pragma once

#include "platform/widgets/Image.h"
#include "screens/results/AbstractWinPanel.h"
#include "screens/results/SkinProgress.h"

namespace Brindlecote::Game {

class WinPanel : public AbstractWinPanel {
 public:
  WinPanel() : AbstractWinPanel("LevelCoin") {}
  void Describe(Fields& fields) override;

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const Args& args) override;
  void OnCoinsPaid(int coins, Payout payout) override;

 private:
  // The coins
  void ShowShareTip();
  void ShowRanking();
  void AfterCoins();

  // The way
  void SkinLogic();
  void ShowPercent(float percent);
  void OnProgressCounted();

  // The skin
  void ShowSkinRewardPage();
  void OnBtnSkinRewardGetCB();
  void OnBtnSkinRewardSkipCB();
  void GiveSkin();
  void OnBtnTip();
  void OnBtnTipBg() { m_TipView->SetActive(false); }
  void ReportSkin(const std::string& event) const;

  void Closethis();

  Ref<Image> m_Bg;
  Ref<Node> m_CoinPage, m_TransSnake_Win, m_NextSkinPriceObj, m_ObjShareCoin;
  Ref<Text> m_NextSkinPriceText, m_TextShareTip;
  Ref<Button> m_BtnShare;

  Ref<Node> m_SkinTrans;
  Ref<Image> m_SkinIcon, m_SkinProgress;  // The second covers the first, and recedes.
  Ref<Text> m_SkinPercent;

  Ref<Node> m_SkinRewardPage, m_TipView;
  Ref<Image> m_SkinRewardIcon, m_TipIcon;
  Ref<Button> m_BtnSkinRewardGet, m_BtnSkinRewardSkip, m_BtnTip, m_BtnTipBg;

  std::optional<SkinProgress> m_Skin;
  RoutineId m_PreviewEnd = RoutineId::None;
};

}  // namespace Brindlecote::Game
