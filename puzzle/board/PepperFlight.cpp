// A pepper's fire throws the whole snake backwards, cell by cell, until something stops it.
#include "puzzle/board/GameAdventureMgr.h"
#include "puzzle/snake/Snake.h"

namespace Brindlecote::Game {
namespace {

using Kind = TileMapObjectType;

constexpr std::array kStopsFlight{Kind::BaseWall, Kind::Apple, Kind::Exit, Kind::Frag};
constexpr int kFireRange = 2;
constexpr float kCoolingSeconds = 1;  // The snake hangs where it was stopped until the fire is out.

// The cell of the segment that is farthest along; of several, the one nearest the head.
Vec3Int FrontCell(const Snake& snake, Vec3Int step) {
  const auto progress = [step](const SnakeBody* segment) {
    return segment->CellPos().x * step.x + segment->CellPos().y * step.y;
  };
  return (*std::ranges::max_element(snake.bodys(), {}, progress))->CellPos();
}

}  // namespace

void GameAdventureMgr::UpdateSnakeFly(bool isDead) {
  if (m_Snake->bodys().empty()) return;
  const CommonDirEnum facing = m_Snake->Head().R;
  const CommonDirEnum dir = Snake::GetOppsitDir(facing);
  m_Snake->BurnAheadObj(m_Snake->Head().CellPos(), kFireRange, facing);
  if (!CanFly(dir)) return EndFlight(isDead);

  const bool hasFlownOut = !Board::IsInPlayArea(FrontCell(*m_Snake, StepOf(dir)));
  PushBlocksAhead(dir);
  isDead = CarrySnake(dir, isDead, /*bleeds=*/false);
  if (hasFlownOut) {
    m_Snake->MarkDead();
    return LevelFail();
  }
  Later(Snake::kMoveSpeed, [=, this] { UpdateSnakeFly(isDead); });
}

bool GameAdventureMgr::CanFly(CommonDirEnum dir) const {
  return std::ranges::all_of(m_Snake->bodys(), [&](const SnakeBody* segment) {
    const Vec3Int ahead = segment->CellPos() + StepOf(dir);
    if (m_Snake->Occupies(ahead)) return true;
    if (board().Holds(ahead, kStopsFlight)) return false;
    return !board().Holds(ahead, kBlockKinds) || m_Snake->IfCanPassStone(ahead + StepOf(dir));
  });
}

// Without a sound, and without a look at the triggers.
void GameAdventureMgr::PushBlocksAhead(CommonDirEnum dir) {
  for (const SnakeBody* segment : m_Snake->bodys()) {
    const Vec3Int ahead = segment->CellPos() + StepOf(dir);
    if (m_Snake->Occupies(ahead)) continue;
    for (const Kind kind : kBlockKinds) {
      if (MapObject* block = board().Find(kind, ahead)) board().Slide(*block, ahead + StepOf(dir), Snake::kMoveSpeed);
    }
  }
}

void GameAdventureMgr::EndFlight(bool isDead) {
  if (isDead) {
    m_Snake->StopPepperFx();
    m_SnakeFalledNum = 0;
    return FailAfter(kShockSeconds);
  }
  Later(kCoolingSeconds, [this] {
    m_Snake->StopPepperFx();
    TouchDown();
    UpdateDrop();
    EndSnakeMotion();
  });
}

}  // namespace Brindlecote::Game
