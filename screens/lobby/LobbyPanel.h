// The home screen, between the game's three ways of playing: the numbered levels, the frog pond and the editor. It also
// leads to the level select, the settings and the shop, and shares the game.
#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "puzzle/Game.h"
#include "ui/panels/AbstractAnimPanel.h"

namespace Brindlecote::Game {

class LobbyPanel : public SelfClosingPanel {
 public:
  Signal<> onClickBtnStart, onClickBtnLevel, onClickBtnSet, onClickBtnShop, onClickBtnEditor;

  void Describe(Fields& fields) override;
  void OnFrame() override;

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const Args& args) override;

 private:
  void OnBtnStartCB();
  void OnBtnLevelCB();
  void OnBtnSetCB();
  void OnBtnShopCB();
  void OnBtnEditorCB();
  void OnBtnFrogCB();
  void OnBtnShareCB();
  void OnCheatBtn();

  void CheckDotShow();
  void OnUpdateSkinBgSprite();
  void OnSelectLevel();
  void OnGetPropWithShare() { m_SharedFlag = true; }

  // The developer's level input: a whole number there becomes the current level.
  void ApplyCheatLevel();

  Ref<Button> m_BtnStart, m_BtnLevel, m_BtnSet, m_BtnShop, m_BtnEditor, m_BtnForg, m_BtnShare, m_CheatBtn;
  Ref<Image> m_Bg;
  Ref<Node> m_RedDot, m_GuideHandDiy, m_ObjShareCoin;
  Ref<InputField> m_InputField;
  bool m_SharedFlag = false;  // The share badge is out of date.
};

}  // namespace Brindlecote::Game
