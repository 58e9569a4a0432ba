/*
 * Reads, edits and compares drawings by cell. Cells count upwards from the bottom while rows are
 * stored from the top, so cell y lies in row Height - 1 - y. Most functions start from ReadMarks,
 * which lists what is drawn in reading order and leaves out blanks. The width is taken from the
 * first row, so drawings must be rectangular.
 */
#include "tools/levels/Canvas.h"

#include <algorithm>

namespace Brindlecote::Levels {
namespace {

// Every pair of marks votes for the shift that lays one on the other: a shared cell is one difference fewer, and a
// shared symbol another.
int ShiftedDifference(const Drawing& a, const Drawing& b) {
  const std::vector<Mark> marksOfA = ReadMarks(a);
  const std::vector<Mark> marksOfB = ReadMarks(b);
  const int columns = Width(a) + Width(b);
  // The offsets by b's size keep both parts of a shift at 1 or more. The extra element keeps the
  // table from being empty when both drawings are, since `max` needs at least one value.
  std::vector<int> votes(columns * (Height(a) + Height(b)) + 1);
  for (const Mark& one : marksOfA) {
    for (const Mark& other : marksOfB) {
      const Cell shift{one.cell.x - other.cell.x + Width(b), one.cell.y - other.cell.y + Height(b)};
      votes[shift.y * columns + shift.x] += one.symbol == other.symbol ? 2 : 1;
    }
  }
  // Two equal drawings of 5 marks give the zero shift 10 votes, and 10 - 10 is 0. One mark over a
  // different symbol gives 2 - 1, a difference of 1.
  return static_cast<int>(marksOfA.size() + marksOfB.size()) - std::ranges::max(votes);
}

}  // namespace

bool Contains(const Drawing& drawing, Cell cell) {
  return cell.x >= 0 && cell.x < Width(drawing) && cell.y >= 0 && cell.y < Height(drawing);
}

char SymbolAt(const Drawing& drawing, Cell cell) {
  return Contains(drawing, cell) ? drawing[Height(drawing) - 1 - cell.y][cell.x] : kBlank;
}

// Unlike SymbolAt, this throws std::out_of_range for a cell outside the drawing, as a negative
// index turns into a huge one for `at`.
void Put(Drawing& drawing, Cell cell, char symbol) { drawing.at(Height(drawing) - 1 - cell.y).at(cell.x) = symbol; }

std::vector<Cell> CellsOf(const Drawing& drawing, std::string_view symbols) {
  std::vector<Cell> cells;
  for (const Mark& mark : ReadMarks(drawing)) {
    if (symbols.find(mark.symbol) != symbols.npos) cells.push_back(mark.cell);
  }
  return cells;
}

bool Shows(const Drawing& drawing, std::string_view symbols) { return !CellsOf(drawing, symbols).empty(); }

Drawing Replaced(Drawing drawing, std::string_view symbols, char replacement) {
  // The cells are listed in full before the first Put, so the writing cannot disturb the search.
  for (Cell cell : CellsOf(drawing, symbols)) Put(drawing, cell, replacement);
  return drawing;
}

Drawing Erased(Drawing drawing, const std::vector<Cell>& cells) {
  for (Cell cell : cells) Put(drawing, cell, kBlank);
  return drawing;
}

Drawing Mirrored(Drawing drawing) {
  for (std::string& row : drawing) std::ranges::reverse(row);
  return drawing;
}

Drawing Cropped(const Drawing& drawing) {
  const std::vector<Mark> marks = ReadMarks(drawing);
  if (marks.empty()) return {};
  const auto [left, right] = std::ranges::minmax(marks, {}, [](const Mark& mark) { return mark.cell.x; });
  Drawing cropped;
  // Marks come in reading order, so the first has the highest y and the last the lowest; only the
  // columns need a search.
  for (int y = marks.front().cell.y; y >= marks.back().cell.y; --y) {
    cropped.push_back(drawing[Height(drawing) - 1 - y].substr(left.cell.x, right.cell.x - left.cell.x + 1));
  }
  return cropped;
}

Drawing Padded(const Drawing& drawing, int sides, int top) {
  const std::string margin(sides, kBlank);
  // Nothing is added below, so the cells keep their y and only x moves, by `sides`. With 2 and 2,
  // a 3x2 drawing becomes 7x4.
  Drawing padded(top, std::string(Width(drawing) + 2 * sides, kBlank));
  for (const std::string& row : drawing) padded.push_back(margin + row + margin);
  return padded;
}

int Difference(const Drawing& a, const Drawing& b) {
  return std::min(ShiftedDifference(a, b), ShiftedDifference(a, Mirrored(b)));
}

}  // namespace Brindlecote::Levels
