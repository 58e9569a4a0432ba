// The three small screens round the design screen: the intro of the editor, shown the first time; the four how-to
// pages, shown once by themselves and whenever the player asks; and the coin box that rewards design time.
#pragma once

#include "platform/widgets/Button.h"
#include "puzzle/Game.h"
#include "ui/panels/AbstractAnimPanel.h"
#include "ui/scrolling/PageView.h"

namespace Brindlecote::Game {

namespace EditorIntro {

// Keys of the key/value store, set once shown.
inline constexpr char kIntroKey[] = "SelfMadePanel";
inline constexpr char kGuideKey[] = "EditorGuidePanel";

// At each opening of the design screen: the intro, or else the how-to pages, the first time only.
void ShowFirstTime();

// The how-to pages, unless they have been shown by themselves already.
void ShowGuideOnce();

}  // namespace EditorIntro

class SelfMadePanel : public AbstractPanel {
 public:
  Signal<> onClickBtnbtn_next;

  void Describe(Fields& fields) override {
    AbstractPanel::Describe(fields);
    FIELDS(m_Btnbtn_next);
  }

 protected:
  void OnUIInit() override;

 private:
  Ref<Button> m_Btnbtn_next;
};

class EditorGuidePanel : public AbstractPanel {
 public:
  static constexpr int kPages = 4;

  void Describe(Fields& fields) override;

  void OnPageChanged(bool mayGoLeft, bool mayGoRight);
  void UpdateDotShow();

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const Args& args) override;

 private:
  Ref<PageView> m_PageView;
  Ref<Node> m_Content, m_TransDotGroup;
  Ref<Button> m_BtnLeft, m_BtnRight, m_BtnClose;
  Ref<Node> m_ObjGuide1, m_ObjGuide2, m_ObjGuide3, m_ObjGuide4;
};

class CoinRewardPanel : public SelfClosingPanel {
 public:
  Signal<> onClickBtnGet, onClickBtnAd;

  int m_BaseCoinNum = 100;
  int m_ADCoinNum = 500;

  void Describe(Fields& fields) override {
    SelfClosingPanel::Describe(fields);
    FIELDS(m_BtnGet, m_BtnAd);
  }

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const Args& args) override;

 private:
  void OnBtnGetCB();
  void OnBtnAdCB();
  void Reward(int coins, int flyingCoins, const std::string& event);

  Ref<Button> m_BtnGet, m_BtnAd;
};

}  // namespace Brindlecote::Game
