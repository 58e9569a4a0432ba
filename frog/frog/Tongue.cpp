// The tongue: a shot that eats a fly, pulls a stone on its leaf, pulls the frog on its leaf to a stone, or catches a
// stone; and the stick, in which the frog steps along the held tongue and may stretch it for good.
#include "core/log/Log.h"
#include "frog/frog/FrogMapObject.h"
#include "frog/frog/FrogStates.h"
#include "puzzle/Shorthand.h"

namespace Brindlecote::Game {
namespace {

constexpr float kFlightStart = 0.15f, kFlightSeconds = 0.1f, kShrinkStart = 0.2f, kShrinkSeconds = 0.05f;
constexpr float kEatSeconds = 0.2f;
constexpr float kWakeAfterPull = 1;
constexpr float kPlusSmall = 0.7f;

// Land counts here although the tongue itself passes over it, because this decides where a pulled
// stone or frog must stop. A fly or the frog is no obstacle.
bool IsObstacle(const FrogTether& answer) {
  using enum FrogMapObjectType;
  return answer->Kind() == Ground || answer->Kind() == Stone || answer->Kind() == Leaf;
}

bool HoldsObstacle(const FrogAnswers& answers) { return std::ranges::any_of(answers, IsObstacle); }

Node* NodeOf(const FrogTether& pair) { return pair && pair->contextTether ? &pair->contextTether->GetNode() : nullptr; }

}  // namespace

// The entry changes cell at once, so cell queries answer with the new place while the picture is
// still on its way. Without a scene object or a current level, `arrived` is not called, so a
// caller must not rely on it to go on.
void FrogAttack::MoveWithAnim(const FrogTether& pair, Vec3Int cell, Action arrived, float seconds, Ease ease) {
  pair->data.SetCellPos(cell);
  Node* node = NodeOf(pair);
  const GameFrogLevelMgr* level = GameFrogLevelMgr::Current();
  if (!node || !level) return;
  Tweens::Move(*node, level->CellCenterWorld(cell), seconds).SetEase(ease).OnComplete(std::move(arrived));
}

void FrogAttack::Enter(FrogCtl& frog) {
  m_Frog = &frog;
  frog.bodyAnim().Play("open_mouth");
  Shoot(frog);
}

void FrogAttack::Exit(FrogCtl&) { _isAloneStone = _isStoneLeaf = _isEat = false; }

// The tongue runs cell by cell up to its reach and stops at the first fly or stone. Land, leaves and water let it by.
void FrogAttack::Shoot(FrogCtl& frog) {
  GameFrogLevelMgr& level = frog.gameFrog();
  const Vec3Int step = FrogCtl::GetDirDelta(frog.faceDir());
  // The leaf under the frog decides whether a stone without a leaf pulls the frog or is merely
  // caught.
  const FrogTether frogLeaf = frog.CheckPlayerOnLeaf();
  std::optional<Vec3Int> firstObstacle;
  Outcome outcome = Outcome::Miss;
  FrogTether monster, stone, stoneLeaf;
  int n = 0;
  while (true) {
    ++n;
    const Vec3Int cell = frog.Cell() + step * n;
    const FrogAnswers answers = level.CheckObjByCellPos(cell);
    // This may lie nearer than the stone: with the frog at x = 0, land at 2 and a stone at 4, the
    // shot ends with n = 4 and the obstacle at 2. The stone's own cell counts too, so a shot that
    // found a stone has a value here.
    if (!firstObstacle && HoldsObstacle(answers)) firstObstacle = cell;
    // Kept up to date on every cell, so that after the loop it holds the shot's length, which
    // BackToIdle needs to draw the tongue in.
    level.tempLength = n;
    frog.SetSheTouOnCellPos(cell);
    if ((monster = FrogCtl::CheckCanEat(answers))) {
      outcome = Outcome::Eat;
      break;
    }
    if ((stone = FrogCtl::CheckStone(answers))) {
      stoneLeaf = FrogCtl::CheckStoneLeaf(answers);
      // A stone on a leaf comes to the frog even when the frog is on a leaf as well.
      outcome = stoneLeaf ? Outcome::StonePull : frogLeaf ? Outcome::FrogPull : Outcome::Catch;
      break;
    }
    // Tested after the cell has been looked at, so a shot covers at least one cell. With a reach
    // of 3 and nothing hit, it ends with n = 3.
    if (n >= level.curLength()) break;
  }
  _isEat = outcome == Outcome::Eat;
  _isStoneLeaf = outcome == Outcome::StonePull;
  _isAloneStone = outcome == Outcome::FrogPull || outcome == Outcome::Catch;
  if (_isEat) IsEat(frog, monster, n);

  // The finds are captured by value, since Shoot has long returned when the tongue is fully out.
  // The frog is taken from m_Frog again and tested, in case it has gone meanwhile.
  frog.frogWeapon().Out(n, {this, [this, outcome, n, stone, stoneLeaf, frogLeaf, firstObstacle] {
                              if (!m_Frog) return;
                              FrogCtl& frog = *m_Frog;
                              switch (outcome) {
                                case Outcome::Eat: return Eaten(frog, n);
                                case Outcome::StonePull: return PullStone(frog, stone, stoneLeaf, n);
                                case Outcome::FrogPull: return PullFrog(frog, stone, frogLeaf, *firstObstacle, n);
                                case Outcome::Catch:
                                  if (Node* node = NodeOf(stone))
                                    frog.PlayWaterFx(*node, FrogPrefabs().frogWaterPrefab);
                                  return HoldCheck(frog);
                                case Outcome::Miss: return BackToIdle(frog);
                              }
                            }});
}

// All of it happens at the press: the count, the step, and the fly's flight to the frog once the tongue is out.
void FrogAttack::IsEat(FrogCtl& frog, const FrogTether& monster, int n) {
  GameFrogLevelMgr& level = frog.gameFrog();
  level.ReportStep(GameFrogKeyEnum::Attack, frog.Cell());
  level.AddCurLevelKillNum(1);
  Node* node = NodeOf(monster);
  if (!node) return;
  // The time the tongue needs beyond its first cell. For n = 3, x is 0.1: the fly waits 0.25 s,
  // just as long as the tongue goes out, then flies for 0.2 s and arrives at 0.45 s. Its shrinking
  // starts at 0.4 s and ends at the same moment.
  const float x = (n - 1) * 0.05f;
  // A dodge may still be moving the fly, and would pull against the flight to the frog.
  Tweens::Kill(*node);
  Tweens::Move(*node, frog.GetNode().Position(), x + kFlightSeconds)
      .SetEase(Ease::InOutCubic)
      .SetDelay(x + kFlightStart)
      .OnComplete({&level, [&level, monster] {
                     if (FrogMapObject* object = monster->contextTether.Get()) level.RemoveMonster(*object);
                   }});
  Tweens::Scale(*node, 0, kShrinkSeconds).SetDelay(2 * x + kShrinkStart);
}

// Winning is asked about only after the tongue is back and the eating animation has had its time.
// By then the fly's flight, started in IsEat, has ended: for n = 3 at 0.45 s, against 0.5 s for
// the tongue's way out and back.
void FrogAttack::Eaten(FrogCtl& frog, int n) {
  frog.SetSheTouOnCellPos(frog.Cell());
  frog.frogWeapon().Back(n, {this, [this] {
                               if (!m_Frog) return;
                               FrogCtl& frog = *m_Frog;
                               frog.bodyAnim().Play("eat");
                               frog.Later(kEatSeconds, [&frog] {
                                 frog.SwitchState(frog.gameFrog().IsWin() ? PlayerState::Win : PlayerState::Idle);
                               });
                             }});
}

// The stone and its leaf come towards the frog, and stop before the first land, leaf or stone, or next to the frog.
void FrogAttack::PullStone(FrogCtl& frog, const FrogTether& stone, const FrogTether& leaf, int length) {
  if (Node* node = NodeOf(stone)) frog.PlayWaterFx(*node, FrogPrefabs().frogWaterPrefab);
  const Vec3Int step = FrogCtl::GetDirDelta(frog.faceDir());
  const Vec3Int from = stone->data.GetCellPos();
  // Counts cells from the stone towards the frog, starting beside the stone so that it and its
  // leaf don't block themselves. With the frog at x = 0 and the stone at 4, open water lets i
  // reach 4 and the target is 1. Land at 2 stops i at 2 and the target is 3.
  int i = 1;
  while (i < length && !HoldsObstacle(frog.gameFrog().CheckObjByCellPos(from - step * i))) ++i;
  Log::e("  石头在荷叶上  {0}", i);
  const Vec3Int target = from - step * (i - 1);
  // The tongue's end goes with the stone; FrogStick measures the tongue's length from this cell.
  frog.SetSheTouOnCellPos(target);
  // The stone moves i - 1 cells, so a pull that moves nothing is not reported as a step.
  if (i >= 2) frog.gameFrog().ReportStep(GameFrogKeyEnum::Attack, frog.Cell());
  DoStoneOnLeafToPlayer(frog, stone, leaf, target, i - 1, length);
}

// The frog and its leaf go towards the stone, and stop before the first land, leaf or stone, or next to the stone.
void FrogAttack::PullFrog(FrogCtl& frog, const FrogTether& stone, const FrogTether& leaf, Vec3Int obstacle,
                          int length) {
  if (Node* node = NodeOf(stone)) frog.PlayWaterFx(*node, FrogPrefabs().frogWaterPrefab);
  // The frog stops one cell short of the obstacle. From x = 0 with the obstacle at 3 it moves 2
  // cells, to 2; with the obstacle at 1 the target is its own cell and it stays.
  const int k = CellDistance(frog.Cell(), obstacle);
  if (k - 1 >= 1) frog.gameFrog().ReportStep(GameFrogKeyEnum::Attack, frog.Cell());
  DoPlayerOnLeafToStone(frog, leaf, obstacle - FrogCtl::GetDirDelta(frog.faceDir()), k - 1, length);
}

void FrogAttack::DoStoneOnLeafToPlayer(FrogCtl& frog, const FrogTether& stone, const FrogTether& leaf, Vec3Int target,
                                       int moves, int length) {
  const int lengthAfter = CellDistance(target, frog.Cell());
  // The pull lasts as long as the shot of that length did, however few cells are moved.
  const float seconds = FrogWeapon::Duration(length);
  if (moves >= 1) {
    frog.gameFrog().tempLength = length;
    frog.frogWeapon().UpdateStickMoveShow(lengthAfter, seconds, Ease::InOutCubic);
    // Stone and leaf get the same time and ease, so they stay together on the way. Neither has a
    // callback, because AfterPull times the end.
    MoveWithAnim(stone, target, {}, seconds, Ease::InOutCubic);
    MoveWithAnim(leaf, target, {}, seconds, Ease::InOutCubic);
    if (Node* node = NodeOf(leaf)) {
      frog.PlayFoamLeafMoveFx(*node, FrogPrefabs().frogFoamLeafMovePrefab, seconds + kWakeAfterPull);
    }
  }
  AfterPull(frog, moves, seconds, lengthAfter);
}

void FrogAttack::DoPlayerOnLeafToStone(FrogCtl& frog, const FrogTether& leaf, Vec3Int target, int moves, int length) {
  // Here the frog moves and the tongue's end stays on the stone. If land at x = 2 stops the frog
  // at 1 and the stone is at 4, the tongue remains 3 cells long.
  const int lengthAfter = CellDistance(target, frog.shetouOnCellPos());
  const float seconds = FrogWeapon::Duration(length);
  if (moves >= 1) {
    frog.gameFrog().tempLength = length;
    frog.frogWeapon().UpdateStickMoveShow(lengthAfter, seconds, Ease::InOutCubic);
    frog.MoveWithAnim(target, {}, seconds, Ease::InOutCubic);
    MoveWithAnim(leaf, target, {}, seconds, Ease::InOutCubic);
    if (Node* node = NodeOf(leaf)) {
      frog.PlayFoamLeafMoveFx(*node, FrogPrefabs().frogFoamLeafMovePrefab, seconds + kWakeAfterPull);
    }
  }
  AfterPull(frog, moves, seconds, lengthAfter);
}

// Waits by the clock, not for the pictures to arrive, so the shot goes on even if an object has no
// picture to move. tempLength takes the new length only when the pull is over.
void FrogAttack::AfterPull(FrogCtl& frog, int moves, float seconds, int lengthAfter) {
  frog.Later(moves >= 1 ? seconds : 0, [this, &frog, lengthAfter] {
    frog.gameFrog().tempLength = lengthAfter;
    HoldCheck(frog);
  });
}

// The button is read at the end of the shot, so letting go while the tongue is still out there
// draws it back instead of sticking.
void FrogAttack::HoldCheck(FrogCtl& frog) {
  if (frog.gameFrog().isHold()) return frog.SwitchState(PlayerState::Stick);
  BackToIdle(frog);
}

void FrogAttack::BackToIdle(FrogCtl& frog) {
  frog.frogWeapon().Back(frog.gameFrog().tempLength, {&frog, [&frog] { frog.SwitchState(PlayerState::Idle); }});
}

void FrogStick::Enter(FrogCtl& frog) {
  m_Frog = &frog;
  _isHold = frog.gameFrog().isHold();
  // Sent on press and release alike. The panel sets the manager's hold flag before it sends the
  // event, so the value read here is already the new one.
  m_Events.Register(EventID::OnFrogAttack, {this, [this] {
                                              if (m_Frog) _isHold = m_Frog->gameFrog().isHold();
                                            }});
  m_Events.Register(EventID::OnGameDirBtnClick, {this, [this](int, const Args& args) {
                                                   const std::optional dir = ArgAt(args, 0).TryAs<CommonDirEnum>();
                                                   if (m_Frog && !m_Frog->animating && _isHold && dir) {
                                                     StickMove(*m_Frog, *dir);
                                                   }
                                                 }});
}

// While `animating` is set, even a release waits; it is acted on in the first frame after the lock
// ends.
void FrogStick::Execute(FrogCtl& frog, float) {
  if (frog.animating) return;
  if (_isHold) {
    if (const std::optional<CommonDirEnum> dir = PressedDirection()) StickMove(frog, *dir);
    return;
  }
  // Leaving Stick first keeps this from starting the tongue's return again in the next frame, and
  // shuts out input until Idle.
  frog.SwitchState(PlayerState::StickMove);
  frog.frogWeapon().Back(frog.gameFrog().tempLength, {&frog, [&frog] { frog.SwitchState(PlayerState::Idle); }});
}

// Along the tongue's line only. Backing away beyond the reach stretches the tongue for the rest of the level.
void FrogStick::StickMove(FrogCtl& frog, CommonDirEnum dir) {
  if (dir != frog.faceDir() && dir != FrogCtl::GetOppositeDir(frog.faceDir())) return;
  GameFrogLevelMgr& level = frog.gameFrog();
  const Vec3Int from = frog.Cell(), target = from + FrogCtl::GetDirDelta(dir);
  frog.lastCellPos = from;
  const FrogAnswers landing = level.CheckObjByCellPos(target);
  if (!FrogCtl::IsCanMove(landing)) return;

  frog.bodyAnim().Play("extend");
  frog.SwitchState(PlayerState::StickMove);
  frog.MoveWithAnim(target,
                    {&frog,
                     [&frog, landing, dir] {
                       frog.SwitchState(PlayerState::Stick);
                       frog.Land(landing, dir);
                     }},
                    FrogCtl::kStepSeconds, Ease::Linear);

  // With the tongue's end at x = 3 and the frog at 0, a step back to -1 gives 4, and a step
  // forward to 1 gives 2. Only a length above the present reach makes it grow, here from 3 to 4.
  const int length = CellDistance(target, frog.shetouOnCellPos());
  if (length > level.curLength()) {
    // Holds off further steps and the release while the growth is shown, even if the step itself
    // has ended.
    frog.animating = true;
    frog.Later(kGrowthLockSeconds, [&frog] { frog.animating = false; });
    PopPlus(frog.addImg());
    level.AddCurLength(length - level.curLength());
    // Sent after the reach has changed, because the panel reads the number from the level again.
    SendEvent(EventID::OnUpdateGameFrogLevelPanelShow);
  }
  level.tempLength = length;
  frog.frogWeapon().UpdateStickMoveShow(length, FrogCtl::kStepSeconds, Ease::Linear);
  // Looked up after the move has begun, for the fly that had dodged when the frog stood on that
  // cell.
  if (const FrogTether monster = FrogCtl::CheckCanEat(level.CheckObjByCellPos(from));
      monster && monster->contextTether) {
    monster->contextTether->CallIdle();
  }
  level.ReportStep(HoldKeyOf(dir), target);
}

void FrogStick::PopPlus(Node& plus) {
  // The whole pop takes 0.7 s but the lock only 0.5 s, so another growth can come while the last
  // pop is still running.
  Tweens::Kill(plus);
  plus.SetLocalScale(kPlusSmall);
  Tweens::Sequence(plus)
      .Append(Tweens::Scale(plus, 1, 0.2f).SetEase(Ease::OutSine))
      .Append(Tweens::Scale(plus, kPlusSmall, 0.1f).SetEase(Ease::OutSine))
      .Append(Tweens::Scale(plus, 1, 0.2f).SetEase(Ease::OutSine))
      .AppendInterval(0.1f)
      .Append(Tweens::Scale(plus, 0, 0.1f));
}

}  // namespace Brindlecote::Game
