// The settings: sound, music and vibration, the language, the player's name (the author of the levels they publish),
// the privacy policy and, when opened from within play, a way out of the current mode.
#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "puzzle/Game.h"
#include "ui/panels/AbstractAnimPanel.h"

namespace Brindlecote::Game {

class SettingPanel : public SelfClosingPanel {
 public:
  Signal<> onClickBtnSound, onClickBtnMusic, onClickBtnBuzz, onClickBtnLan, onClickBtnBack, onClickBtnClose;

  void Describe(Fields& fields) override;

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const Args& args) override;
  void OnClose() override;

 private:
  void UpdateBtnShow();
  void OnBtnSoundCB();
  void OnBtnMusicCB();
  void OnBtnBuzzCB();
  void OnBtnPrivacyPolicy();
  void OnBtnBackCB();

  Ref<Button> m_BtnSound, m_BtnMusic, m_BtnBuzz, m_BtnLan, m_BtnBack, m_BtnClose, m_BtnPrivacyPolicy;
  Ref<InputField> m_InputName;
  Ref<Image> m_Bg;
};

}  // namespace Brindlecote::Game
