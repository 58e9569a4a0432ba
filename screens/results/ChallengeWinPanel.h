// After the win of a level that was solved before. It pays nothing.
#pragma once

#include "platform/animation/Animator.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "puzzle/Game.h"
#include "ui/panels/AbstractAnimPanel.h"

namespace Brindlecote::Game {

class ChallengeWinPanel : public SelfClosingPanel {
 public:
  Signal<> onClickBtnNext;

  void Describe(Fields& fields) override;

 protected:
  void OnUIInit() override;
  void OnPanelOpen(const Args& args) override;

 private:
  void OnBtnNextCB();

  Ref<Animator> m_Mascot;
  Ref<Button> m_BtnNext, m_BtnShare;
  Ref<Image> m_Bg;
  Ref<Text> m_TextBtn;
};

}  // namespace Brindlecote::Game
