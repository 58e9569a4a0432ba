/*
 * Builds each effect from the basic tweens and hands back a handle to it. Most are sequences on
 * the target node, whose parts run one after the other. The typewriter instead counts characters
 * with a number tween, and the showing picture chains a second tween to the end of the first.
 */
#include "ui/motion/TweenHelper.h"

#include "platform/base/Strings.h"
#include "platform/scene/Scene.h"

namespace Tovane {
namespace TweenHelper {

Tween DoText(Text* label, const std::string& context, float speed) {
  if (!label || context.empty()) return {};
  // Cut by whole code points, since a cut inside a multi-byte UTF-8 character would give broken
  // text.
  const std::u32string characters = DecodeUtf8(context);
  const int count = static_cast<int>(characters.size());
  label->SetText("");
  // A character appears once its whole time has passed, so the last one with the end of the tween.
  return Tweens::Number(*label, 0, static_cast<float>(count), count * speed,
                        [label, characters, shown = std::make_shared<int>(0)](float typed) {
                          const int now = std::min(static_cast<int>(typed), static_cast<int>(characters.size()));
                          // The text is set only when the count changes: 1.2 and 1.7 both show one
                          // character. The count is shared, so copies of the lambda agree on it.
                          if (now == std::exchange(*shown, now)) return;
                          label->SetText(EncodeUtf8(std::u32string_view(characters).substr(0, now)));
                        });
}

Tween DoDelay(float duration) { return Tweens::Delay(Scene::Current().Root(), duration); }

Tween DoSpriteScale(Image* image, Run<bool> callback, bool bWin) {
  if (!image) return {};
  constexpr float kGrow = 0.8f, kStay = 2;
  Node& node = image->GetNode();
  // The handle returned is that of the growth; the shrink is a separate tween, made when the
  // growth completes. The callback comes after 0.8 + 2 + 0.8 = 3.6 s.
  return Tweens::Scale(node, 1, kGrow)
      .OnComplete(
          {&node, [&node, callback, bWin] {
             Tweens::Scale(node, 0, kGrow).SetDelay(kStay).OnComplete({kNoOwner, [callback, bWin] { callback(bWin); }});
           }});
}

Tween DoScale(Node& target, float dstValue, float duration, int loop) {
  // Read at the call, so a pulse begun in the middle of another takes that passing scale as its
  // rest.
  const Vec3 rest = target.LocalScale();
  return Tweens::Sequence(target)
      .Append(Tweens::Scale(target, dstValue, duration / 2).SetEase(Ease::InSine))
      .Append(Tweens::Scale(target, rest, duration / 2).SetEase(Ease::OutSine))
      .SetLoops(loop);
}

}  // namespace TweenHelper

namespace DoTweenAnimExtern {

Tween PlayScaleAnimQuence(Node& target, float delay, float duration, const std::vector<float>& allScale) {
  Tween sequence = Tweens::Sequence(target);
  if (delay > 0) sequence.AppendInterval(delay);
  // Three scales of 0.2 s after a delay of 0.5 s take 1.1 s in all.
  for (const float scale : allScale) sequence.Append(Tweens::Scale(target, scale, duration));
  return sequence;
}

Tween DoScale(Node& target, Vec3 targetScale, float duration) { return Tweens::Scale(target, targetScale, duration); }

Tween DoScaleBreathe(Node& target, float scaleFactor, float duration, bool /*loop*/) {
  constexpr int kBreaths = 100;
  return Tweens::Sequence(target)
      .Append(Tweens::Scale(target, 1 + scaleFactor, duration))
      .Append(Tweens::Scale(target, 1 - scaleFactor, duration))
      .SetLoops(kBreaths);
}

}  // namespace DoTweenAnimExtern
}  // namespace Tovane
