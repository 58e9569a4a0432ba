/*
 * Hides a node some time after it is enabled, and rescales a bitmap-font label when its font size
 * changes. The timer's ID ties enabling to disabling, so a hide still pending does not carry over
 * into the next enable.
 */
#include "ui/effects/AutoDestroyFx.h"

#include "core/time/Timer.h"

namespace Tovane {

void AutoDisableBehaviour::OnEnable() {
  // Zero turns the hiding off too, not only negative values.
  if (m_DelayTime <= 0) return;
  m_TimeItemID = Timer::S().Post2Scale({this, [this] { GetNode().SetActive(false); }}, m_DelayTime);
}

void AutoDisableBehaviour::OnDisable() {
  if (Timer* timer = Timer::Existing(); timer && m_TimeItemID) timer->Cancel(m_TimeItemID);
  m_TimeItemID = 0;
}

void BitmapFontScaling::OnFrame() {
  if (!targetText) targetText = GetNode().Get<Text>();
  if (!targetText || !targetText->Font()) return;
  const int size = static_cast<int>(targetText->FontSize());
  if (size == textSize) return;
  textSize = size;
  bitmapFontOriginScale = targetText->Font()->LineHeight();
  // Size 36 in a font with a line height of 24 gives a scale of 1.5; a size or height of zero
  // falls back to 1.
  const float scale = textSize > 0 && bitmapFontOriginScale > 0 ? textSize / bitmapFontOriginScale : 1;
  GetNode().SetLocalScale(scale);
}

}  // namespace Tovane
