// The dimming layer that a dialog opens just under itself:
//
//   OpenDependPanel(EngineUI::MaskPanel, MaskPanel::kJustBelow, {});
#pragma once

#include "platform/animation/Tween.h"
#include "platform/widgets/Image.h"
#include "ui/panels/AbstractPanel.h"

namespace Tovane {

class MaskPanel : public AbstractPanel {
 public:
  static constexpr int kJustBelow = -1;
};

// One that fades in and out.
class MyMaskPanel : public AbstractPanel {
 public:
  void Describe(Fields& fields) override {
    AbstractPanel::Describe(fields);
    FIELDS(m_BgImage);
  }

 protected:
  void OnOpen() override {
    m_BgImage->SetAlpha(0);
    FadeTo(kDimAlpha).InRealTime();
  }
  void OnClose() override { FadeTo(0); }

 private:
  static constexpr float kDimAlpha = 0.8f, kFadeSeconds = 0.4f;

  Tween FadeTo(float alpha) {
    Tweens::Kill(m_BgImage->GetNode());
    return Tweens::Fade(m_BgImage->GetNode(), alpha, kFadeSeconds);
  }

  Ref<RawImage> m_BgImage;
};

}  // namespace Tovane
