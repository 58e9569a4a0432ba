/*
 * Builds the chain of segments, from level pieces or from a recorded state, and derives its look
 * from the cells. UpdateBodyDir compares neighbouring cells to set the directions L and R, from
 * which the rotation and picture of a segment follow, and last the head's face. Whoever changes
 * cells or the chain has to call it afterwards. Init comes before all else, because the board, the
 * templates and the atlas are reached through the manager it stores.
 */
#include "puzzle/snake/Snake.h"

#include "platform/base/Format.h"
#include "puzzle/board/GameAdventureMgr.h"
#include "puzzle/flow/GameplayMgr.h"

namespace Brindlecote::Game {
namespace {

using enum CommonDirEnum;

// Nothing for cells that coincide or share neither row nor column.
std::optional<CommonDirEnum> DirectionBetween(Vec3Int from, Vec3Int to) {
  // The distance does not matter, so segments with a gap between them in one row still get a
  // direction.
  if (from.y == to.y && from.x != to.x) return from.x < to.x ? Right : Left;
  if (from.x == to.x && from.y != to.y) return from.y < to.y ? Up : Down;
  return std::nullopt;
}

// The pictures face right.
float DegreesOf(CommonDirEnum dir) { return dir == Up ? 90 : dir == Down ? -90 : dir == Left ? 180 : 0; }

// The two sides of the cell that a turn joins: 1 top and right, and so on clockwise. Doubling back joins none.
int CornerOf(const SnakeBody& turn) {
  // L is the direction of travel into the cell and R the one out of it. In by Left and out by Up
  // gives (0, 1) - (-1, 0) = (1, 1), which is corner 1, top and right.
  const Vec3Int sides = StepOf(turn.R) - StepOf(turn.L);
  if (sides.x == 0 || sides.y == 0) return 0;
  if (sides.x > 0) return sides.y > 0 ? 1 : 2;
  return sides.y < 0 ? 3 : 4;
}

}  // namespace

Board& Snake::board() const { return m_Game->board(); }

void Snake::Init(std::span<const TileMapObjectData> pieces, GameAdventureMgr& game) {
  m_Game = &game;
  // The pieces must come head first: Append builds the first one from the head's template,
  // whatever its type says.
  for (const TileMapObjectData& piece : pieces) {
    const Vec3Int cell = piece.GetCellPos();
    Append({.cellPos = cell, .worldPos = board().CornerOf(cell), .snakeBodyType = piece.tileMapObjectType});
  }
  UpdateBodyDir();
  CheckSurroundings();
}

SnakeBody& Snake::MakeSegment(bool isHead) {
  const TemplatePtr& source = isHead ? m_Game->headPrefab() : GameplayMgr::S().prefabs().bodyPrefab;
  return source->Instantiate(&GetNode()).Require<SnakeBody>();
}

void Snake::Append(const SnakeBodyInfo& info) {
  m_Bodys.push_back(&MakeSegment(m_Bodys.empty()));
  Tail().Paste(info);
}

bool Snake::Occupies(Vec3Int cell) const { return std::ranges::count(m_Bodys, cell, &SnakeBody::CellPos) > 0; }

bool Snake::Touches(Vec3Int cell) const {
  return std::ranges::any_of(m_Bodys,
                             [&](const SnakeBody* segment) { return AreNeighbours(segment->CellPos(), cell); });
}

void Snake::Slide(SnakeBody& segment, Vec3Int cell) {
  segment.SetCellPos(cell);
  segment.MoveWithAnim(board().CornerOf(cell), kMoveSpeed);
}

void Snake::UpdateBodyDir() {
  if (m_Bodys.empty()) return;
  for (size_t i = 0; i + 1 < m_Bodys.size(); ++i) {
    SnakeBody& segment = *m_Bodys[i];
    SnakeBody& follower = *m_Bodys[i + 1];
    // Segments stacked in the exit share a cell and yield no direction; they keep the one they
    // had.
    segment.L = DirectionBetween(follower.CellPos(), segment.CellPos()).value_or(segment.L);
    follower.R = segment.L;
  }
  // The tail has no follower and the head nothing ahead, so each copies its known side and counts
  // as straight. With the head at (2, 1), a segment at (2, 0) and the tail at (1, 0), the middle
  // one gets L = Right and R = Up, and shows "body_4".
  Tail().L = Tail().R;
  Head().R = Head().L;
  UpdateBodySpriteDirShow();
}

void Snake::UpdateBodySpriteDirShow() {
  for (SnakeBody* segment : m_Bodys) {
    const bool isStraight = segment->L == segment->R;
    // Straight pictures are turned to fit, while a bend has a picture for each corner and must
    // stay unrotated.
    segment->logicCenterTransform().SetLocalRotation(isStraight ? DegreesOf(segment->R) : 0);
    if (isStraight) {
      segment->SetBodySp(segment == &Tail() ? "tail" : "body", m_Game->skinAtlas());
    } else {
      const char* turn = IsLeftRotate(segment->R, segment->L) ? "2" : "";
      segment->SetBodySp(Format("body_{0}{1}", turn, CornerOf(*segment)), m_Game->skinAtlas());
    }
  }
  UpdateSnakeFaceState();
}

void Snake::UpdateSnakeFaceState() {
  if (m_Bodys.empty()) return;
  const bool seesApple = std::ranges::any_of(kDirections, [this](CommonDirEnum dir) {
    return board().Find(TileMapObjectType::Apple, Head().CellPos() + StepOf(dir)) != nullptr;
  });
  const bool isDead = m_Game->curGameRoundState() == GameRoundState::Die;
  // Death outranks an apple next to the head.
  Head().SetHeadEmo(isDead ? Face::kTrap : seesApple ? Face::kApple : Face::kIdle);
}

void Snake::UpdateSkinShow() {
  if (m_Bodys.empty()) return;
  // The old head is destroyed only after its state has been copied. The other segments need no new
  // object, because UpdateBodyDir fetches their pictures from the current atlas again.
  SnakeBody& newHead = MakeSegment(true);
  Head().CopyCurInfoTo(newHead);
  std::exchange(m_Bodys.front(), &newHead)->GetNode().Destroy();
  UpdateBodyDir();
}

std::vector<SnakeBodyInfo> Snake::Record() const {
  std::vector<SnakeBodyInfo> segments;
  for (const SnakeBody* segment : m_Bodys) segments.push_back(segment->Clone());
  return segments;
}

void Snake::Paste(std::span<const SnakeBodyInfo> segments) {
  m_IsWin = m_IsDie = false;
  GetNode().DestroyChildren();
  m_Bodys.clear();
  for (const SnakeBodyInfo& info : segments) Append(info);
  // The recorded directions are kept rather than worked out anew from the cells. The face still
  // follows the round's state, so that must no longer be Die for the snake to look alive.
  UpdateBodySpriteDirShow();
}

CommonDirEnum Snake::GetOppsitDir(CommonDirEnum dir) {
  if (!IsEnumMember(dir)) throw std::out_of_range("_dir");
  // The way from the step back to the origin: Right is (1, 0), and from there (0, 0) lies to the
  // Left. The check above guarantees a real step, so there is a value to take.
  return *DirectionBetween(StepOf(dir), {});
}

// Seen from the head looking back along the body.
bool Snake::IsLeftRotate(CommonDirEnum R, CommonDirEnum L) {
  return (R == Up && L == Left) || (R == Down && L == Right) || (R == Left && L == Down) || (R == Right && L == Up);
}

}  // namespace Brindlecote::Game
