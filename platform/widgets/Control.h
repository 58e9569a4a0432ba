// What buttons, toggles and text fields share: a rectangle that takes the pointer, a switch that stops it reacting, and
// a tint over its subtree that shows it hovered, pressed or unavailable.
#pragma once

#include "platform/widgets/Pointer.h"
#include "platform/widgets/Widget.h"

namespace Tovane {

class Control : public Widget, public PointerHandler {
 public:
  void Describe(Fields& fields) override { FIELDS(m_Interactable, m_Feedback, m_HitPadding); }

  // The control's own switch.
  bool Interactable() const { return m_Interactable; }
  void SetInteractable(bool interactable) { Changes::Set(*this, m_Interactable, interactable); }

  // Whether it reacts now: it is enabled, and neither its own switch nor a canvas group above it says no.
  bool TakesTaps() const override;

  void Affect(WidgetScope& scope) const override;
  bool Catches(Vec2 localPoint) const override;

  void OnPointerEnter(const PointerEvent&) override { Changes::Set(*this, m_Hovered, true); }
  void OnPointerExit(const PointerEvent&) override { Changes::Set(*this, m_Hovered, false); }
  void OnPointerDown(const PointerEvent&) override { Changes::Set(*this, m_Pressed, TakesTaps()); }
  void OnPointerUp(const PointerEvent&) override { Changes::Set(*this, m_Pressed, false); }

 protected:
  bool IsPressed() const { return m_Pressed; }

 private:
  bool m_Interactable = true;
  bool m_Feedback = true;
  float m_HitPadding = 0;
  bool m_Hovered = false;
  bool m_Pressed = false;
};

}  // namespace Tovane
