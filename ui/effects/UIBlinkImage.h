// Light effects driven through a material: a band of light that sweeps across an image now and then, and the round
// wipe that covers and uncovers the screen between two panels.
#pragma once

#include "platform/animation/Tween.h"
#include "platform/widgets/Image.h"

namespace Tovane {

class UIBlinkImage : public Behaviour {
 public:
  void Describe(Fields& fields) override {
    OPTIONAL_FIELDS(m_Speed, m_Tilling_x, m_StartOffset_x, m_StartDelayTime, m_BlinkInterval, m_BlinkTexture);
  }
  void OnEnable() override;
  void OnFirstFrame() override;
  void OnFrame() override;

  // A sweep now.
  void StartBlink();
  void ResetOffset() { Write(1); }
  void SetOffset(float offset) { Write(offset); }

  bool IsBlinking() const { return m_IsBlinking; }
  float Offset() const;

 private:
  void Write(float offset);

  Ref<Image> m_Image;
  bool m_HasMaterial = false;
  bool m_StartBlink = false, m_IsBlinking = false;
  float m_CurOffset = 0;
  float m_Speed = 1, m_Tilling_x = 1, m_StartOffset_x = 1;
  float m_StartDelayTime = 1, m_BlinkInterval = 3;
  SpritePtr m_BlinkTexture;
  float m_CurrentDelayTime = 0, m_CurrentIntervalTime = 0;
};

class SwitchAnimShaderEffect : public Behaviour {
 public:
  static constexpr float kOpen = 0.46f, kClosed = -0.1f;

  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_Image, m_FadeInDuration, m_FadeOutDuration, m_Radium); }
  void OnWake() override;
  void OnFrame() override { Apply(); }

  // Closes the hole over the screen, and opens it again.
  void FadeIn(Action callback);
  void FadeOut(Action callback);

  float Radium() const { return m_Radium; }

 private:
  void Apply();
  void RunTo(float from, float to, float seconds, Ease ease, Action callback);

  Ref<RawImage> m_Image;
  Material m_Material{Shader::Wipe};
  float m_FadeInDuration = 1, m_FadeOutDuration = 1;
  float m_Radium = 0.5f;
  bool m_HasInit = false;
  Tween m_Running;
};

}  // namespace Tovane
