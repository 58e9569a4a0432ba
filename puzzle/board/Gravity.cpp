// After a move the stones fall, then the bombs, then the snake; and once the snake rests, the stones and the bombs
// again. Each of these five reports ready when it is over.
#include "core/log/Log.h"
#include "puzzle/Shorthand.h"
#include "puzzle/board/GameAdventureMgr.h"
#include "puzzle/snake/Snake.h"

namespace Brindlecote::Game {
namespace {

using Kind = TileMapObjectType;

constexpr Vec3Int kDown = StepOf(CommonDirEnum::Down);
constexpr std::array kHoldsSnake{Kind::BaseWall, Kind::Apple, Kind::Exit,  Kind::Stone,
                                 Kind::Frag,     Kind::Bomb,  Kind::Pepper};

void LogLostBlock(Kind kind) {
  constexpr char kLine[] = "落入深渊!!!";
  kind == Kind::Stone ? Log::e(kLine) : Log::i(kLine);
}

}  // namespace

void GameAdventureMgr::UpdateDrop() {
  UpdateStoneDrop();
  UpdateBombDrop();
  UpdateSnakeDrop(false);
}

void GameAdventureMgr::UpdateStoneDrop() { DropBlocks(Kind::Stone, "stone"); }
void GameAdventureMgr::UpdateBombDrop() { DropBlocks(Kind::Bomb, "fall"); }

// Blocks are visited lowest first, so each one lands on the new cell of the one below it.
void GameAdventureMgr::DropBlocks(Kind kind, const char* landingSound) {
  int longestFall = 0;
  std::vector<std::pair<MapObject*, float>> lost;
  for (MapObject* block : board().ObjectsOf(kind)) {
    const int cells = CheckDropStone(block->Cell());
    if (cells == 0) continue;
    const float seconds = Snake::kMoveSpeed * cells;
    board().Slide(*block, block->Cell() + kDown * cells, seconds);
    if (Board::IsBelowPlayArea(block->Cell())) {
      LogLostBlock(kind);
      lost.emplace_back(block, seconds);
    } else {
      longestFall = std::max(longestFall, cells);
    }
  }
  for (const auto& [block, seconds] : lost) board().Remove(*block, seconds);
  board().SortStoneOrder();

  if (longestFall == 0) return TryStartNextRound();
  Later(Snake::kMoveSpeed * longestFall, [=, this] {
    m_Snake->CheckBombTrigger();
    PlaySound(landingSound);
    TryStartNextRound();
  });
}

// How far a block on that cell can fall: at most to the first row below the play area.
int GameAdventureMgr::CheckDropStone(Vec3Int cell) const {
  int cells = 0;
  while (m_Snake->IfCanPassStone(cell += kDown)) {
    ++cells;
    if (Board::IsBelowPlayArea(cell)) break;
  }
  return cells;
}

// One cell of the snake's fall. A snake that has died on the way falls on until it rests.
void GameAdventureMgr::UpdateSnakeDrop(bool isDead) {
  if (m_Snake->bodys().empty()) return;
  if (IsSnakeHeld()) {
    if (isDead) return DieFalling();
    TouchDown();
    UpdateStoneDrop();
    UpdateBombDrop();
    return EndSnakeMotion();
  }
  const bool hasFallenOut = std::ranges::all_of(m_Snake->bodys(), Board::IsBelowPlayArea, &SnakeBody::CellPos);
  isDead = CarrySnake(CommonDirEnum::Down, isDead, /*bleeds=*/true);
  if (hasFallenOut) return DieFalling();
  Later(Snake::kMoveSpeed, [=, this] { UpdateSnakeDrop(isDead); });
}

bool GameAdventureMgr::IsSnakeHeld() const {
  return std::ranges::any_of(m_Snake->bodys(), [this](const SnakeBody* segment) {
    const Vec3Int below = segment->CellPos() + kDown;
    return board().Holds(below, kHoldsSnake) && !m_Snake->Occupies(below);
  });
}

// Moves the whole snake one cell, falling or flying, and tells whether it is dead now.
bool GameAdventureMgr::CarrySnake(CommonDirEnum dir, bool isDead, bool bleeds) {
  if (m_SnakeFalledNum++ == 0) PlaySound("drop");
  for (SnakeBody* segment : m_Snake->bodys()) {
    const Vec3Int cell = segment->CellPos() + StepOf(dir);
    m_Snake->Slide(*segment, cell);
    if (board().Find(Kind::Trap, cell) || (!isDead && board().Find(Kind::Gear, cell))) {
      isDead = true;
      if (bleeds) m_Snake->ShowBlood(cell);
    }
  }
  m_Snake->CheckSurroundings();
  if (isDead) {
    if (m_CurGameRoundState != GameRoundState::Die) PlaySound("trap");
    SetCurGameRoundAnimState(GameRoundState::Die);
    m_Snake->UpdateSnakeFaceState();
  }
  return isDead;
}

void GameAdventureMgr::TouchDown() {
  if (std::exchange(m_SnakeFalledNum, 0) == 0) return;
  PlaySound("fall");
  m_Snake->CheckSurroundings();
}

void GameAdventureMgr::EndSnakeMotion() {
  m_Snake->CheckReplay();
  m_Snake->UpdateSnakeFaceState();
  TryStartNextRound();
}

void GameAdventureMgr::DieFalling() {
  m_SnakeFalledNum = 0;
  m_Snake->MarkDead();
  m_Snake->ShowDeath();
  FailAfter(kMourningSeconds);
}

}  // namespace Brindlecote::Game
