// The centre line of a stretch of snake. A pattern is drawn once, lying straight, and a spine bends it into any pose.
#pragma once

#include <complex>
#include <vector>

namespace Art {

// x + iy with y downwards, as in SVG. On a straight body, x runs towards the head and y away from the spine.
using Point = std::complex<double>;
using Outline = std::vector<Point>;

inline constexpr double kCell = 46;
inline constexpr double kHalfWidth = 19;

struct Bend {
  double length;
  double degrees = 0;  // Clockwise.
};

struct Spine {
  Point start;
  double degrees;  // The heading at the start, clockwise from east.
  std::vector<Bend> bends;
  int cells = 1;    // How many repeats of the pattern are spread over it.
  double tail = 0;  // How much of the straight body narrows to a tip at the start.

  double Span() const { return cells * kCell; }
  // Where a point of the straight body ends up. Past either end the spine runs on straight.
  Point Place(Point straight) const;
  // The line through the points, bent, with as few corners as still look smooth.
  Outline Place(const Outline& straight) const;
};

}  // namespace Art
