// The busy overlay of the level-sharing requests: letters that jump, wave upon wave, until the first request answers
// or, at the latest, 16 seconds have passed.
#pragma once

#include "screens/overlays/JumpingLetters.h"
#include "ui/panels/AbstractPanel.h"

namespace Brindlecote::Game {

class WebLoadingPanel : public AbstractPanel {
 public:
  static constexpr float kLongestSeconds = 16;

  void Describe(Fields& fields) override;

 protected:
  void OnPanelOpen(const Args& args) override;
  void OnClose() override;

 private:
  Ref<JumpingLetters> m_TrsRootTexts;
  RoutineId m_CloseCall = RoutineId::None;
};

}  // namespace Brindlecote::Game
