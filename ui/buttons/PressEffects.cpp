/*
 * Eases a pressed node's scale down and back with tweens, and mirrors a toggle's value in two
 * nodes' active state.
 */
#include "ui/buttons/PressEffects.h"

#include "platform/animation/Tween.h"

namespace Tovane {

bool PopBtn::TakesTaps() const {
  const Control* control = GetNode().Get<Control>();
  return control && control->TakesTaps();
}

void PopBtn::OnPointerDown(const PointerEvent&) {
  if (TakesTaps()) ScaleTo(m_NormalScale * m_ClickDownScale);
}

void PopBtn::ScaleTo(Vec3 scale) {
  // A quick release would otherwise leave the press tween running against this one.
  Tweens::Kill(GetNode());
  Tweens::Scale(GetNode(), scale, m_ScaleTime);
}

void ToggleExtend::OnWake() {
  if (!m_Toggle) m_Toggle = GetNode().Get<Toggle>();
  if (!m_Toggle) return;
  m_Toggle->onValueChanged.Add({this, &ToggleExtend::ShowState});
  // The listener hears changes, so the starting value is applied here.
  ShowState(m_Toggle->IsOn());
}

void ToggleExtend::ShowState(bool isOn) {
  if (m_EnableStateRoot) m_EnableStateRoot->SetActive(isOn);
  if (m_DisableStateRoot) m_DisableStateRoot->SetActive(!isOn);
}

}  // namespace Tovane
