// Lies over every change of level, until OnCloseLoadingPanel. A template without a Bg image brings its own backdrop.
#pragma once

#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "screens/overlays/JumpingLetters.h"
#include "ui/panels/AbstractAnimPanel.h"

namespace Brindlecote::Game {

class LoadingPanel : public SelfClosingPanel {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnOpen() override;
  void OnPanelOpen(const Args& args) override;
  void OnClose() override { m_TrsRootTexts->Stop(); }

 private:
  void OnUpdateLoadProgress(int key, const Args& args);

  Ref<JumpingLetters> m_TrsRootTexts;
  Ref<Text> m_TextProgressValue;
  Ref<Image> m_Bg;
};

}  // namespace Brindlecote::Game
