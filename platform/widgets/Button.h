// A control that is clicked, or held like a key.
#pragma once

#include "platform/base/Signal.h"
#include "platform/widgets/Control.h"

namespace Tovane {

class Button : public Control {
 public:
  Signal<> onClick;

  // True at the press and false at its release, which always follows.
  Signal<bool> onHold;

  void OnPointerDown(const PointerEvent& event) override {
    Control::OnPointerDown(event);
    if (IsPressed()) onHold.CallGuarded(true);
  }

  void OnPointerUp(const PointerEvent& event) override {
    const bool wasHeld = IsPressed();
    Control::OnPointerUp(event);
    if (wasHeld) onHold.CallGuarded(false);
  }

  void OnPointerClick(const PointerEvent&) override {
    if (TakesTaps()) onClick.CallGuarded();
  }
};

}  // namespace Tovane
