// Points along quadratic and cubic Bezier curves, for paths that things fly along. Works on any point type that can be
// added and scaled (Vec2, Vec3).
//
//   std::vector<Vec3> path = BezierUtils::Get2OrderPoints(from, bend, to, 20);  // 20 points, the last one `to`
#pragma once

#include <span>
#include <vector>

namespace Tovane::BezierUtils {

template <class Point>
Point Calculate2OrderPoint(float t, Point p0, Point p1, Point p2) {
  const float u = 1 - t;
  return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

template <class Point>
Point Calculate3OrderPoint(float t, Point p0, Point p1, Point p2, Point p3) {
  const float u = 1 - t;
  return p0 * (u * u * u) + p1 * (3 * t * u * u) + p2 * (3 * t * t * u) + p3 * (t * t * t);
}

// Point i of n lies at t = (i + 1) / n: the start is left out and the last point is the end of the curve.
template <class Point>
void Get2OrderPoints(Point p0, Point p1, Point p2, std::span<Point> outData) {
  const float segments = static_cast<float>(outData.size());
  for (size_t i = 0; i < outData.size(); ++i) outData[i] = Calculate2OrderPoint((i + 1) / segments, p0, p1, p2);
}

template <class Point>
std::vector<Point> Get2OrderPoints(Point p0, Point p1, Point p2, int segmentNum) {
  std::vector<Point> points(segmentNum > 0 ? segmentNum : 0);
  Get2OrderPoints(p0, p1, p2, std::span<Point>(points));
  return points;
}

template <class Point>
void Get3OrderPoints(Point p0, Point p1, Point p2, Point p3, std::span<Point> outData) {
  const float segments = static_cast<float>(outData.size());
  for (size_t i = 0; i < outData.size(); ++i) outData[i] = Calculate3OrderPoint((i + 1) / segments, p0, p1, p2, p3);
}

template <class Point>
std::vector<Point> Get3OrderPoints(Point p0, Point p1, Point p2, Point p3, int segmentNum) {
  std::vector<Point> points(segmentNum > 0 ? segmentNum : 0);
  Get3OrderPoints(p0, p1, p2, p3, std::span<Point>(points));
  return points;
}

}  // namespace Tovane::BezierUtils
