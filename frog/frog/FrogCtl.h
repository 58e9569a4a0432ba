// The frog: its cell, its facing, its state machine (Idle, Move, Attack, Stick, StickMove, Win), the checks on what a
// cell holds and the effects of its moves. The states are in FrogStates.h.
#pragma once

#include "core/fsm/FSMStateMachine.h"
#include "frog/GameFrogLevelMgr.h"
#include "frog/frog/FrogWeapon.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Template.h"

namespace Brindlecote::Game {

NAMED_ENUM(PlayerState, Idle, Move, Attack, Stick, StickMove, Win);

class FrogCtl : public Behaviour {
 public:
  static constexpr float kStepSeconds = 0.1f, kJumpSeconds = 0.2f;

  void Describe(Fields& fields) override { FIELDS(m_Turn, m_BodyAnim, m_frogWeapon, m_AddImg); }
  void OnFrame() override;

  void Init(const FrogMapObjectDataEntity& entry, GameFrogLevelMgr& manager);

  // Leaves the state it is in, forgets its states and its pending steps, and takes the frog away.
  void Clean();

  void SwitchState(PlayerState state);
  PlayerState state() const { return m_State; }

  static Vec3Int GetDirDelta(CommonDirEnum dir) { return StepOf(dir); }
  static CommonDirEnum GetOppositeDir(CommonDirEnum dir);
  static float FacingAngle(CommonDirEnum dir);

  // A cell carries the frog when it has ground or a leaf and no stone.
  static bool IsCanMove(const FrogAnswers& answers);
  static FrogTether CheckStone(const FrogAnswers& answers);
  static FrogTether CheckStoneLeaf(const FrogAnswers& answers);  // The leaf under a stone.
  static FrogTether CheckCanEat(const FrogAnswers& answers);
  FrogTether CheckPlayerOnLeaf() const;

  // The cell is the frog's at once; the picture follows.
  void MoveWithAnim(Vec3Int cell, Action arrived, float seconds, Ease ease);

  // What a landing does to the cell's flies and leaves.
  void Land(const FrogAnswers& answers, CommonDirEnum dir);
  void PlayFoamLeafFx(Node& object, const TemplatePtr& effect, float seconds);
  void PlayFoamLeafMoveFx(Node& object, const TemplatePtr& effect, float seconds);
  void PlayWaterFx(Node& object, const TemplatePtr& effect);
  void EatMonster(Vec3Int /*cell*/) {}

  // After that much real time, unless the frog has gone by then.
  void Later(float seconds, std::function<void()> step);

  GameFrogLevelMgr& gameFrog() const { return *m_GameFrog; }
  FrogMapObjectDataEntity& data() { return m_Data; }
  Vec3Int Cell() const { return m_Data.GetCellPos(); }
  Animator& bodyAnim() const { return *m_BodyAnim; }
  FrogWeapon& frogWeapon() const { return *m_frogWeapon; }
  Node& addImg() const { return *m_AddImg; }

  CommonDirEnum faceDir() const { return m_FaceDir; }
  bool Face(CommonDirEnum dir);  // Whether the frog turned.

  Vec3Int shetouOnCellPos() const { return m_ShetouOnCellPos; }
  void SetSheTouOnCellPos(Vec3Int cell) { m_ShetouOnCellPos = cell; }

  Vec3Int lastCellPos;
  bool animating = false;  // Input waits while the tongue grows.

 private:
  Ref<GameFrogLevelMgr> m_GameFrog;
  FrogMapObjectDataEntity m_Data;
  std::unique_ptr<FSMStateMachine<FrogCtl>> m_FsmStateMachine;
  PlayerState m_State = PlayerState::Idle;
  Ref<Node> m_Turn;
  Ref<Animator> m_BodyAnim;
  Ref<FrogWeapon> m_frogWeapon;
  Ref<Node> m_AddImg;
  CommonDirEnum m_FaceDir = CommonDirEnum::Up;
  Vec3Int m_ShetouOnCellPos;
  Object m_Pending;  // Owns the frog's delayed steps.
};

// Cells apart, as the tongue measures them.
int CellDistance(Vec3Int a, Vec3Int b);

}  // namespace Brindlecote::Game
