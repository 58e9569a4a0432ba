/*
 * Turns a direction, or the step between two positions, into degrees and then into one of six
 * animation directions.
 */
#include "core/helpers/geometry/MathHelper.h"

#include <cmath>

namespace Tovane::MathHelper {

float AngleOfVector(Vec2 v) { return std::atan2(v.y, v.x) * kRad2Deg; }

float AngleFrom2Position(Vec2 from, Vec2 to) { return AngleOfVector(to - from); }

eMovingDir Angle2AnimDir(float angle) {
  if (angle >= -45 && angle <= 30) return eMovingDir::kRight;
  if (angle > 30 && angle <= 90) return eMovingDir::kUp_Right;
  if (angle > 90 && angle <= 150) return eMovingDir::kUp_Left;
  if (angle >= -90 && angle < -45) return eMovingDir::kDown_Right;
  if (angle >= -135 && angle < -90) return eMovingDir::kDown_Left;
  // What remains is above 150 or below -135 degrees, the two sides of the seam at 180.
  return eMovingDir::kLeft;
}

}  // namespace Tovane::MathHelper
