/*
 * Drives two material effects by writing one shader number over time. The sweep is a small state
 * machine run from OnFrame: a first delay, then a sweep, then an interval, and from there sweep
 * and interval in turn. The wipe keeps its radius in a field that a tween changes, while the frame
 * callback carries that field to the image.
 */
#include "ui/effects/UIBlinkImage.h"

#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

namespace Tovane {

// Enabling the node again starts over with the first delay, even if a sweep was under way.
void UIBlinkImage::OnEnable() {
  m_StartBlink = m_IsBlinking = false;
  m_CurrentDelayTime = m_CurrentIntervalTime = 0;
}

// The sweep's material knows its start offset, so that it crosses as the offset falls by one from there.
void UIBlinkImage::OnFirstFrame() {
  m_Image = GetNode().Get<Image>();
  if (!m_Image) return;
  Material material(*FindShader("UIBlinkImage"));
  material.Set("_BlinkTexture", m_BlinkTexture);
  material.Set("_BlinkTextureScale", Vec2(m_Tilling_x, 1));
  material.Set("_StartOffset", m_StartOffset_x);
  material.Set("_CurrentOffset", -1.0f);
  m_Image->SetMaterial(std::move(material));
  m_HasMaterial = true;
}

// A sweep is a looping decoration; between sweeps, only the frame at which the next one starts is needed.
void UIBlinkImage::OnFrame() {
  const float frame = Clock::GameDelta();
  Scene& scene = Scene::Current();
  if (!m_StartBlink) {
    m_CurrentDelayTime += frame;
    if (m_CurrentDelayTime > m_StartDelayTime) StartBlink();
    return scene.WantFrameAfter(m_StartDelayTime - m_CurrentDelayTime, false);
  }
  if (m_IsBlinking) {
    const Changes::Paced paced;
    // The offset falls from 1 to 0, so a sweep lasts 1 / m_Speed seconds: half a second at speed
    // 2. With a start offset of 1 the material sees 2 down to about 1.
    m_CurOffset -= frame * m_Speed;
    Write(m_CurOffset + m_StartOffset_x);
    if (m_CurOffset <= 0) m_IsBlinking = false;
    return scene.WantFrame(Scene::Pace::Decoration);
  }
  // Time counts here only while no sweep runs, so the interval lies between the end of one sweep
  // and the start of the next.
  m_CurrentIntervalTime += frame;
  if (m_CurrentIntervalTime > m_BlinkInterval) StartBlink();
  scene.WantFrameAfter(m_BlinkInterval - m_CurrentIntervalTime, false);
}

// Also during the first wait, which it ends.
void UIBlinkImage::StartBlink() {
  m_StartBlink = m_IsBlinking = true;
  m_CurOffset = 1;
  m_CurrentIntervalTime = 0;
}

float UIBlinkImage::Offset() const { return m_HasMaterial ? m_Image->GetMaterial().Get("_CurrentOffset").Or(0.0f) : 0; }

// Leaves m_CurOffset alone, so a value set from outside during a sweep lasts only until the next
// frame writes over it.
void UIBlinkImage::Write(float offset) {
  if (m_HasMaterial && m_Image) m_Image->GetMaterial().Set("_CurrentOffset", offset);
}

void SwitchAnimShaderEffect::OnWake() {
  if (!m_Image) m_Image = GetNode().Get<RawImage>();
  // Only the first wake applies the material here.
  if (!std::exchange(m_HasInit, true)) Apply();
}

void SwitchAnimShaderEffect::Apply() {
  m_Material.Set("_Radium", m_Radium);
  if (m_Image) m_Image->SetMaterial(m_Material);
}

void SwitchAnimShaderEffect::FadeIn(Action callback) {
  RunTo(kOpen, kClosed, m_FadeInDuration, Ease::Linear, std::move(callback));
}

void SwitchAnimShaderEffect::FadeOut(Action callback) {
  RunTo(kClosed, kOpen, m_FadeOutDuration, Ease::InQuad, std::move(callback));
}

void SwitchAnimShaderEffect::RunTo(float from, float to, float seconds, Ease ease, Action callback) {
  // The old tween must stop before the radius is reset, or two tweens would write m_Radium in turn
  // when one fade interrupts another.
  m_Running.Kill();
  m_Radium = from;
  Apply();
  // The tween changes the field alone; Apply, called from OnFrame, brings it to the material.
  m_Running = Tweens::Number(*this, from, to, seconds, [this](float radius) { m_Radium = radius; })
                  .SetEase(ease)
                  .OnComplete(std::move(callback));
}

}  // namespace Tovane
