// Behaviours that show a press, or a toggle's state.
#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Toggle.h"

namespace Tovane {

// Eases the control on its node to a share of its scale while it is pressed.
class PopBtn : public Behaviour, public PointerHandler {
 public:
  void Describe(Fields& fields) override { FIELDS(m_ClickDownScale, m_ScaleTime); }
  void OnWake() override { m_NormalScale = GetNode().LocalScale(); }

  bool TakesTaps() const override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override { ScaleTo(m_NormalScale); }

 private:
  void ScaleTo(Vec3 scale);

  Vec3 m_ClickDownScale = Vec3::All(0.95f), m_NormalScale;
  float m_ScaleTime = 0.07f;
};

// Switches between two fixed scales, whatever state its button is in.
class PopButton : public Behaviour, public PointerHandler {
 public:
  void Describe(Fields& fields) override { FIELDS(m_ClickDownScale, m_NormalScale); }
  void OnPointerDown(const PointerEvent&) override { GetNode().SetLocalScale(m_ClickDownScale); }
  void OnPointerUp(const PointerEvent&) override { GetNode().SetLocalScale(m_NormalScale); }

 private:
  Vec3 m_ClickDownScale = Vec3::All(0.95f), m_NormalScale = Vec3::All(1);
};

// A button in the shape of its picture.
class PolygonButton : public Behaviour, public PointerHandler {
 public:
  Action onClick;

  void OnFirstFrame() override { GetNode().Require<Image>().SetAlphaHitThreshold(kLeastAlpha); }
  void OnPointerDown(const PointerEvent&) override { GetNode().Require<Image>().SetColor(kPressedTint); }
  void OnPointerUp(const PointerEvent&) override { GetNode().Require<Image>().SetColor({}); }
  void OnPointerClick(const PointerEvent&) override { onClick(); }

 private:
  static constexpr float kLeastAlpha = 0.1f;
  static constexpr Color kPressedTint{0.5f, 0.5f, 0.5f};
};

// Shows one node while a toggle is on and another while it is off.
class ToggleExtend : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_Toggle, m_EnableStateRoot, m_DisableStateRoot); }
  void OnWake() override;

 private:
  void ShowState(bool isOn);

  Ref<Toggle> m_Toggle;
  Ref<Node> m_EnableStateRoot, m_DisableStateRoot;
};

}  // namespace Tovane
