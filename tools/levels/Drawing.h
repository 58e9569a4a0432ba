// A board drawn as rows of text, top row first, one character to a cell. It stands alone so that any test can draw its
// boards the way the levels are drawn.
#pragma once

#include <string>
#include <vector>

namespace Brindlecote::Levels {

using Drawing = std::vector<std::string>;

inline constexpr char kBlank = '.';

// A cell in the game's coordinates: x grows to the right, y upwards.
struct Cell {
  int x = 0;
  int y = 0;

  bool operator==(const Cell&) const = default;
  constexpr Cell operator+(Cell other) const { return {x + other.x, y + other.y}; }
};

// The moves are written as letters, in the order of the level files' direction numbers.
inline constexpr std::string_view kDirections = "UDLR";

constexpr Cell StepOf(char direction) {
  return {(direction == 'R') - (direction == 'L'), (direction == 'U') - (direction == 'D')};
}

struct Mark {
  char symbol = kBlank;
  Cell cell;
};

// Everything drawn, in reading order. The first character of the last row is the cell `origin`.
inline std::vector<Mark> ReadMarks(const Drawing& drawing, Cell origin = {}) {
  std::vector<Mark> marks;
  int y = static_cast<int>(drawing.size());
  for (const std::string& row : drawing) {
    --y;
    for (int x = 0; x < static_cast<int>(row.size()); ++x) {
      if (row[x] != kBlank && row[x] != ' ') marks.push_back({row[x], origin + Cell{x, y}});
    }
  }
  return marks;
}

inline int Width(const Drawing& drawing) { return drawing.empty() ? 0 : static_cast<int>(drawing.front().size()); }
inline int Height(const Drawing& drawing) { return static_cast<int>(drawing.size()); }

// The origin that puts the middle of a rectangular drawing on cell (0, 0).
inline Cell CentredOrigin(const Drawing& drawing) { return {-Width(drawing) / 2, -Height(drawing) / 2}; }

}  // namespace Brindlecote::Levels
