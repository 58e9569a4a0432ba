/*
 * Narrows one page, then widens the other after a delay of `duration`; the swap is immediate, so
 * Front() already names the incoming page.
 */
#include "ui/motion/FlipAnim.h"

namespace Tovane {

void FlipAnim::FlipPage(Ease ease, float duration) {
  Node& front = *m_FrontPage;
  Node& back = *m_BackPage;
  front.SetLocalScale(1);
  back.SetLocalScale({0, 1, 1});
  Tweens::Scale(front, {0, 1, 1}, duration).SetEase(ease);
  Tweens::Scale(back, {1, 1, 1}, duration).SetEase(ease).SetDelay(duration);
  std::swap(m_FrontPage, m_BackPage);
}

}  // namespace Tovane
