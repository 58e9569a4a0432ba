/*
 * Maps a progress from 0 to 1 onto an easing curve. The call operator splits the enum value into a
 * shape and a side by arithmetic, so Shape and Side must keep the order used in Ease. Each shape
 * has just an ease-in formula, from which the other two sides are mirrored.
 */
#include "platform/animation/Ease.h"

#include "platform/base/Math.h"

namespace Tovane {
namespace {

enum class Shape { Sine, Quad, Cubic, Quart, Quint, Back, Elastic, Bounce };
enum class Side { In, Out, InOut };
constexpr int kSides = 3;

// Four parabolas, each half as wide as the one before.
float BounceOut(float t) {
  constexpr float kSpan = 2.75f;
  const auto arc = [t](float middle, float halfWidth) {
    return 1 - halfWidth * halfWidth + std::pow(t * kSpan - middle, 2.0f);
  };
  if (t < 1 / kSpan) return arc(0, 1);
  if (t < 2 / kSpan) return arc(1.5f, 0.5f);
  return t < 2.5f / kSpan ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

float ElasticIn(float t, const Easing& easing) {
  const float amplitude = std::max(easing.amplitude, 1.0f);
  // The asin term shifts the wave so that the result is 1 at t = 1; an amplitude below 1 would
  // leave its domain.
  return amplitude * std::exp2(10 * (t - 1)) * std::sin((1 - t) * 2 * kPi / easing.period + std::asin(1 / amplitude));
}

float EaseIn(Shape shape, float t, const Easing& easing) {
  constexpr float kOvershoot = 1.70158f;  // A tenth of the way.
  switch (shape) {
    case Shape::Sine: return 1 - std::cos(t * kPi / 2);
    case Shape::Quad: return t * t;
    case Shape::Cubic: return t * t * t;
    case Shape::Quart: return t * t * t * t;
    case Shape::Quint: return t * t * t * t * t;
    case Shape::Back: return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Shape::Elastic: return ElasticIn(t, easing);
    case Shape::Bounce: return 1 - BounceOut(1 - t);
  }
  return t;
}

}  // namespace

float Easing::operator()(float t) const {
  if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);
  // OutCubic is 8, so the index is 7: 7 / 3 = 2 is Cubic and 7 % 3 = 1 is Out.
  const int index = static_cast<int>(ease) - 1;
  const auto in = [&](float at) { return EaseIn(static_cast<Shape>(index / kSides), at, *this); };
  switch (static_cast<Side>(index % kSides)) {
    case Side::In: return in(t);
    case Side::Out: return 1 - in(1 - t);
    case Side::InOut: break;
  }
  // For InOutQuad at 0.75: in(0.5) is 0.25, giving 1 - 0.125 = 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace Tovane
