/*
 * Holds the parts of the transform that need trigonometry or a division.
 */
#include "platform/base/Math.h"

namespace Tovane {

Vec2 UnitVector(float degrees) {
  if (degrees == 0) return {1, 0};
  const Vec2 unit(std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree));
  // In floats the cosine of 90 degrees is not quite 0; rounding makes the vector exactly (0, 1).
  return std::fmod(degrees, 90.0f) == 0 ? Vec2(std::round(unit.x), std::round(unit.y)) : unit;
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
  const Vec2 right = UnitVector(degrees);
  return {right * scale.x, Vec2(-right.y, right.x) * scale.y, position};
}

Rect Affine::BoundsOf(const Rect& rect) const {
  const Vec2 across = xAxis * rect.width;
  const Vec2 up = yAxis * rect.height;
  // Absolute extents add up whatever the turn: a 4 by 2 rectangle turned by 90 degrees gives 2 by
  // 4.
  return Rect::Around(Point(rect.Center()), {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

Affine Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (!std::isnormal(determinant)) return {{}, {}, {}};
  Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {}};
  // Direction() uses the inverted axes, so they must be set before the origin.
  inverse.origin = -inverse.Direction(origin);
  return inverse;
}

}  // namespace Tovane
