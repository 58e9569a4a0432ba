/*
 * Fades star images in and out. On waking, each star can get an endless sequence with its own
 * random times and delay, which sets them out of step. ShowOnce and ShowLoop go through Twinkle
 * instead, which takes a star over from whatever was fading it.
 */
#include "ui/motion/StarAnim.h"

#include "core/numbers/RandomHelper.h"
#include "platform/animation/Tween.h"

namespace Tovane {
namespace {

void Twinkle(Node& star, float delay, Vec2 lighting, Vec2 dimming) {
  // Ends the endless sequence from OnWake too, which would otherwise fight over the same fade.
  Tweens::Kill(star);
  Tweens::Sequence(star)
      .AppendInterval(delay)
      .Append(Tweens::Fade(star, 1, RandomHelper::Range(lighting.x, lighting.y)))
      .Append(Tweens::Fade(star, 0, RandomHelper::Range(dimming.x, dimming.y)));
}

}  // namespace

void StarAnim::OnWake() {
  if (m_Stars.empty()) {
    for (Image* image : GetNode().GetAllInChildren<Image>(true)) {
      if (&image->GetNode() != &GetNode()) m_Stars.emplace_back(image);
    }
  }
  if (!m_IsAutoPlay) return;
  for (const Ref<Image>& star : m_Stars) {
    if (!star) continue;
    Node& node = star->GetNode();
    Tweens::Sequence(node)
        .Append(Tweens::Fade(node, 0, RandomHelper::Range(1.0f, 2.0f)))
        .Append(Tweens::Fade(node, 1, RandomHelper::Range(0.5f, 2.0f)))
        .Forever()
        .SetDelay(RandomHelper::Range(1.0f, 4.0f));
  }
}

void StarAnim::ShowOnce() {
  for (const Ref<Image>& star : m_Stars) {
    if (star) Twinkle(star->GetNode(), 1, {0.2f, 0.5f}, {0.5f, 1});
  }
}

void StarAnim::ShowLoop() { StartRoutine(Flash()); }

Routine StarAnim::Flash() {
  // Longer than the longest twinkle, 0.8 + 0.3 + 0.6 = 1.7 s, so no star is cut off by the next
  // round.
  constexpr float kEvery = 1.8f;
  while (true) {
    for (const Ref<Image>& star : m_Stars) {
      if (star) Twinkle(star->GetNode(), 0.8f, {0.2f, 0.3f}, {0.5f, 0.6f});
    }
    co_await WaitGameSeconds(kEvery);
  }
}

}  // namespace Tovane
