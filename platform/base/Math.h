// Vectors, rectangles, colours and the 2D transform. X runs to the right, y up, and angles are counter-clockwise
// degrees.
#pragma once

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>
#include <numbers>

namespace Tovane {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kRadiansPerDegree = kPi / 180;

constexpr float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

// Not clamped: eases overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  // From 10 to 20, a t of 1.5 gives 25. T needs +, - and a product with a float, which Vec2, Vec3
  // and Color have and Vec4 lacks.
  return from + (to - from) * t;
}

struct Vec2 {
  float x = 0, y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x, float y) : x(x), y(y) {}

  // std::hypot avoids the overflow that squaring large components could cause.
  float Length() const { return std::hypot(x, y); }
  // A zero vector stays zero instead of being divided by 0, so callers can't count on a length of
  // 1.
  Vec2 Normalized() const { return Length() > 0 ? *this / Length() : Vec2(); }

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  // Multiplies component by component, as for a scale: (2, 3) * (4, 5) is (8, 15). It is neither a
  // dot nor a cross product.
  friend constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  friend constexpr Vec2 operator/(Vec2 a, float k) { return {a.x / k, a.y / k}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  friend constexpr bool operator==(Vec2, Vec2) = default;
};

struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x, float y, float z = 0) : x(x), y(y), z(z) {}
  // Not explicit, so a Vec2 can be passed where a Vec3 is expected and gets a z of 0. The way back
  // drops z and has to be spelled out with XY().
  constexpr Vec3(Vec2 xy, float z = 0) : x(xy.x), y(xy.y), z(z) {}
  static constexpr Vec3 All(float value) { return {value, value, value}; }

  constexpr Vec2 XY() const { return {x, y}; }
  float Length() const { return std::hypot(x, y, z); }
  Vec3 Normalized() const { return Length() > 0 ? *this / Length() : Vec3(); }

  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator*(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  friend constexpr Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
  friend constexpr Vec3 operator/(Vec3 a, float k) { return {a.x / k, a.y / k, a.z / k}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3& operator+=(Vec3 other) { return *this = *this + other; }
  constexpr Vec3& operator-=(Vec3 other) { return *this = *this - other; }
  friend constexpr bool operator==(Vec3, Vec3) = default;
};

// A grid position.
struct Vec3Int {
  int x = 0, y = 0, z = 0;

  // Floats hold whole numbers exactly only up to 16777216; 16777217 comes out as 16777216.
  constexpr Vec3 ToVec3() const { return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)}; }

  friend constexpr Vec3Int operator+(Vec3Int a, Vec3Int b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3Int operator-(Vec3Int a, Vec3Int b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3Int operator*(Vec3Int a, int k) { return {a.x * k, a.y * k, a.z * k}; }
  constexpr Vec3Int operator-() const { return {-x, -y, -z}; }
  constexpr Vec3Int& operator+=(Vec3Int other) { return *this = *this + other; }
  // Compares x first, then y, then z, so (1, 9, 9) comes before (2, 0, 0). That gives a strict
  // order, as the keys of a sorted container need.
  friend constexpr auto operator<=>(const Vec3Int&, const Vec3Int&) = default;
};

struct Vec4 {
  float x = 0, y = 0, z = 0, w = 0;
  friend constexpr bool operator==(const Vec4&, const Vec4&) = default;
};

// The default, with w at 1 and the rest at 0, is the rotation that turns nothing.
struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;
  friend constexpr bool operator==(const Quaternion&, const Quaternion&) = default;
};

struct Bounds {
  Vec3 center, size;
  friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

// (x, y) is the corner with the smallest coordinates.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  // The corners are not sorted: a max below min gives a negative width or height, which Empty()
  // reports and Intersection() relies on.
  static constexpr Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
  static constexpr Rect Around(Vec2 center, Vec2 size) { return Between(center - size / 2, center + size / 2); }

  constexpr Vec2 Min() const { return {x, y}; }
  constexpr Vec2 Max() const { return {x + width, y + height}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Center() const { return Min() + Size() / 2; }
  // Written as a negation so that a NaN size counts as empty, just like a zero or negative one.
  constexpr bool Empty() const { return !(width > 0 && height > 0); }
  // The lower edges belong to the rectangle and the upper ones do not. With x at 0 and a width of
  // 10, 0 is inside and 10 is outside, so neighbours don't both claim their common edge.
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  constexpr Rect Intersection(const Rect& other) const {
    // Without an overlap the result has a negative side: spans of 0 to 2 and 5 to 9 give a start
    // of 5 and a width of -3. Test it with Empty() before using its size.
    return Between({std::max(x, other.x), std::max(y, other.y)},
                   {std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y)});
  }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// Distances inwards from a rectangle's edges.
struct RectOffset {
  int left = 0, right = 0, top = 0, bottom = 0;
  friend constexpr bool operator==(const RectOffset&, const RectOffset&) = default;
};

struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  friend constexpr bool operator==(Color32, Color32) = default;
};

// Opaque white unless told otherwise.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color From(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
  // The casts keep the low eight bits of each shift, so 0xFF8000 gives 255, 128 and 0, and bits
  // above the lowest 24 are ignored. Alpha keeps its default of 255.
  static constexpr Color Rgb(uint32_t hex) { return From({uint8_t(hex >> 16), uint8_t(hex >> 8), uint8_t(hex)}); }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color32 ToBytes() const {
    const auto byte = [](float channel) {
      // Adding a half before the cast cuts off the fraction rounds to the nearest byte: 0.5
      // becomes 127.5, then 128. The test against 0 also sends NaN to 0, whose conversion to an
      // integer would be undefined.
      return static_cast<uint8_t>(channel > 0 ? Clamp01(channel) * 255 + 0.5f : 0);
    };
    return {byte(r), byte(g), byte(b), byte(a)};
  }

  // The operators work on alpha like on the other channels and do not clamp, so results may leave
  // the range of 0 to 1 until ToBytes() limits them.
  friend constexpr Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
  friend constexpr Color operator-(Color p, Color q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
  friend constexpr Color operator*(Color p, Color q) { return {p.r * q.r, p.g * q.g, p.b * q.b, p.a * q.a}; }
  friend constexpr Color operator*(Color p, float k) { return {p.r * k, p.g * k, p.b * k, p.a * k}; }
  friend constexpr bool operator==(Color, Color) = default;
};

// Maps a point p to origin + xAxis * p.x + yAxis * p.y.
struct Affine {
  // The default maps each point to itself.
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin;

  // Scales, then turns, then moves. Quarter turns are exact, so that such sprites stay on the renderer's fast path.
  static Affine From(Vec2 position, float degrees, Vec2 scale);

  // Leaves the origin out, for offsets and axes that must turn and scale but not move. Point()
  // adds it for positions.
  constexpr Vec2 Direction(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  constexpr Vec2 Point(Vec2 p) const { return origin + Direction(p); }

  // The smallest upright rectangle around the mapped one.
  Rect BoundsOf(const Rect& rect) const;

  // Where the transform has collapsed (a scale of 0), the inverse maps everything to the origin.
  Affine Inverse() const;

  friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
    // The inner transform applies first. If outer moves by (10, 0) and inner scales by 2, the
    // point (1, 0) goes to (12, 0); with the two swapped it goes to (22, 0).
    return {outer.Direction(inner.xAxis), outer.Direction(inner.yAxis), outer.Point(inner.origin)};
  }
  friend constexpr bool operator==(const Affine&, const Affine&) = default;
};

// The unit vector at that angle from the x axis; exact at multiples of 90.
Vec2 UnitVector(float degrees);

}  // namespace Tovane
