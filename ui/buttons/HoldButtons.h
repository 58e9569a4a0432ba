// Buttons that are held down.
#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"

namespace Tovane {

// An event whose listeners are given a node.
using PlinthEvent_Object = Signal<Node&>;

// Fills a gauge while it is held and fires when that is full. The release still counts as a click.
class PressAndHoldButton : public Behaviour, public PointerHandler {
 public:
  PlinthEvent_Object onHoldEnough, onClick;
  Signal<> onPointerUp;
  bool interactable = true;

  void Describe(Fields& fields) override;
  void OnWake() override;
  void OnFrame() override;
  void OnDisable() override { LetGo(); }

  bool TakesTaps() const override { return interactable; }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent&) override;

 private:
  void SetHeldSeconds(std::optional<float> seconds);
  void LetGo();

  float m_RequireHoldTime = 0.4f, m_PressScale = 0.95f;
  Ref<Image> m_ImgTarget, m_ImgFill;
  SpritePtr m_SprDisable, m_SprOrigin;
  Vec3 m_ScaleOrigin;
  bool m_LastInterState = true;
  std::optional<float> m_PointDownTimer;  // While a hold is being counted.
};

// Repeats an action, faster and faster, while the button on its node is held.
class ButtonClickStay : public Behaviour, public PointerHandler {
 public:
  Action clickAction;

  void Describe(Fields& fields) override { FIELDS(interval); }
  void OnDisable() override { StopRepeating(); }
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { StopRepeating(); }

 private:
  static constexpr float kFirstInterval = 0.95f;

  Routine Repeat();
  void StopRepeating();

  float interval = kFirstInterval;
};

}  // namespace Tovane
