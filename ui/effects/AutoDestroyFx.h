// Small helpers of effects: a node that goes after a while, or hides; a bitmap-font label kept at its font's size; and
// an area that catches taps and draws nothing.
#pragma once

#include "platform/widgets/Graphic.h"
#include "platform/widgets/Text.h"

namespace Tovane {

class AutoDestroyFx : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_DestroyTime); }
  void OnFirstFrame() override { GetNode().DestroyAfter(m_DestroyTime); }

 private:
  float m_DestroyTime = 1;
};

// Hides its node a while after each enable; below 0 it never does.
class AutoDisableBehaviour : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_DelayTime); }
  void OnEnable() override;
  void OnDisable() override;

  float delayTime() const { return m_DelayTime; }
  void SetDelayTime(float seconds) { m_DelayTime = seconds; }

 private:
  float m_DelayTime = -1;
  int m_TimeItemID = 0;
};

// Scales a label in a bitmap font so that its font size holds: the font draws at its own line height.
class BitmapFontScaling : public Behaviour {
 public:
  void Describe(Fields& fields) override { OPTIONAL_FIELDS(targetText); }
  void OnFrame() override;

  int textSize = 0;
  float bitmapFontOriginScale = 0;
  Ref<Text> targetText;
};

// Takes taps and draws nothing. Its node goes to layer 10, which no camera draws; its canvas's camera finds it.
class RaycastArea : public Graphic {
 public:
  static constexpr int kUndrawnLayer = 10;

  void OnWake() override { GetNode().SetLayer(kUndrawnLayer); }
  void OnEnable() override { GetNode().SetLayer(kUndrawnLayer); }
  bool CatchesUnseen() const override { return true; }
};

}  // namespace Tovane
