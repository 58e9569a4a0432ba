// Placing things in a rectangle.
#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Math.h"

namespace Tovane {

NAMED_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

// As a pivot: (0, 0) is the bottom left and (1, 1) the top right.
constexpr Vec2 PivotOf(Alignment alignment) {
  const int column = static_cast<int>(alignment) % 3;
  const int row = static_cast<int>(alignment) / 3;
  return {column * 0.5f, 1 - row * 0.5f};
}

constexpr Rect Aligned(Vec2 size, const Rect& within, Vec2 pivot) {
  const Vec2 corner = within.Min() + (within.Size() - size) * pivot;
  return {corner.x, corner.y, size.x, size.y};
}

constexpr Rect Inset(const Rect& rect, const RectOffset& by) {
  return Rect::Between(rect.Min() + Vec2(by.left, by.bottom), rect.Max() - Vec2(by.right, by.top));
}

// At least one.
constexpr int HowManyFit(float length, float spacing, float room) {
  return length + spacing > 0 ? std::max(1, static_cast<int>((room + spacing) / (length + spacing))) : 1;
}

}  // namespace Tovane
