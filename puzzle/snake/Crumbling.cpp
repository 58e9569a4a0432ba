// What the snake sets off by being near: crumbling blocks, triggers and, through them, the bombs.
#include "puzzle/board/GameAdventureMgr.h"
#include "puzzle/flow/GameplayMgr.h"
#include "puzzle/snake/Snake.h"

namespace Brindlecote::Game {
namespace {

constexpr int kBlastRadius = 1;

void ShowEffect(const TemplatePtr& effect, const Board& board, Vec3Int cell) {
  if (effect) board.Place(*effect, board.ObjectLayer(), cell);
}

void RemoveWallsAround(Board& board, Vec3Int center, int radius) {
  for (int y = -radius; y <= radius; ++y) {
    for (int x = -radius; x <= radius; ++x) board.RemoveWall(center + Vec3Int{x, y});
  }
}

}  // namespace

void Snake::CheckSurroundings() {
  CheckFrag();
  CheckBombTrigger();
}

// A block cracks at the first touch, and lasts for as long as some segment stays beside it.
void Snake::CheckFrag(bool isStepBack) {
  const LevelPrefabs& prefabs = GameplayMgr::S().prefabs();
  for (MapObject* frag : board().ObjectsOf(TileMapObjectType::Frag)) {
    const FragState state = frag->GetArgs<FragState>();
    if (Touches(frag->Cell())) {
      if (state != FragState::Nice) continue;
      frag->SetArgs(FragState::Broken);
      ShowEffect(prefabs.fragDustFxPrefab, board(), frag->Cell());
    } else if (isStepBack) {
      frag->SetArgs(FragState::Nice);
    } else if (state == FragState::Broken) {
      frag->SetArgs(FragState::Destroy);
      ShowEffect(prefabs.fragDestroyFxPrefab, board(), frag->Cell());
      board().Remove(*frag);
    }
  }
}

// At most one trigger fires in a check.
void Snake::CheckBombTrigger() {
  for (MapObject* trigger : board().ObjectsOf(TileMapObjectType::Trigger)) {
    if (trigger->GetArgs<BombTriggerState>() == BombTriggerState::On) continue;
    if (!Occupies(trigger->Cell()) && !board().Holds(trigger->Cell(), kBlockKinds)) continue;
    trigger->SetArgs(BombTriggerState::On);
    return BoomBomb(kBlastRadius);
  }
}

// Every bomb goes off at once and spares nothing in its square. What loses its support waits for the next gravity pass.
void Snake::BoomBomb(int radius) {
  std::vector<Vec3Int> craters;
  for (const MapObject* bomb : board().ObjectsOf(TileMapObjectType::Bomb)) {
    craters.push_back(bomb->Cell());
    ShowEffect(GameplayMgr::S().prefabs().bombBoomFxPrefab, board(), bomb->Cell());
    RemoveWallsAround(board(), bomb->Cell(), radius);
  }
  const auto isHit = [&](Vec3Int cell) {
    return std::ranges::any_of(craters, [&](Vec3Int crater) { return IsInnerRange(cell, crater, radius); });
  };
  for (MapObject* object : board().AllObjects()) {
    if (isHit(object->Cell())) board().Remove(*object);
  }
  for (SnakeBody* segment : m_Bodys) {
    if (isHit(segment->CellPos())) segment->GetNode().Destroy();
  }
  if (std::erase_if(m_Bodys, std::mem_fn(&SnakeBody::IsDestroyed)) > 0) {
    m_Game->SetCurGameRoundAnimState(GameRoundState::Die);
    m_Game->FailAfter(GameAdventureMgr::kShockSeconds);
  }
}

bool Snake::IsInnerRange(Vec3Int target, Vec3Int center, int radius) {
  return std::abs(target.x - center.x) <= radius && std::abs(target.y - center.y) <= radius;
}

}  // namespace Brindlecote::Game
