// After a design's test was won: the player names the author and publishes. The level file goes to the object storage,
// its address to the level-sharing service, and the page then shows the new level's id, which the player can share.
#pragma once

#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Text.h"
#include "puzzle/Game.h"
#include "ui/panels/AbstractAnimPanel.h"

namespace Brindlecote::Game {

class EditorTestSuccessPanel : public SelfClosingPanel {
 public:
  Signal<> onClickBtnUpload, onClickBtnContinue;

  void Describe(Fields& fields) override;

  // "{device id}_{milliseconds}"
  static std::string UploadName();

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const Args& args) override;
  void OnClose() override;

 private:
  void OnBtnUpLoadCB();
  void Up();
  void OnCreated(int levelId);
  void BanAllBtn() { m_Group->SetInteractable(false); }
  void ReleaseAllBtn() { m_Group->SetInteractable(true); }
  void OnBtnShareCB();

  Ref<InputField> m_Inputtxt_name;
  Ref<Button> m_BtnUpload, m_BtnContinue, m_BtnNext, m_BtnShare;
  Ref<Image> m_Bg;
  Ref<Node> pageUpload, pageSuccess, m_ObjShareTip;
  Ref<Text> m_TextSuccessLevelID;
  Ref<CanvasGroup> m_Group;
};

}  // namespace Brindlecote::Game
