/*
 * Builds each effect as a tween sequence on the node and hands it to the caller. Several recipes
 * first read the node's scale, position or rotation as the rest pose and build their steps around
 * it, so one started in the middle of another effect takes the half-way pose as rest. Of these
 * recipes only PlayMoveY stops the node's other tweens first. The first fades of PlayLargenEffect
 * and PlayShine are tweens of their own, outside the returned sequence.
 */
#include "ui/motion/Anim.h"

namespace Tovane::Anim {
namespace {

constexpr Color kClearWhite{1, 1, 1, 0};

// `axis` selects both the coordinate read and the move used, and must be x or y. With a rest of 10
// and a range of 5 the stops are 15, 10, 5 and 10; each leg takes `duration`, so a round lasts
// four times that.
Tween PingPong(Node& transform, float Vec3::*axis, float range, float duration) {
  const float rest = transform.LocalPosition().*axis;
  const auto to = [&](float place) {
    return axis == &Vec3::x ? Tweens::MoveLocalX(transform, place, duration)
                            : Tweens::MoveLocalY(transform, place, duration);
  };
  return Tweens::Sequence(transform)
      .Append(to(rest + range))
      .Append(to(rest))
      .Append(to(rest - range))
      .Append(to(rest))
      .Forever();
}

}  // namespace

Tween PlayBreathEffect(Node& transform, float duration, float delay, int loop) {
  const Vec3 rest = transform.LocalScale();
  // The second step ends at this same scale, so a repeat joins on without a jump.
  transform.SetLocalScale(rest * 0.95f);
  return Tweens::Sequence(transform)
      .Append(Tweens::Scale(transform, rest * 1.1f, duration).SetEase(Ease::InOutSine))
      .Append(Tweens::Scale(transform, rest * 0.95f, duration).SetEase(Ease::InOutSine))
      .SetLoops(loop)
      .SetEase(Ease::Linear)
      .SetDelay(delay);
}

Tween PlayJellyEffect(Node& transform, float s, float /*dur*/, int loop) {
  constexpr float kStep = 0.1f;
  const Vec3 rest = transform.LocalScale();
  // `s` is a factor on the present scale: 1.2 on a scale of 2 goes to 2.4 and back to 2.
  return Tweens::Sequence(transform)
      .Append(Tweens::Scale(transform, rest * s, kStep))
      .Append(Tweens::Scale(transform, rest, kStep))
      .SetEase(Ease::InOutBounce)
      .SetLoops(loop);
}

Tween PlayShakeEffect(Node& transform, float dur) {
  return Tweens::Sequence(transform)
      .Append(Tweens::Scale(transform, 1.1f, dur))
      .Append(Tweens::Scale(transform, 1, dur))
      .SetEase(Ease::OutBack);
}

Tween PlayRotateEffect(Node& transform, float degree, float duration, int loop) {
  // Both return legs aim at this angle, so the swing goes to either side of it. The four legs make
  // a loop last four times `duration`.
  const float rest = transform.LocalRotation();
  return Tweens::Sequence(transform)
      .Append(Tweens::RotateBy(transform, degree, duration))
      .Append(Tweens::Rotate(transform, rest, duration))
      .Append(Tweens::RotateBy(transform, -degree, duration))
      .Append(Tweens::Rotate(transform, rest, duration))
      .SetLoops(loop);
}

Tween PlayLargenEffect(Node& transform, float duration) {
  constexpr float kSeen = 0.3f, kLargest = 1.3f;
  transform.SetLocalScale(0);
  // Zero alpha lets the fade start from nothing; the image's own tint is replaced by white.
  if (Image* image = transform.Get<Image>()) image->SetColor(kClearWhite);
  // Runs beside the growth and takes as long, so the sequence's fade-out begins as this one ends.
  Tweens::Fade(transform, kSeen, duration);
  return Tweens::Sequence(transform)
      .Append(Tweens::Scale(transform, kLargest, duration))
      .Append(Tweens::Fade(transform, 0, duration))
      .SetEase(Ease::Linear);
}

Tween PlayMoveX(Node& transform, float endPos, float duration) {
  return Tweens::Sequence(transform).Append(Tweens::MoveLocalX(transform, endPos, duration)).Forever();
}

Tween PlayMoveY(Node& transform, float endPos, float duration) {
  // Also ends an endless move started on this node by another recipe, which would otherwise
  // compete for its position.
  Tweens::Kill(transform);
  return Tweens::Sequence(transform).Append(Tweens::MoveLocalY(transform, endPos, duration));
}

Tween PlayMoveUpDown(Node& transform, float range, float duration) {
  return PingPong(transform, &Vec3::y, range, duration);
}

Tween PlayPingPongMoveX(Node& transform, float range, float duration) {
  return PingPong(transform, &Vec3::x, range, duration);
}

Tween PlayPingPongMoveY(Node& transform, float range, float duration) {
  return PingPong(transform, &Vec3::y, range, duration);
}

Tween PlayShine(Image& image, float dur, float delay, float /*scale*/) {
  Node& node = image.GetNode();
  node.SetLocalScale(0);
  image.SetColor(kClearWhite);
  Tweens::Fade(node, 1, dur);
  return Tweens::Sequence(node)
      .Append(Tweens::Scale(node, 1, dur))
      .Append(Tweens::Fade(node, 0, dur))
      .SetEase(Ease::InOutQuad)
      .Forever()
      .SetDelay(delay);
}

}  // namespace Tovane::Anim
