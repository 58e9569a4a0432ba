/*
 * Runs the frog through its state machine, and gives the states the cell checks, moves and effects
 * they are built from. Init must come first: it ties the frog to its level, registers the states
 * and enters Idle, after which OnFrame drives the current state. The checks work on answers from
 * the level's CheckObjByCellPos, so they see objects where they stand now. Clean ends it all, and
 * the frog cannot be used afterwards.
 */
#include "frog/frog/FrogCtl.h"

#include "frog/frog/FrogMapObject.h"
#include "frog/frog/FrogStates.h"
#include "platform/time/Clock.h"
#include "puzzle/Shorthand.h"

namespace Brindlecote::Game {
namespace {

constexpr float kBobScale = 0.9f, kBobSeconds = 0.1f;

// Gives the first answer of that kind, or null when the cell has none.
FrogTether FirstOf(const FrogAnswers& answers, FrogMapObjectType kind) {
  const auto found = std::ranges::find(answers, kind, &FrogMapObjectDataWithTether::Kind);
  return found == answers.end() ? nullptr : *found;
}

bool Holds(const FrogAnswers& answers, FrogMapObjectType kind) { return FirstOf(answers, kind) != nullptr; }

}  // namespace

int CellDistance(Vec3Int a, Vec3Int b) {
  const Vec3Int d = a - b;
  // The straight distance, rounded: three cells along a row give 3, while one cell diagonally is
  // 1.41 and gives 1.
  return static_cast<int>(std::lround(std::sqrt(static_cast<double>(d.x * d.x + d.y * d.y + d.z * d.z))));
}

void FrogCtl::Init(const FrogMapObjectDataEntity& entry, GameFrogLevelMgr& manager) {
  m_Data = entry.Clone();
  m_GameFrog = &manager;
  // A local position, since the frog hangs directly under the map and follows its later fitting.
  GetNode().SetLocalPosition(manager.grid().GetCellCenterLocal(Cell()));
  lastCellPos = Cell();
  m_FsmStateMachine = std::make_unique<FSMStateMachine<FrogCtl>>(*this);
  const auto factory = std::make_shared<FSMStateFactory<FrogCtl>>(false);
  factory->RegisterState(PlayerState::Idle, std::make_shared<FrogIdle>());
  factory->RegisterState(PlayerState::Move, std::make_shared<FrogMove>());
  factory->RegisterState(PlayerState::Attack, std::make_shared<FrogAttack>());
  factory->RegisterState(PlayerState::Stick, std::make_shared<FrogStick>());
  factory->RegisterState(PlayerState::StickMove, std::make_shared<FrogStickMove>());
  factory->RegisterState(PlayerState::Win, std::make_shared<FrogWin>());
  m_FsmStateMachine->SetStateFactory(factory);
  SwitchState(PlayerState::Idle);
  animating = false;
}

void FrogCtl::OnFrame() {
  if (m_FsmStateMachine) m_FsmStateMachine->UpdateState(Clock::GameDelta());
}

void FrogCtl::SwitchState(PlayerState state) {
  if (!m_FsmStateMachine) return;
  // Entering the current state again does nothing. m_State is Idle from the start, so without the
  // test of currentState() the first switch in Init would be dropped and no state would run.
  if (m_FsmStateMachine->currentState() && m_State == state) return;
  m_State = state;
  m_FsmStateMachine->SetCurrentStateByID(state);
}

void FrogCtl::Clean() {
  // Switching to Move makes any other state leave while the node still exists. Renewing m_Pending
  // afterwards also drops steps that this switch may have queued.
  SwitchState(PlayerState::Move);
  m_Pending.Renew();
  if (m_FsmStateMachine) m_FsmStateMachine->ResetStateMachine(*this, nullptr);
  GetNode().Destroy();
}

CommonDirEnum FrogCtl::GetOppositeDir(CommonDirEnum dir) {
  using enum CommonDirEnum;
  switch (dir) {
    case Up: return Down;
    case Down: return Up;
    case Left: return Right;
    case Right: return Left;
  }
  return dir;
}

float FrogCtl::FacingAngle(CommonDirEnum dir) {
  using enum CommonDirEnum;
  // The picture faces up at 0 and angles count anticlockwise, so Left is 90 and Right is -90.
  return dir == Down ? 180 : dir == Left ? 90 : dir == Right ? -90 : 0;
}

bool FrogCtl::Face(CommonDirEnum dir) {
  // Compared before anything is set. A picture off its angle counts as a turn too, even when the
  // direction is the same.
  const bool turned = m_FaceDir != dir || m_Turn->LocalRotation() != FacingAngle(dir);
  m_FaceDir = dir;
  m_Turn->SetLocalRotation(FacingAngle(dir));
  return turned;
}

bool FrogCtl::IsCanMove(const FrogAnswers& answers) {
  return (Holds(answers, FrogMapObjectType::Ground) || Holds(answers, FrogMapObjectType::Leaf)) &&
         !Holds(answers, FrogMapObjectType::Stone);
}

FrogTether FrogCtl::CheckStone(const FrogAnswers& answers) { return FirstOf(answers, FrogMapObjectType::Stone); }

FrogTether FrogCtl::CheckStoneLeaf(const FrogAnswers& answers) {
  if (!Holds(answers, FrogMapObjectType::Stone)) return nullptr;
  FrogTether leaf;
  for (const FrogTether& answer : answers) {
    // With several leaves on the cell, the last one is taken.
    if (answer->Kind() == FrogMapObjectType::Leaf) leaf = answer;
  }
  return leaf;
}

FrogTether FrogCtl::CheckCanEat(const FrogAnswers& answers) { return FirstOf(answers, FrogMapObjectType::Monster); }

FrogTether FrogCtl::CheckPlayerOnLeaf() const {
  return FirstOf(m_GameFrog->CheckObjByCellPos(Cell()), FrogMapObjectType::Leaf);
}

void FrogCtl::MoveWithAnim(Vec3Int cell, Action arrived, float seconds, Ease ease) {
  m_Data.SetCellPos(cell);
  Tweens::Move(GetNode(), m_GameFrog->CellCenterWorld(cell), seconds).SetEase(ease).OnComplete(std::move(arrived));
}

void FrogCtl::Land(const FrogAnswers& answers, CommonDirEnum dir) {
  for (const FrogTether& answer : answers) {
    FrogMapObject* object = answer->contextTether.Get();
    // Ground and None answers carry no object. Stones have one, but a landing does nothing to
    // them.
    if (!object) continue;
    if (answer->Kind() == FrogMapObjectType::Monster) object->CallFly(dir);
    if (answer->Kind() == FrogMapObjectType::Leaf) {
      PlayFoamLeafFx(object->GetNode(), FrogPrefabs().frogFoamLeafJumpPrefab, 1);
    }
  }
}

void FrogCtl::PlayFoamLeafFx(Node& object, const TemplatePtr& effect, float seconds) {
  // An unfinished bob is stopped first, or two would pull at the same scale. The new one goes to
  // 0.9 and back to 1 in 0.2 seconds.
  Tweens::Kill(object);
  Tweens::Sequence(object)
      .Append(Tweens::Scale(object, kBobScale, kBobSeconds))
      .Append(Tweens::Scale(object, 1, kBobSeconds));
  if (effect) effect->Instantiate(&object).DestroyAfter(seconds);
}

void FrogCtl::PlayFoamLeafMoveFx(Node& object, const TemplatePtr& effect, float seconds) {
  if (!effect) return;
  Node& wake = effect->Instantiate(&object);
  wake.SetLocalRotation(m_FaceDir == CommonDirEnum::Left || m_FaceDir == CommonDirEnum::Right ? 90 : 0);
  wake.DestroyAfter(seconds);
}

void FrogCtl::PlayWaterFx(Node& object, const TemplatePtr& effect) {
  if (effect) effect->Instantiate(&object).SetLocalRotation(FacingAngle(m_FaceDir));
}

// The steps belong to m_Pending, so renewing it in Clean cancels those still waiting.
void FrogCtl::Later(float seconds, std::function<void()> step) { CallLater(seconds, {&m_Pending, std::move(step)}); }

}  // namespace Brindlecote::Game
