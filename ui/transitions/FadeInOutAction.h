// A transition action that closes a round hole over the screen and opens it again over the next panel: the effect
// "SwitchAnimShaderAnim", copied into the transition panel.
#pragma once

#include "res/loading/ResLoader.h"
#include "ui/effects/UIBlinkImage.h"
#include "ui/transitions/TransitionPanel.h"

namespace Tovane {

class FadeInOutAction : public Object, public ITransitionAction {
 public:
  static constexpr char kEffect[] = "SwitchAnimShaderAnim";

  ITransitionHandler* transitionHandler() override { return m_Handler; }
  void SetTransitionHandler(ITransitionHandler* handler) override { m_Handler = handler; }
  bool transitionSameTime() override { return false; }
  // Loads the effect. Should it fail to load, the transition goes on without a look.
  void PrepareTransition() override;
  void TransitionIn(AbstractPanel* panel) override;
  void TransitionOut(AbstractPanel* panel) override;
  void OnTransitionDestroy() override;
  void OnNextPanelReady() override {}

 private:
  void OnEffectLoaded(bool success, IRes& res);

  ITransitionHandler* m_Handler = nullptr;
  Ref<ResLoader> m_ResLoader;
  Ref<SwitchAnimShaderEffect> m_Effect;
};

}  // namespace Tovane
