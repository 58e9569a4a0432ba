// One move: whether it is allowed, the slide, and what the head meets.
#include "platform/animation/Tween.h"
#include "platform/render/SpriteRenderer.h"
#include "puzzle/Shorthand.h"
#include "puzzle/board/GameAdventureMgr.h"
#include "puzzle/snake/Snake.h"

namespace Brindlecote::Game {
namespace {

using Kind = TileMapObjectType;

// Stones and the like are not here because they may give way; IfCanMove asks about them
// separately.
constexpr std::array kStopsHead{Kind::BaseWall, Kind::Frag};
// Traps and triggers are missing on purpose of the rule: a block can be pushed or fall onto them,
// and one lying on a trigger sets it off.
constexpr std::array kStopsBlock{Kind::BaseWall, Kind::Stone, Kind::Apple, Kind::Gear,
                                 Kind::Exit,     Kind::Frag,  Kind::Bomb,  Kind::Pepper};
constexpr std::array kKills{Kind::Trap, Kind::Gear};

constexpr float kCrawlSeconds = Snake::kMoveSpeed * 0.6f;  // From one segment's entering the exit to the next one's.
constexpr float kOpenExitScale = 1.2f, kOpenExitMaskScale = 1.4f;
constexpr float kSwallowedHeadScale = 0.7f;  // Or its crown would stick out of the mask.

}  // namespace

void Snake::OnGetMoveCommand(CommonDirEnum dir) {
  if (m_Bodys.empty()) return;
  if (!IfCanMove(dir)) return PlaySound("wall");

  // Taken before the move, because MoveTo changes the head's cell at once and the block's new cell
  // is counted from here too.
  const Vec3Int target = Head().CellPos() + StepOf(dir);
  m_Game->RecordStep();
  m_Game->AppendCurLevelEditorTips(dir, target);
  // Must come before MoveTo, which may set the state to Die; set afterwards, this would wipe out
  // the death.
  m_Game->SetCurGameRoundAnimState(GameRoundState::Animating);
  MoveTo(target);
  PlaySound("move");
  for (const Kind kind : kBlockKinds) {
    if (MapObject* block = board().Find(kind, target)) DoPassStone(*block, target + StepOf(dir));
  }
  m_Game->CheckMoveAgainstTip(dir);
  CheckSurroundings();
}

// The tail is in the way too, although it would leave its cell with the same move.
bool Snake::IfCanMove(CommonDirEnum dir) const {
  const Vec3Int target = Head().CellPos() + StepOf(dir);
  if (Occupies(target) || board().Holds(target, kStopsHead)) return false;
  // With the head at x = 2, a stone at x = 3 and an apple at x = 4, a move to the right is
  // refused: the apple would not stop the head, but it stops the stone.
  return !board().Holds(target, kBlockKinds) || IfCanPassStone(target + StepOf(dir));
}

bool Snake::IfCanPassStone(Vec3Int cell) const { return !Occupies(cell) && !board().Holds(cell, kStopsBlock); }

void Snake::DoPassStone(MapObject& block, Vec3Int cell) {
  PlaySound("stonemove");
  board().Slide(block, cell, kMoveSpeed);
  // Checked after the slide, so that a trigger under the block's new cell is seen.
  CheckBombTrigger();
}

void Snake::MoveTo(Vec3Int target) {
  // The whole body moves before anything is met. The cell that the tail left is kept, since Arrive
  // may need it for a new segment.
  const Vec3Int oldTailCell = HandDown(0, target);
  m_IsDie = false;
  if (board().Holds(target, kKills)) {
    DieOn(target);
  } else {
    Arrive(target, oldTailCell);
  }
  // Comes last, because growing adds a tail that has no direction yet, and the face depends on
  // whether the round has just been lost.
  UpdateBodyDir();
}

// Segment `first` takes the cell, and each one behind it the cell of the one ahead. Gives the cell that is left over.
Vec3Int Snake::HandDown(size_t first, Vec3Int cell) {
  // Segments at x = 3, 2, 1 that are sent to 4 end at 4, 3, 2, and 1 is returned. `first` must not
  // exceed the number of segments.
  for (SnakeBody* segment : std::span(m_Bodys).subspan(first)) {
    Slide(*segment, std::exchange(cell, segment->CellPos()));
  }
  return cell;
}

void Snake::DieOn(Vec3Int cell) {
  PlaySound("trap");
  ShowBlood(cell);
  m_Game->SetCurGameRoundAnimState(GameRoundState::Die);
  m_Game->FailAfter(GameAdventureMgr::kMourningSeconds);
  ShowDeath();
}

void Snake::Arrive(Vec3Int cell, Vec3Int oldTailCell) {
  const bool ateApple = Eat(Kind::Apple, cell);
  const bool atePepper = Eat(Kind::Pepper, cell);
  // An apple and a pepper in one cell still add a single segment.
  if (ateApple || atePepper) Grow(oldTailCell);
  if (atePepper) Ignite();

  MapObject* exit = board().Find(Kind::Exit, cell);
  m_IsWin = exit != nullptr;
  if (exit) {
    Enter(*exit);
  } else if (!atePepper) {
    // Gravity waits until the slide is over. After a pepper it is not started here, because Ignite
    // starts the flight instead, and at an exit the snake crawls in.
    m_Game->Later(kMoveSpeed, [this] { m_Game->UpdateDrop(); });
  }
}

bool Snake::Eat(Kind kind, Vec3Int cell) {
  MapObject* food = board().Find(kind, cell);
  if (!food) return false;
  PlaySound("eat");
  board().Remove(*food, kMoveSpeed);
  return true;
}

void Snake::Grow(Vec3Int cell) {
  // Fetched before Append, after which Tail() is the new segment. The list holds pointers, so the
  // reference survives its growth. The speed effect then moves on to the new last segment.
  SnakeBody& oldTail = Tail();
  Append({.cellPos = cell, .worldPos = board().CornerOf(cell)});
  if (oldTail.HasSnakeSpeedEff2()) {
    oldTail.ClearSnakeSpeedEff2();
    Tail().AddSnakeSpeedEff2();
  }
}

void Snake::Ignite() {
  PlayPepperFx();
  // The same delay as that of the flame in PlayPepperFx, so fire and flight begin together. The
  // snake may have been blown up meanwhile, hence the check.
  m_Game->Later(PepperSeconds(), [this] {
    if (!m_Bodys.empty()) Head().SetHeadEmo(Face::kApple);
    m_Game->UpdateSnakeFly(false);
  });
}

void Snake::Enter(MapObject& exit) {
  Tweens::Scale(exit.GetNode(), kOpenExitScale, kMoveSpeed);
  if (const auto* mask = exit.GetNode().GetInChildren<SpriteMask>(/*includeInactive=*/true)) {
    mask->GetNode().SetActive(true);
    Tweens::Scale(mask->GetNode(), kOpenExitMaskScale, kMoveSpeed);
  }
  Tweens::Scale(Head().logicCenterTransform(), kSwallowedHeadScale, kMoveSpeed).SetEase(Ease::InCubic);
  // Starts with segment 1, as the head already stands in the exit. With 4 segments the others
  // follow after 0.06, 0.12 and 0.18 seconds, and the win comes at 0.24.
  DoInExitAnim(1, exit.Cell());
  PlaySound("finish");
  m_Game->Later(kCrawlSeconds * m_Bodys.size(), [this] { m_Game->Win(); });
  m_Game->FinishCurLevelEditorTips();
}

// Each step moves the segments from `first` on by one cell and leaves those ahead of it stacked in
// the exit. It then books the next step with one segment fewer, until none is left.
void Snake::DoInExitAnim(size_t first, Vec3Int cell) {
  m_Game->Later(kCrawlSeconds, [=, this] {
    if (first >= m_Bodys.size()) return;
    HandDown(first, cell);
    DoInExitAnim(first + 1, cell);
    UpdateBodyDir();
  });
}

void Snake::CheckReplay() const {
  if (m_Bodys.empty()) return;
  const CommonDirEnum back = GetOppsitDir(Head().R);
  // Leaving out the way back matters for a lone head, which has no segment behind it to make
  // IfCanMove refuse.
  const bool isStuck = std::ranges::none_of(kDirections, [&](auto dir) { return dir != back && IfCanMove(dir); });
  if (isStuck) SendEvent(EventID::OnReplayBtnAnim, {true});
}

}  // namespace Brindlecote::Game
