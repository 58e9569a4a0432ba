/*
 * Holds what the level panels share: it turns the four arrows into direction events, and fills the
 * title, the hint picture and the safe-area report when a subclass asks for them. The hold
 * callbacks meet in Press, which scales the arrow on press and release but sends the direction on
 * the press alone.
 */
#include "puzzle/panel/ControlPanel.h"

#include "puzzle/Shorthand.h"
#include "res/game/GameConfig.h"
#include "res/language/TDLanguageTable.h"

namespace Brindlecote::Game {

void ControlPanel::Describe(Fields& fields) {
  AbstractPanel::Describe(fields);
  FIELDS(m_Imgtop, m_Imgbottom, m_Imgleft, m_Imgright, m_BtnReplay, m_BtnTip, m_BtnSet, m_TxtLevel, m_ImgTip,
         m_SafeAreaRectTrans);
}

// An override has to call this one, or the arrows stay without handlers.
void ControlPanel::OnUIInit() {
  m_Imgtop->onHold.Add({this, &ControlPanel::OnTopBtnClick});
  m_Imgbottom->onHold.Add({this, &ControlPanel::OnBottomBtnClick});
  m_Imgleft->onHold.Add({this, &ControlPanel::OnLeftBtnClick});
  m_Imgright->onHold.Add({this, &ControlPanel::OnRightBtnClick});
}

void ControlPanel::Press(Button& arrow, CommonDirEnum dir, bool isDown) {
  constexpr float kPressedScale = 0.8f;
  arrow.GetNode().SetLocalScale(isDown ? kPressedScale : 1);
  if (isDown) Game::SendEvent(EventID::OnGameDirBtnClick, {dir});
}

void ControlPanel::ShowLevelNumber(int level) { m_TxtLevel->SetText(TDLanguageTable::GetFormat("Game_level", level)); }

void ControlPanel::ShowTipPicture(std::string_view path) {
  const SpritePtr picture = Resources().Load<Sprite>(path);
  m_ImgTip->SetSprite(picture);
  // Also switches the node back on after a level that had no picture.
  m_ImgTip->GetNode().SetActive(picture != nullptr);
  if (picture) m_ImgTip->SetNativeSize();
}

void ControlPanel::ReportSafeArea(float cellUnits) {
  // The cast drops the fraction: 500 units at 46 a cell make 10.87, reported as 10.
  SendEvent(EventID::OnSafeAreaJudge, {static_cast<int>(m_SafeAreaRectTrans->Size().x / cellUnits)});
}

void ControlPanel::BindCheat(Action win) {
  if (GameConfig::S().isCheating) m_TxtLevel->GetNode().Add<Button>().onClick.Add(std::move(win));
}

}  // namespace Brindlecote::Game
