/*
 * Lets the player change settings that live elsewhere: sound and music in AudioMgr, vibration and
 * name in the player's record. The panel keeps no copy of the switches, so a toggle flips the
 * owner's value and then UpdateBtnShow reads them back. The name goes the other way round: it is
 * loaded on opening and written only in OnClose.
 */
#include "screens/settings/SettingPanel.h"

#include "platform/base/Strings.h"
#include "platform/device/Session.h"
#include "puzzle/board/GameAdventureMgr.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "res/audio/AudioMgr.h"
#include "res/game/GameConfig.h"
#include "screens/OnOff.h"
#include "ui/game/UIID.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {
void SettingPanel::Describe(Fields& fields) {
  SelfClosingPanel::Describe(fields);
  FIELDS(m_BtnSound, m_BtnMusic, m_BtnBuzz, m_BtnLan, m_BtnBack, m_BtnClose, m_BtnPrivacyPolicy, m_InputName, m_Bg);
}

void SettingPanel::OnUIInit() {
  SelfClosingPanel::OnUIInit();
  Bind(m_BtnBack, onClickBtnBack, &SettingPanel::OnBtnBackCB);
  Bind(m_BtnClose, onClickBtnClose, &SettingPanel::HideSelfWithAnim);
  // The settings stay open behind the language list.
  Bind(m_BtnLan, onClickBtnLan, [] { UIMgr::S().OpenPanel(UIID::LanPanel); });
  Bind(m_BtnSound, onClickBtnSound, &SettingPanel::OnBtnSoundCB);
  Bind(m_BtnMusic, onClickBtnMusic, &SettingPanel::OnBtnMusicCB);
  Bind(m_BtnBuzz, onClickBtnBuzz, &SettingPanel::OnBtnBuzzCB);
  Bind(m_BtnPrivacyPolicy, &SettingPanel::OnBtnPrivacyPolicy);
}

void SettingPanel::OnPanelOpen(const Args& args) {
  RegisterEvent(EngineEventID::OnLanguageTableSwitchFinish, {this, [] {}});
  // The way out of play appears only if the opener passes true as the first argument. With no
  // argument it is hidden.
  m_BtnBack->GetNode().SetActive(ArgAt(args, 0).Or(false));
  UpdateBtnShow();
  m_Bg->SetSprite(GameplayMgr::S().curBgSkinSpriteSmall);
  // Without a stored name the field is left as it is.
  if (Player().IfUserNameSetted()) m_InputName->SetText(*Player().userName);
}

void SettingPanel::UpdateBtnShow() {
  // All three are redrawn after any one toggle, so the buttons show what the owners hold and not
  // what was asked for.
  ShowOnOff(m_BtnSound->GetNode(), AudioMgr::S().isSoundEnable());
  ShowOnOff(m_BtnMusic->GetNode(), AudioMgr::S().isMusicEnable());
  ShowOnOff(m_BtnBuzz->GetNode(), Player().isBuzzEnable);
}

void SettingPanel::OnBtnSoundCB() {
  AudioMgr::S().SetIsSoundEnable(!AudioMgr::S().isSoundEnable());
  UpdateBtnShow();
}

void SettingPanel::OnBtnMusicCB() {
  AudioMgr::S().SetIsMusicEnable(!AudioMgr::S().isMusicEnable());
  UpdateBtnShow();
}

void SettingPanel::OnBtnBuzzCB() {
  Player().SetBuzzEnable(!Player().isBuzzEnable);
  UpdateBtnShow();
}

void SettingPanel::OnBtnPrivacyPolicy() { Session::OpenUrl(GameConfig::S().privacyPolicyUrl); }

// Out of the level, or out of the frog pond, whichever runs behind the settings.
void SettingPanel::OnBtnBackCB() {
  HideSelfWithAnim();
  GameAdventureMgr* game = GameAdventureMgr::Current();
  // No current level manager is taken to mean the frog pond. This has to come first, since both
  // exits below call through the pointer.
  if (!game) return GameplayMgr::S().FrogBackToLobby();
  if (PlayMode() == GamePlayMode::Adventure) return game->BackToLobby();
  // Any mode other than Adventure, such as an editor test or a shared level, ends in the editor's
  // lobby.
  game->BackToEditorLobby();
}

// However the settings close, what is in the field is the name. An empty field keeps the one stored.
void SettingPanel::OnClose() {
  SelfClosingPanel::OnClose();
  const std::string typed = m_InputName->GetText();
  if (!typed.empty()) Player().SetUserName(std::string(Trim(typed)));
}

}  // namespace Brindlecote::Game
