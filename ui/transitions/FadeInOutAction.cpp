/*
 * Plays a screen effect in step with a transition handler. Preparing loads the effect and copies
 * it into the transition panel, and each stage then reports its end to the handler, which must be
 * set before the fades.
 */
#include "ui/transitions/FadeInOutAction.h"

#include "core/log/Log.h"
#include "platform/scene/Template.h"
#include "ui/layout/UIHelper.h"

namespace Tovane {

void FadeInOutAction::PrepareTransition() {
  if (m_ResLoader) {
    // A second preparation reuses the loader, emptied of its earlier resources.
    m_ResLoader->ReleaseAllRes();
  } else {
    m_ResLoader = ResLoader::Allocate("FadeInOutAnim");
  }
  m_ResLoader->Add2Load(kEffect, {this, &FadeInOutAction::OnEffectLoaded});
  m_ResLoader->LoadAsync();
}

void FadeInOutAction::OnEffectLoaded(bool success, IRes& res) {
  const auto effect = success ? AssetCast<Template>(res.asset()) : nullptr;
  AbstractPanel* panel = m_Handler ? m_Handler->transitionPanel() : nullptr;
  if (effect && panel) {
    Node& copy = effect->Instantiate(&panel->GetNode());
    UIHelper::AttachUI(copy, panel->GetNode());
    m_Effect = copy.Get<SwitchAnimShaderEffect>();
  }
  if (!m_Effect) Log::e("FadeInOutAction: {0} could not be shown", kEffect);
  // Reported after a failure too, or the transition would wait forever.
  if (m_Handler) m_Handler->OnTransitionPrepareFinish();
}

void FadeInOutAction::TransitionIn(AbstractPanel*) {
  // With no effect to play, the stage ends at once.
  if (!m_Effect) return m_Handler->OnTransitionInFinish();
  m_Effect->FadeIn({this, [this] { m_Handler->OnTransitionInFinish(); }});
}

void FadeInOutAction::TransitionOut(AbstractPanel*) {
  if (!m_Effect) return m_Handler->OnTransitionOutFinish();
  m_Effect->FadeOut({this, [this] { m_Handler->OnTransitionOutFinish(); }});
}

void FadeInOutAction::OnTransitionDestroy() {
  if (m_ResLoader) m_ResLoader->Recycle2Cache();
  m_ResLoader = nullptr;
}

}  // namespace Tovane
