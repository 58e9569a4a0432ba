/*
 * Draws a hint picture from the settings of a tip section. The "before" and "after" rows are each
 * read as a board and painted in layers: walls, objects, snake body, head and finally the marks.
 * The two drawings then become "left" and "right" of the card.
 */
#include "tools/art/Tips.h"

#include <fmt/format.h>

#include <numbers>

#include "tools/art/Grounds.h"
#include "tools/art/Pattern.h"
#include "tools/levels/snake/Board.h"

namespace Art {
namespace {

using Brindlecote::Levels::Cell;
using Brindlecote::Levels::Snake::Board;

constexpr double kTipWidth = 360;
constexpr double kTipHeight = 124;
constexpr double kQuarterCircle = kCell * std::numbers::pi / 4;

// Board rows count upwards and SVG downwards, so cell (2, 1) lies at (92, -46).
Point Centre(Cell cell) { return Point(cell.x, -cell.y) * kCell; }
double Degrees(Point heading) { return std::round(std::arg(heading) * 180 / std::numbers::pi); }

std::string At(Cell cell, const std::string& svg, const std::string& turn = "") {
  const Point centre = Centre(cell);
  return fmt::format("<g transform=\"translate({} {}) {}\">\n{}</g>\n", centre.real(), centre.imag(), turn, svg);
}

int MaskOf(Cell wall, const std::vector<Cell>& walls) {
  const auto bit = [&](Cell step, int value) { return std::ranges::count(walls, wall + step) > 0 ? value : 0; };
  // A corner counts only when the walls on both sides of it are there: with walls to the east and
  // northeast but none to the north, just East is set.
  const auto corner = [&](Cell step, int value) {
    return bit({step.x, 0}, 1) && bit({0, step.y}, 1) ? bit(step, value) : 0;
  };
  return bit({0, 1}, North) | bit({1, 0}, East) | bit({0, -1}, South) | bit({-1, 0}, West) | corner({1, 1}, NorthEast) |
         corner({1, -1}, SouthEast) | corner({-1, -1}, SouthWest) | corner({-1, 1}, NorthWest);
}

// From the tip of the tail to the middle of the head.
Spine SpineThrough(const std::vector<Cell>& snake) {
  // The step from a piece to the next one nearer the head, so `piece` must be at least 1.
  const auto onward = [&](size_t piece) { return Centre(snake[piece - 1]) - Centre(snake[piece]); };
  const size_t tail = snake.size() - 1;
  // Half a cell behind the tail's centre, so that the first bend spans the whole tail cell.
  Spine spine{.start = Centre(snake[tail]) - onward(tail) / 2.0,
              .degrees = Degrees(onward(tail)),
              .bends = {{kCell}},
              .cells = static_cast<int>(snake.size()),
              .tail = kCell};
  for (size_t piece = tail - 1; piece > 0; --piece) {
    // Dividing two headings leaves the angle between them: from east to up the board is -90.
    // Rounding makes a straight piece exactly 0 for the test below.
    const double turn = Degrees(onward(piece) / onward(piece + 1));
    spine.bends.push_back({turn == 0 ? kCell : kQuarterCircle, turn});
  }
  // The pattern still counts a full cell for the head, so a straight snake of 3 presses 138 of
  // pattern into 115.
  spine.bends.push_back({kCell / 2});
  return spine;
}

// A complaint from the board reader is thrown again with the place of the rows. The SourceError
// for a short snake passes through, as it is no invalid_argument; SpineThrough relies on that
// check for its two pieces.
Board ReadFrame(const Line& rows) try {
  Board board = Brindlecote::Levels::Snake::ReadBoard(Words(rows.text));
  if (board.snake.size() < 2) throw SourceError(rows, "the snake has no body");
  return board;
} catch (const std::invalid_argument& error) {
  throw SourceError(rows, error.what());
}

// The centre of the bottom left cell is the origin.
std::string DrawFrame(const Sketchbook& book, const Painter& tip, const std::string& frame) {
  const auto painterOf = [&](const std::string& kind) {
    const Line name = tip.Setting(kind);
    return Painter(book, kind, book.Get(kind, name.text, name));
  };
  const Board board = ReadFrame(tip.Setting(frame));
  const Painter ground = painterOf("ground");
  const Painter skin = painterOf("skin").With("face", tip.Setting(frame + "_face").text);
  std::string svg;
  for (Cell wall : board.walls) svg += At(wall, TilePainter(ground, MaskOf(wall, board.walls)).Draw("tile"));
  for (const auto& [kind, cell] : board.objects) svg += At(cell, tip.Draw(tip.Setting({SymbolOf(kind)}).text));
  svg += Pattern(book, skin).Draw(SpineThrough(board.snake));
  const Point facing = Centre(board.snake[0]) - Centre(board.snake[1]);
  // A head facing left is mirrored, since turning it by 180 degrees would put it upside down.
  const std::string turn = facing.real() < 0 ? "scale(-1 1)" : fmt::format("rotate({})", Degrees(facing));
  return svg + At(board.snake[0], skin.Draw("head"), turn) + tip.Draw(tip.Setting(frame + "_marks").text);
}

}  // namespace

void DrawTip(const Sketchbook& book, const Section& tip, Files& files) {
  const Painter painter(book, "tip", tip);
  files["Sprites/tip/Snake/" + tip.name + ".svg"] = painter.With("left", DrawFrame(book, painter, "before"))
                                                        .With("right", DrawFrame(book, painter, "after"))
                                                        .Picture("tip_card", kTipWidth, kTipHeight);
}

}  // namespace Art
