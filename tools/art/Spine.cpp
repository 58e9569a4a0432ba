/*
 * Bends points of the straight body onto a chain of arcs and straight runs. An outline is first
 * cut into short steps, each placed on its own, and then thinned to the corners that matter.
 */
#include "tools/art/Spine.h"

#include <algorithm>
#include <numbers>
#include <span>

namespace Art {
namespace {

constexpr double kStep = 0.5;
constexpr double kTolerance = 0.04;
constexpr double kTipLength = 5;
constexpr double kTipWidth = 0.14;
constexpr Point kClockwise{0, 1};

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

// The share of the full width that is left at `along`: a plump cone with a round end.
double Taper(double along, double tail) {
  // Also covers a tail of 0, which would otherwise be divided by.
  if (along >= tail) return 1;
  const double cone = std::lerp(kTipWidth, 1.0, std::sin(along / tail * std::numbers::pi / 2));
  const double intoTip = std::clamp(1 - along / kTipLength, 0.0, 1.0);
  return cone * std::sqrt(1 - intoTip * intoTip);
}

// Appends the corners that matter after the first point of `line`.
void Simplify(std::span<const Point> line, Outline& kept) {
  const Point chord = line.back() - line.front();
  const double length = std::abs(chord);
  const auto offChord = [&](Point point) {
    const Point offset = point - line.front();
    // In a closed outline the chord has no length to divide by, so distance from the first point
    // counts instead.
    return length < kTolerance ? std::abs(offset) : std::abs((offset * std::conj(chord)).imag()) / length;
  };
  const auto farthest = std::ranges::max_element(line, {}, offChord);
  if (offChord(*farthest) <= kTolerance) return kept.push_back(line.back());
  // The farthest point is in both halves but is added once, since each call leaves out its first
  // point.
  Simplify({line.begin(), farthest + 1}, kept);
  Simplify({farthest, line.end()}, kept);
}

}  // namespace

Point Spine::Place(Point straight) const {
  double length = 0;
  for (const Bend& bend : bends) length += bend.length;
  const double within = std::clamp(straight.real(), 0.0, Span());
  // The pattern is stretched or pressed evenly over the bends: on a quarter turn 36.13 long, 23 of
  // 46 lands at 18.06.
  double left = within / Span() * length;
  Point position = start;
  Point heading = std::polar(1.0, Radians(degrees));
  for (const Bend& bend : bends) {
    const double run = std::min(left, bend.length);
    // A bend must have a length above 0.
    const double curvature = Radians(bend.degrees) / bend.length;
    const Point turn = std::polar(1.0, curvature * run);
    // The heading summed along an arc. For 90 degrees over 36.13 it gives 23 ahead and 23 to the
    // clockwise side; a straight run has no curvature to divide by.
    position += heading * (curvature == 0 ? Point(run) : (turn - 1.0) / (kClockwise * curvature));
    heading *= turn;
    left -= run;
  }
  return position + heading * Point(straight.real() - within, straight.imag() * Taper(within, tail));
}

Outline Spine::Place(const Outline& straight) const {
  Outline dense{Place(straight.front())};
  for (size_t i = 1; i < straight.size(); ++i) {
    const Point edge = straight[i] - straight[i - 1];
    const double steps = std::ceil(std::abs(edge) / kStep);
    // A repeated point gives 0 steps and is passed over, without dividing by 0.
    for (int step = 1; step <= steps; ++step) dense.push_back(Place(straight[i - 1] + edge * (step / steps)));
  }
  Outline kept{dense.front()};
  Simplify(dense, kept);
  return kept;
}

}  // namespace Art
