/*
 * Turns a pattern section into SVG for a body in any pose. The constructor gathers the marks of
 * "plain" and then those of the skin's own pattern, each a colour and an outline on one straight
 * cell. Drawing repeats an outline along the straight body, trims and mirrors it there, and bends
 * it last. Marks are painted in the order read, with the pen line over them all.
 */
#include "tools/art/Pattern.h"

#include <fmt/format.h>

#include <algorithm>
#include <numbers>

namespace Art {
namespace {

// Each layer overlaps the next cell a little further than the one below, whose soft edge would otherwise show through.
constexpr double kFirstOverlap = 0.7;
// The marks stay short of this and only the pen line reaches it: four marks overlap by 0.7, 1.0,
// 1.3 and 1.6.
constexpr double kLastOverlap = 1.9;
constexpr int kCurveSteps = 36;

Outline Oval(Point centre, double along, double across) {
  Outline oval;
  for (int step = 0; step < kCurveSteps; ++step) {
    const Point unit = std::polar(1.0, 2 * std::numbers::pi * step / kCurveSteps);
    oval.push_back(centre + Point(unit.real() * along, unit.imag() * across));
  }
  return oval;
}

// A ring round the body, its middle bowed towards the tail.
Outline Hoop(double from, double to, double bow) {
  Outline hoop;
  // Out along one edge and back along the other, to make a single loop: 10, 20 and 4 give (10,
  // -19), (6, 0), (10, 19), then (20, 19), (16, 0), (20, -19).
  for (const auto& [along, side] : {std::pair{from, 1}, {to, -1}}) {
    for (int step = 0; step <= kCurveSteps; ++step) {
      const double across = side * (2.0 * step / kCurveSteps - 1);
      hoop.emplace_back(along - bow * (1 - across * across), across * kHalfWidth);
    }
  }
  return hoop;
}

Outline ReadOutline(const std::vector<std::string>& words, const Line& line) {
  std::vector<double> n;
  for (size_t i = 2; i < words.size(); ++i) n.push_back(ToNumber(words[i], line));
  const std::string& kind = words[0];
  if (kind == "oval" && n.size() == 4) return Oval({n[0], n[1]}, n[2], n[3]);
  if (kind == "hoop" && n.size() == 3) return Hoop(n[0], n[1], n[2]);
  if (kind == "stripe" && n.size() == 2) return {{0, n[0]}, {kCell, n[0]}, {kCell, n[1]}, {0, n[1]}};
  if (kind != "shape" || n.size() < 6 || n.size() % 2 != 0) {
    throw SourceError(line, "expected oval, hoop, stripe or shape, with a colour and its numbers");
  }
  Outline shape;
  for (size_t i = 0; i < n.size(); i += 2) shape.emplace_back(n[i], n[i + 1]);
  return shape;
}

// What lies of a polygon at most `limit` from the origin in the direction `outwards`.
Outline Cut(const Outline& polygon, Point outwards, double limit) {
  // A signed distance, as the real part is a dot product; `outwards` must have length 1.
  const auto beyond = [&](Point point) { return (point * std::conj(outwards)).real() - limit; };
  Outline kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Point from = polygon[i];
    const Point to = polygon[(i + 1) % polygon.size()];
    if (beyond(from) <= 0) kept.push_back(from);
    // Strictly opposite signs mean that the edge crosses the limit: distances of -3 and 1 put the
    // crossing 3/4 of the way along. A point exactly on the limit is kept above and adds no second
    // corner.
    if (beyond(from) * beyond(to) < 0) kept.push_back(from + (to - from) * beyond(from) / (beyond(from) - beyond(to)));
  }
  return kept;
}

Outline CutToBody(Outline polygon, double from, double to) {
  for (const double side : {-1, 1}) polygon = Cut(polygon, {0, side}, kHalfWidth);
  return Cut(Cut(polygon, {-1, 0}, -from), {1, 0}, to);
}

// Reversed as well, so that the halves wind the same way and add up where they overlap.
Outline Mirrored(const Outline& polygon) {
  Outline mirrored(polygon.rbegin(), polygon.rend());
  for (Point& point : mirrored) point = std::conj(point);
  return mirrored;
}

std::string PathData(const Outline& line) {
  std::string data;
  for (const Point point : line)
    data += fmt::format("{}{:.2f} {:.2f}", data.empty() ? 'M' : 'L', point.real(), point.imag());
  return data;
}

std::string Repeated(const Outline& mark, const Spine& spine, double overlap) {
  std::string data;
  // The extra cell at each end supplies what spills over a border: an oval reaching x = 50 in its
  // own cell shows up to x = 4 in the next.
  for (int cell = -1; cell <= spine.cells; ++cell) {
    Outline copy = mark;
    for (Point& point : copy) point += cell * kCell;
    copy = CutToBody(copy, spine.tail > 0 ? 0 : -overlap, spine.Span() + overlap);
    if (copy.size() < 3) continue;
    // The closing edge has to be bent too; Z alone would close the loop with a straight chord.
    copy.push_back(copy.front());
    data += PathData(spine.Place(copy)) + "Z" + PathData(spine.Place(Mirrored(copy))) + "Z";
  }
  return data;
}

}  // namespace

Pattern::Pattern(const Sketchbook& book, const Painter& skin) : m_Pen(skin.Setting("pen").text) {
  const Line name = skin.Setting("pattern");
  Add(book.Get("pattern", "plain", name), skin);
  Add(book.Get("pattern", name.text, name), skin);
}

void Pattern::Add(const Section& description, const Painter& skin) {
  for (const Line& line : description.lines) {
    const std::vector<std::string> words = Words(skin.Fill(line));
    const Outline outline = ReadOutline(words, line);
    m_Marks.push_back({words[1], outline});
  }
}

std::string Pattern::Draw(const Spine& spine) const {
  std::string svg;
  double overlap = kFirstOverlap;
  for (const Mark& mark : m_Marks) {
    svg += fmt::format("<path fill=\"{}\" d=\"{}\"/>\n", mark.colour, Repeated(mark.outline, spine, overlap));
    overlap += (kLastOverlap - kFirstOverlap) / m_Marks.size();
  }
  // Both flanks stay open, so the pen draws no line across the body's ends. With a tail they start
  // at 0, where the width is nothing, and meet in the tip.
  const Outline flank{{spine.tail > 0 ? 0 : -kLastOverlap, kHalfWidth}, {spine.Span() + kLastOverlap, kHalfWidth}};
  return svg + fmt::format("<path fill=\"none\" {} stroke-linecap=\"butt\" d=\"{}{}\"/>\n", m_Pen,
                           PathData(spine.Place(flank)), PathData(spine.Place(Mirrored(flank))));
}

}  // namespace Art
