#include "tools/art/Grounds.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <span>

namespace Art {
namespace {

constexpr int kMasks = 256;
constexpr int kVariants = 3;
constexpr double kMargin = 13;  // Room for what grows over the cell's edge.
constexpr double kOverlap = 0.7;
constexpr double kSideShade = 3.5;
constexpr double kCapDepth = 11;
constexpr double kCapBulge = 4;

// Clockwise from the top right; `from` and `to` are the sides that meet there, in that order.
struct Corner {
  int from, to, diagonal;
  int x, y;

  bool Enclosed(int mask) const { return (mask & from) && (mask & to); }
  bool Convex(int mask) const { return !(mask & (from | to)); }
  bool Concave(int mask) const { return Enclosed(mask) && !(mask & diagonal); }
};
constexpr std::array<Corner, 4> kCorners{{{North, East, NorthEast, 1, -1},
                                          {East, South, SouthEast, 1, 1},
                                          {South, West, SouthWest, -1, 1},
                                          {West, North, NorthWest, -1, -1}}};

bool IsPossible(int mask) {
  return std::ranges::all_of(kCorners, [&](const Corner& c) { return c.Enclosed(mask) || !(mask & c.diagonal); });
}

// The path data of one tile, centred on the origin.
class Tile {
 public:
  Tile(const Painter& ground, int mask)
      : m_Mask(mask),
        m_Half(ground.Number("cell") / 2),
        m_Radius(ground.Number("radius")),
        m_HalfLine(ground.Number("line") / 2),
        m_Underside(ground.Number("underside")),
        m_Fringe(ground.Setting("fringe").text) {}

  std::string Shape() const { return Border(kOverlap, 0, 0, false); }

  // The underside and the right flank, to be filled even-odd.
  std::string Shade() const {
    std::string data = Border(m_HalfLine, 0, 0, false) + Border(m_HalfLine, kSideShade, m_Underside, false);
    const double inner = m_Half - m_Underside;
    const double outer = m_Half + m_HalfLine;
    if (kCorners[1].Concave(m_Mask)) {
      data += fmt::format("M{0} {1}H{2}Q{3} {1} {3} {2}V{0}H{0}Z", outer, inner, m_Half, m_Half - kSideShade);
    }
    if (kCorners[2].Concave(m_Mask))
      data += fmt::format("M{0} {1}H{2}V{3}H{0}Z", -outer, inner, m_HalfLine - m_Half, outer);
    return data;
  }

  // The outline of the open sides, and a dab in each hollow corner, where the neighbours' outlines meet.
  std::string Edge() const {
    std::string data = Border(m_HalfLine, 0, 0, true);
    for (const Corner& corner : kCorners) {
      if (!corner.Concave(m_Mask)) continue;
      data += fmt::format("M{} {}h{}", corner.x * m_Half - m_HalfLine, corner.y * m_Half, 2 * m_HalfLine);
    }
    return data;
  }

  // The top of the grass or snow, from left to right, bulging over each open end.
  std::string CapEdge() const {
    if (Joins(North)) return "";
    const double low = kCapDepth - m_Half;
    const double outer = m_Half + m_HalfLine;
    const double bulge = m_Half + kCapBulge;
    const double flat = m_Half - m_Radius;
    return (Joins(West) ? fmt::format("M{} {}", -outer, -m_Half)
                        : fmt::format("M{0} {1}C{2} {1} {2} {0} {3} {0}", -m_Half, low, -bulge, -flat)) +
           (Joins(East) ? fmt::format("H{}", outer)
                        : fmt::format("H{0}C{1} {2} {1} {3} {4} {3}", flat, bulge, -m_Half, low, m_Half));
  }

  // The grass or snow. Where a neighbour's runs into this wall, it ends here in a curve.
  std::string Cap() const {
    const double low = kCapDepth - m_Half;
    const double outer = m_Half + m_HalfLine;
    if (!Joins(North)) {
      return CapEdge() +
             fmt::format("V{}H{}{}{}Z", low, m_Half, m_Fringe, Joins(West) ? fmt::format("H{}", -outer) : "");
    }
    std::string data;
    for (const Corner& corner : {kCorners.front(), kCorners.back()}) {
      if (!corner.Concave(m_Mask)) continue;
      data += fmt::format("M{0} {1}H{2}C{3} {1} {3} {4} {2} {4}H{0}Z", corner.x * outer, m_HalfLine - m_Half,
                          corner.x * m_Half, corner.x * (m_Half - m_Radius), low);
    }
    return data;
  }

 private:
  bool Joins(int side) const { return m_Mask & side; }

  // Round the cell: `overlap` outside a joined side, the insets inside an open one. A pen lifts along joined sides.
  std::string Border(double overlap, double rightInset, double bottomInset, bool pen) const {
    const auto reach = [&](int side, double inset) { return Joins(side) ? m_Half + overlap : m_Half - inset; };
    const auto draw = [&](const Corner& corner, bool move) {
      const double x = corner.x > 0 ? reach(East, rightInset) : -reach(West, 0);
      const double y = corner.y > 0 ? reach(South, bottomInset) : -reach(North, 0);
      const char verb = move ? 'M' : 'L';
      if (!corner.Convex(m_Mask)) return fmt::format("{}{:g} {:g}", verb, x, y);
      std::array ends{fmt::format("{:g} {:g}", x - corner.x * m_Radius, y),
                      fmt::format("{:g} {:g}", x, y - corner.y * m_Radius)};
      if (corner.x == corner.y) std::swap(ends[0], ends[1]);
      return fmt::format("{0}{1}A{2} {2} 0 0 1 {3}", verb, ends[0], m_Radius, ends[1]);
    };
    std::string data = draw(kCorners.back(), true);
    for (const Corner& corner : std::span(kCorners).first(pen ? 4 : 3)) data += draw(corner, pen && Joins(corner.from));
    return pen ? data : data + "Z";
  }

  int m_Mask;
  double m_Half, m_Radius, m_HalfLine, m_Underside;
  std::string m_Fringe;
};

}  // namespace

Painter TilePainter(const Painter& ground, int mask) {
  const Tile tile(ground, mask);
  return ground.With("shape", tile.Shape())
      .With("shade", tile.Shade())
      .With("edge", tile.Edge())
      .With("cap", tile.Cap())
      .With("cap_edge", tile.CapEdge())
      .With("top", mask & North ? "covered" : "open")
      .With("variant", std::to_string(mask % kVariants));
}

void DrawGround(const Sketchbook& book, const Section& ground, Files& files) {
  const Painter painter(book, "ground", ground);
  const std::string atlas = "Tiles/" + ground.name;
  const std::string part = painter.Setting("tile").text;
  const double size = painter.Number("cell") + 2 * kMargin;
  for (int mask = 0; mask < kMasks; ++mask) {
    if (!IsPossible(mask)) continue;
    files[fmt::format("{}/{}.svg", atlas, mask)] = TilePainter(painter, mask).Picture(part, size, size);
  }
  for (const std::string& name : Words(painter.Setting("names").text)) {
    files[name + ".tile"] = fmt::format("{{\"atlas\": \"{}\"}}\n", atlas);
  }
}

}  // namespace Art
