/*
 * Runs a switch between panels as a chain of steps: prepare, cover, load and open the next panel,
 * uncover, close. An action carries out the visible steps and reports when each ends, and the
 * report starts what follows; the panel is its own action when the parameters bring none. A step
 * may finish inside the call that began it, so a set m_OpenParam also marks a transition that is
 * still running.
 */
#include "ui/transitions/TransitionPanel.h"

#include "core/log/Log.h"
#include "platform/animation/Tween.h"
#include "ui/panels/UIDataTable.h"
#include "ui/panels/UIMgr.h"

namespace Tovane {

namespace TransitionHelper {

// The object must be owned by a shared_ptr, as one from CreateBuilder is, or shared_from_this
// throws. The argument then shares ownership once the caller's temporary is gone.
void OpenParam::Open() { UIMgr::S().OpenTopPanel(EngineUI::TransitionPanel, {}, {Value(shared_from_this())}); }

std::shared_ptr<OpenParam> CreateBuilder() { return std::make_shared<OpenParam>(); }

}  // namespace TransitionHelper

void TransitionPanel::OnPanelOpen(const Args& args) {
  m_OpenParam.reset();
  const auto param = args.empty() ? std::nullopt : args[0].TryAs<std::shared_ptr<TransitionHelper::OpenParam>>();
  if (!param || !*param) {
    CloseSelfPanel();
    return;
  }
  m_OpenParam = *param;
  m_Action = m_OpenParam->action() ? m_OpenParam->action().get() : this;
  m_Action->SetTransitionHandler(this);
  m_Action->PrepareTransition();
}

void TransitionPanel::OnTransitionPrepareFinish() {
  if (!m_OpenParam) return;
  // In same-time mode the load goes first and OnNextPanelOpen starts both cover and uncover;
  // otherwise the cover goes first and OnTransitionInFinish starts the load.
  if (m_Action->transitionSameTime()) {
    LoadNextPanel();
  } else {
    m_Action->TransitionIn(m_OpenParam->prePanel());
  }
}

// Loading may end the whole transition, and close this panel, before it returns: so what is needed after it is taken
// first.
void TransitionPanel::OnTransitionInFinish() {
  if (!m_OpenParam) return;
  const Ref<AbstractPanel> prePanel = m_OpenParam->prePanel();
  const bool closePrePanel = m_OpenParam->needClosePrePanel();
  if (!m_Action->transitionSameTime()) LoadNextPanel();
  if (closePrePanel && prePanel) UIMgr::S().ClosePanel(prePanel.Get());
}

// A next panel that nobody registered is taken as none, so the screen is still uncovered.
void TransitionPanel::LoadNextPanel() {
  if (m_NextPanelResLoader) {
    m_NextPanelResLoader->ReleaseAllRes();
  } else {
    m_NextPanelResLoader = ResLoader::Allocate("SwitchAnimPanel");
  }
  const int next = m_OpenParam->nextPanelUIID();
  const UIData* data = next >= 0 ? UIDataTable::Get(next) : nullptr;
  if (next >= 0 && !data) Log::e("TransitionPanel: no panel is registered as {0}", next);
  if (!data) {
    OnNextPanelResReady();
    return;
  }
  const std::shared_ptr<TransitionHelper::OpenParam> param = m_OpenParam;
  m_NextPanelResLoader->Add2Load(data->fullPath());
  m_NextPanelResLoader->Add2Load(data->DynamicResources(param->args()));
  m_NextPanelResLoader->LoadAsync({this, &TransitionPanel::OnNextPanelResReady});
}

void TransitionPanel::OnNextPanelResReady() {
  if (!m_OpenParam) return;
  // This copy keeps the arguments alive while OpenPanel runs, as its callback can close this panel
  // and reset m_OpenParam.
  const std::shared_ptr<TransitionHelper::OpenParam> param = m_OpenParam;
  const int next = param->nextPanelUIID();
  if (next >= 0 && UIDataTable::Get(next)) {
    UIMgr::S().OpenPanel(next, {this, [this](AbstractPanel& panel) { OnNextPanelOpen(&panel); }}, param->args());
  } else {
    OnNextPanelOpen(nullptr);
  }
  // The callback may already have ended the transition, and then m_Action is null.
  if (m_OpenParam) m_Action->OnNextPanelReady();
}

void TransitionPanel::OnNextPanelOpen(AbstractPanel* panel) {
  if (!m_OpenParam) return;
  ReturnLoader();
  m_NextPanel = panel;
  if (m_Action->transitionSameTime()) m_Action->TransitionIn(m_OpenParam->prePanel());
  if (m_OpenParam) m_Action->TransitionOut(panel);
}

void TransitionPanel::OnTransitionOutFinish() {
  if (!m_OpenParam) return;
  if (m_NextPanel) m_NextPanel->OnTransitionFinish(true);
  CloseSelfPanel();
}

void TransitionPanel::OnClose() {
  // m_Action is cleared before the call, so a nested close cannot end it twice. m_OpenParam is
  // released afterwards, because it may own the action.
  if (m_Action) std::exchange(m_Action, nullptr)->OnTransitionDestroy();
  m_OpenParam.reset();
  ReturnLoader();
}

void TransitionPanel::ReturnLoader() {
  if (m_NextPanelResLoader) m_NextPanelResLoader->Recycle2Cache();
  m_NextPanelResLoader = nullptr;
}

void ColorFadeTransition::Describe(Fields& fields) {
  TransitionPanel::Describe(fields);
  FIELDS(m_FadeImage, m_FadeInDuration, m_FadeOutDelayTime, m_FadeOutDuration);
}

// The alpha rises evenly, reaching 0.5 after half of m_FadeInDuration. Only the tween's completion
// reports the cover, so the load waits for a full one.
void ColorFadeTransition::TransitionIn(AbstractPanel*) {
  Image& image = *m_FadeImage;
  image.SetAlpha(0);
  Tweens::Number(image, 0, 1, m_FadeInDuration, [&image](float alpha) { image.SetAlpha(alpha); })
      .SetEase(Ease::Linear)
      .OnComplete({this, &ColorFadeTransition::OnTransitionInFinish});
}

// Starts from the image's present alpha, so nothing jumps if that is not 1. A negative delay
// counts as 0.
void ColorFadeTransition::TransitionOut(AbstractPanel*) {
  Image& image = *m_FadeImage;
  Tweens::Number(image, image.Alpha(), 0, m_FadeOutDuration, [&image](float alpha) { image.SetAlpha(alpha); })
      .SetDelay(std::max(m_FadeOutDelayTime, 0.0f))
      .SetEase(Ease::Linear)
      .OnComplete({this, &ColorFadeTransition::OnTransitionOutFinish});
}

}  // namespace Tovane
