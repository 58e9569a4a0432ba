/*
 * The lobby screen: its buttons start the adventure or open other panels, and events keep its
 * background, red dot and share hint up to date. Start, editor and frog hide the lobby, while
 * level select, settings and shop are opened without hiding it. That leaves the lobby there to
 * hear OnSelectLevel and start the chosen level.
 */
#include "screens/lobby/LobbyPanel.h"

#include "platform/base/Strings.h"
#include "puzzle/Shorthand.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/panel/Markers.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "res/game/GameConfig.h"
#include "ui/game/UIID.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Game {

void LobbyPanel::Describe(Fields& fields) {
  SelfClosingPanel::Describe(fields);
  FIELDS(m_BtnStart, m_BtnLevel, m_BtnSet, m_BtnShop, m_BtnEditor, m_BtnForg, m_BtnShare, m_CheatBtn);
  FIELDS(m_Bg, m_RedDot, m_GuideHandDiy, m_ObjShareCoin, m_InputField);
}

void LobbyPanel::OnUIInit() {
  SelfClosingPanel::OnUIInit();
  Bind(m_BtnStart, onClickBtnStart, &LobbyPanel::OnBtnStartCB);
  Bind(m_BtnLevel, onClickBtnLevel, &LobbyPanel::OnBtnLevelCB);
  Bind(m_BtnSet, onClickBtnSet, &LobbyPanel::OnBtnSetCB);
  Bind(m_BtnShop, onClickBtnShop, &LobbyPanel::OnBtnShopCB);
  Bind(m_BtnEditor, onClickBtnEditor, &LobbyPanel::OnBtnEditorCB);
  Bind(m_BtnForg, &LobbyPanel::OnBtnFrogCB);
  Bind(m_BtnShare, &LobbyPanel::OnBtnShareCB);
  // Outside cheat mode the button is left without a handler, so the level field cannot be toggled
  // by it.
  if (GameConfig::S().isCheating) Bind(m_CheatBtn, &LobbyPanel::OnCheatBtn);
}

void LobbyPanel::OnPanelOpen(const Args&) {
  OpenDependPanel(UIID::TopBasePanel);
  RegisterEvent(EventID::OnUpdateSkinBgSprite, {this, &LobbyPanel::OnUpdateSkinBgSprite});
  // Events report only later changes, so the background, like the red dot below, is also set once
  // by hand on opening.
  OnUpdateSkinBgSprite();
  RegisterEvent(EventID::OnUpdateRedDotShow, {this, &LobbyPanel::CheckDotShow});
  RegisterEvent(EventID::OnSelectLevel, {this, &LobbyPanel::OnSelectLevel});
  RegisterEvent(EventID::OnGetPropWithShare, {this, &LobbyPanel::OnGetPropWithShare});
  CheckDotShow();
  // Makes the next OnFrame set the share hint, so it is right from the start.
  m_SharedFlag = true;
  Markers::UpdateDiyGuideShow(*m_GuideHandDiy);
}

void LobbyPanel::OnFrame() {
  // The exchange reads and clears the flag in one step: NextSharePays is asked once for each time
  // the flag is set, not in each frame.
  if (std::exchange(m_SharedFlag, false)) m_ObjShareCoin->SetActive(Player().NextSharePays());
}

void LobbyPanel::CheckDotShow() { m_RedDot->SetActive(Markers::ShopHasNews()); }

void LobbyPanel::OnUpdateSkinBgSprite() { m_Bg->SetSprite(GameplayMgr::S().curBgSkinSpriteSmall); }

// --- Its buttons ---

void LobbyPanel::OnBtnStartCB() {
  HideSelfWithAnim();
  // Has to come before the start, so that a level typed into the field is the current one when the
  // game begins.
  ApplyCheatLevel();
  GameplayMgr::S().StartAdventureModeGame();
}

void LobbyPanel::ApplyCheatLevel() {
  if (!GameConfig::S().isCheating) return;
  // Text that is no whole number, an empty field included, leaves the level as it is. Only the
  // current level is set; the count of unlocked levels stays.
  if (const auto level = ParseNumber<int>(Trim(m_InputField->GetText()))) Player().SetGameAdventureLevelNum(*level);
}

void LobbyPanel::OnCheatBtn() {
  Node& field = m_InputField->GetNode();
  // Each press flips the field between shown and hidden, going by the node's own active flag.
  field.SetActive(!field.ActiveSelf());
}

void LobbyPanel::OnBtnLevelCB() { UIMgr::S().OpenPanel(UIID::LevelPanel); }

void LobbyPanel::OnBtnSetCB() { UIMgr::S().OpenPanel(UIID::SettingPanel, {/*showBack=*/false}); }

void LobbyPanel::OnBtnShopCB() { UIMgr::S().OpenPanel(UIID::ShopPanel); }

void LobbyPanel::OnBtnEditorCB() {
  HideSelfWithAnim();
  Report("c_creative_icon");
  // Handles the guide hand that OnPanelOpen set up, before the editor's lobby opens.
  Markers::FollowDiyGuide(*m_GuideHandDiy);
  UIMgr::S().OpenPanel(UIID::EditorLobbyPanel);
}

void LobbyPanel::OnBtnFrogCB() {
  HideSelfWithAnim();
  UIMgr::S().OpenPanel(UIID::FrogLevelPanel);
  Report("c_frog_icon", {{"item_rank", Player().GetGameAdventureLevelNum()}});
}

void LobbyPanel::OnBtnShareCB() { GameplayMgr::S().Share("home"); }

// A level chosen in the level select over the lobby. The lobby leaves as for its start button, or it would stay over
// the new board.
void LobbyPanel::OnSelectLevel() {
  HideSelfWithAnim();
  // ApplyCheatLevel is not called on this path, so text left in the field cannot replace the level
  // just chosen.
  GameplayMgr::S().StartAdventureModeGame();
}

}  // namespace Brindlecote::Game
