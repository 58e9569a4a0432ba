// The notation of snake boards. It stands alone so that the game's tests can draw their boards in it:
//
//   #  wall     @  head    o  body     E  exit              A  apple    S  stone
//   ^  trap     *  gear    P  pepper   %  crumbling block   B  bomb     T  trigger
//
// The body is followed from the head. Where it touches itself, write its pieces as 1, 2, 3… in place of o.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "tools/levels/Drawing.h"

namespace Brindlecote::Levels::Snake {

// Numbered as in the level files.
enum class Kind : uint8_t { Apple, Stone, Trap, Gear, Exit, Head, Body, Wall, Frag, Pepper, Bomb, Trigger, None };

inline constexpr std::string_view kSymbols = "AS^*E@o#%PBT.";
inline constexpr std::string_view kSnakeSymbols = "@o123456789";

constexpr char SymbolOf(Kind kind) { return kSymbols[static_cast<int>(kind)]; }

struct Object {
  Kind kind = Kind::None;
  Cell cell;

  bool operator==(const Object&) const = default;
};

struct Board {
  std::vector<Cell> walls;
  std::vector<Cell> snake;      // Head first.
  std::vector<Object> objects;  // Everything else, in reading order.
};

// Takes the piece that follows `snake` out of `pieces`.
inline Cell TakeNextPiece(std::vector<Mark>& pieces, const std::vector<Cell>& snake) {
  const char number = static_cast<char>('0' + snake.size());
  const bool numbered = std::ranges::count(pieces, number, &Mark::symbol) > 0;
  const auto follows = [&](const Mark& piece) {
    return piece.symbol == (numbered ? number : SymbolOf(Kind::Body)) &&
           std::abs(piece.cell.x - snake.back().x) + std::abs(piece.cell.y - snake.back().y) == 1;
  };
  const auto count = std::ranges::count_if(pieces, follows);
  if (count == 0) throw std::invalid_argument("a piece of the snake is not joined to it");
  if (count > 1) throw std::invalid_argument("the snake touches itself: number its pieces");
  const Cell cell = std::ranges::find_if(pieces, follows)->cell;
  std::erase_if(pieces, follows);
  return cell;
}

// Throws std::invalid_argument for an unknown symbol, or unless exactly one snake is drawn.
inline Board ReadBoard(const Drawing& drawing, Cell origin = {}) {
  Board board;
  std::vector<Mark> pieces;
  for (const Mark& mark : ReadMarks(drawing, origin)) {
    if (mark.symbol == SymbolOf(Kind::Wall)) {
      board.walls.push_back(mark.cell);
    } else if (mark.symbol == SymbolOf(Kind::Head)) {
      board.snake.push_back(mark.cell);
    } else if (kSnakeSymbols.find(mark.symbol) != kSnakeSymbols.npos) {
      pieces.push_back(mark);
    } else if (const size_t kind = kSymbols.find(mark.symbol); kind != kSymbols.npos) {
      board.objects.push_back({static_cast<Kind>(kind), mark.cell});
    } else {
      throw std::invalid_argument(std::string("unknown symbol '") + mark.symbol + "'");
    }
  }
  if (board.snake.size() != 1) throw std::invalid_argument("a board needs exactly one head");
  while (!pieces.empty()) board.snake.push_back(TakeNextPiece(pieces, board.snake));
  return board;
}

}  // namespace Brindlecote::Levels::Snake
