/*
 * Changes a toggle's state through SetIsOn, for clicks and for code alike, and leaves it to a
 * group above to switch the other toggles off.
 */
#include "platform/widgets/Toggle.h"

namespace Tovane {

void Toggle::Describe(Fields& fields) {
  Control::Describe(fields);
  FIELDS(m_IsOn);
  OPTIONAL_FIELDS(m_On, m_Off);
}

void Toggle::SetIsOn(bool isOn) {
  if (std::exchange(m_IsOn, isOn) == isOn) return;
  ShowState();
  // The others' listeners hear of the switching off before this toggle's hear that it is on.
  // Switching off never calls the group, so this does not go round in circles.
  if (ToggleGroup* group = GetNode().GetInParents<ToggleGroup>(); group && isOn) group->SwitchOffAllBut(*this);
  onValueChanged.CallGuarded(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  const ToggleGroup* group = GetNode().GetInParents<ToggleGroup>();
  const bool mustStayOn = m_IsOn && group && !group->AllowsSwitchOff();
  if (TakesTaps() && !mustStayOn) SetIsOn(!m_IsOn);
}

void Toggle::ShowState() {
  if (m_On) m_On->SetActive(m_IsOn);
  if (m_Off) m_Off->SetActive(!m_IsOn);
}

void ToggleGroup::SwitchOffAllBut(const Toggle& chosen) {
  for (Toggle* toggle : GetNode().GetAllInChildren<Toggle>(true)) {
    if (toggle != &chosen) toggle->SetIsOn(false);
  }
}

}  // namespace Tovane
