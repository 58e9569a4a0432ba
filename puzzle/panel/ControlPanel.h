// What the panels over a snake level and over a frog level share (with the template UI/Pieces/ControlPanel): the four
// arrows, the title, the level's hint picture, and the safe area to which the board is fitted.
#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "puzzle/level/CommonDirEnum.h"
#include "ui/panels/AbstractPanel.h"

namespace Brindlecote::Game {

class ControlPanel : public AbstractPanel {
 public:
  void Describe(Fields& fields) override;

  // An arrow steers when it is pressed, once, however long it is held.
  void OnTopBtnClick(bool isDown) { Press(*m_Imgtop, CommonDirEnum::Up, isDown); }
  void OnBottomBtnClick(bool isDown) { Press(*m_Imgbottom, CommonDirEnum::Down, isDown); }
  void OnLeftBtnClick(bool isDown) { Press(*m_Imgleft, CommonDirEnum::Left, isDown); }
  void OnRightBtnClick(bool isDown) { Press(*m_Imgright, CommonDirEnum::Right, isDown); }

 protected:
  void OnUIInit() override;

  void ShowLevelNumber(int level);

  // At the picture's own size. Without such a picture, nothing shows.
  void ShowTipPicture(std::string_view path);

  // Sends OnSafeAreaJudge with the number of whole cells, that many units wide, which fit.
  void ReportSafeArea(float cellUnits);

  // For developers: with the cheating switch on, a tap on the title does that.
  void BindCheat(Action win);

  Ref<Text> m_TxtLevel;
  Ref<Button> m_BtnReplay, m_BtnTip, m_BtnSet;

 private:
  static void Press(Button& arrow, CommonDirEnum dir, bool isDown);

  Ref<Button> m_Imgtop, m_Imgbottom, m_Imgleft, m_Imgright;
  Ref<Image> m_ImgTip;
  Ref<Node> m_SafeAreaRectTrans;
};

}  // namespace Brindlecote::Game
