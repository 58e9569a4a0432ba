// The controls over a snake level, in every play mode. The level manager opens and closes it, so there always is one.
#pragma once

#include "puzzle/panel/ControlPanel.h"
#include "puzzle/panel/NoticeTip.h"

namespace Brindlecote::Game {

class GameAdventurePanel : public ControlPanel {
 public:
  // Null while it is not open.
  static GameAdventurePanel* Current();

  Signal<> onClickBtnReplay, onClickBtnTip, onClickBtnHome, onClickBtnLevel, onClickBtnSet, onClickBtnShop,
      onClickBtnEditor;

  void Describe(Fields& fields) override;
  void OnFrame() override;

  bool IsRestartNoticeShowing() const { return m_NoticeTip->ActiveSelf(); }

  // There is a snake, and it has neither won nor died.
  static bool CheckCanTapBtn();

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const Args& args) override;

 private:
  void ListenToGame();

  // What it shows.
  void OnUpdateGame1PanelShow();
  void OnLanguageTableSwitchFinish();
  void OnUpdateStepShow();
  void CheckDotShow();

  // Its buttons.
  void OnBtnReplayCB();
  void OnBtnTipCB();
  void OnBtnHomeCB() { OnBtnLevelCB(); }
  void OnBtnLevelCB();
  void OnBtnSetCB();
  void OnBtnShopCB();
  void OnBtnEditorCB();
  void OnBtnStepCB();
  void OnBtnShareCB();
  void OnBtnNoticeTipCloseCB();

  // Notices and effects.
  void OnReplayBtnAnim(int key, const Args& args);
  void OnNoticeTipShow(int key, const Args& args);
  void OnTipBtnAnim(bool on);
  void OnGame1BtnReplay();
  void OnNoticeObjShow(int key, const Args& args);
  void OnPlayWinEff();
  void OnStartGuideTips(int key, const Args& args);

  Ref<Button> m_BtnHome, m_BtnLevel, m_BtnShop, m_BtnEditor, m_BtnStep, m_BtnShare, m_BtnNoticeTipClose;
  Ref<Node> m_NoticeTip;  // The restart notice.
  Ref<NoticeTip> m_ObjNoticeTip;
  Ref<Node> m_RedDot, m_GuideHandDiy, m_ObjShareCoin;
  Ref<Node> m_PlayWinEff, m_PlaySankeTipEff;

  ShakeLoop m_ReplayShake, m_TipShake;
  bool m_SharedFlag = false;  // The share marker is out of date.
};

}  // namespace Brindlecote::Game
