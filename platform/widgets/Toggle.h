// A control that a click switches on and off, and the group that keeps one of several on.
#pragma once

#include "platform/base/Signal.h"
#include "platform/widgets/Control.h"

namespace Tovane {

class ToggleGroup;

class Toggle : public Control {
 public:
  Signal<bool> onValueChanged;

  void Describe(Fields& fields) override;
  void OnWake() override { ShowState(); }

  bool IsOn() const { return m_IsOn; }
  void SetIsOn(bool isOn);

  void OnPointerClick(const PointerEvent&) override;

 private:
  void ShowState();

  bool m_IsOn = false;
  Ref<Node> m_On, m_Off;  // Each is active only in its state.
};

// Of the toggles below it, at most one is on.
class ToggleGroup : public Behaviour {
 public:
  void Describe(Fields& fields) override { FIELDS(m_AllowSwitchOff); }

  // Whether a click may switch off the one that is on.
  bool AllowsSwitchOff() const { return m_AllowSwitchOff; }

  void SwitchOffAllBut(const Toggle& chosen);

 private:
  bool m_AllowSwitchOff = false;
};

}  // namespace Tovane
