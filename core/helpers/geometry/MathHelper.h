// Angles of directions, in degrees, and the animation direction that an angle shows.
#pragma once

#include "platform/base/Math.h"

namespace Tovane {

enum class eMovingDir { kNull, kUp, kDown, kLeft, kRight, kUp_Right, kUp_Left, kDown_Right, kDown_Left };

namespace MathHelper {

inline constexpr float kRad2Deg = 57.29578f;

// From the x axis, counter-clockwise, in (-180, 180].
float AngleOfVector(Vec2 v);
float AngleFrom2Position(Vec2 from, Vec2 to);

// The animations have six directions, and the sectors are not even: right covers -45 to 30 degrees. Straight up or
// down never results.
eMovingDir Angle2AnimDir(float angle);

}  // namespace MathHelper
}  // namespace Tovane
