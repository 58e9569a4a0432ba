// The frog's six states. Idle and Stick take the player's input; Move and StickMove wait for a move to end; Attack
// runs a shot of the tongue to its end; Win ends the level.
#pragma once

#include "core/events/EventRegisterHelper.h"
#include "core/fsm/FSMState.h"
#include "frog/frog/FrogCtl.h"

namespace Brindlecote::Game {

// W, A, S or D in this frame, the first of them in that order.
std::optional<CommonDirEnum> PressedDirection();

class FrogIdle : public FSMState<FrogCtl> {
 public:
  void Enter(FrogCtl& frog) override;
  void Execute(FrogCtl& frog, float dt) override;
  void Exit(FrogCtl&) override { m_Events.UnRegisterAll(); }

  // A step, a jump over one cell, or a turn.
  static void MoveCommand(FrogCtl& frog, CommonDirEnum dir);

 private:
  Ref<FrogCtl> m_Frog;
  EventRegisterHelper m_Events{&EventSystem::S()};
};

class FrogMove : public FSMState<FrogCtl> {};

class FrogStickMove : public FSMState<FrogCtl> {};

class FrogWin : public FSMState<FrogCtl> {
 public:
  void Enter(FrogCtl& frog) override;
};

class FrogAttack : public FSMState<FrogCtl> {
 public:
  void Enter(FrogCtl& frog) override;
  void Exit(FrogCtl& frog) override;

  // Moves an object's entry at once, and its picture in that time.
  static void MoveWithAnim(const FrogTether& pair, Vec3Int cell, Action arrived, float seconds, Ease ease);

 private:
  enum class Outcome { Miss, Eat, Catch, StonePull, FrogPull };

  void Shoot(FrogCtl& frog);
  void IsEat(FrogCtl& frog, const FrogTether& monster, int n);
  void Eaten(FrogCtl& frog, int n);
  void PullStone(FrogCtl& frog, const FrogTether& stone, const FrogTether& leaf, int length);
  void PullFrog(FrogCtl& frog, const FrogTether& stone, const FrogTether& leaf, Vec3Int obstacle, int length);
  void DoStoneOnLeafToPlayer(FrogCtl& frog, const FrogTether& stone, const FrogTether& leaf, Vec3Int target, int moves,
                             int length);
  void DoPlayerOnLeafToStone(FrogCtl& frog, const FrogTether& leaf, Vec3Int target, int moves, int length);
  void AfterPull(FrogCtl& frog, int moves, float seconds, int lengthAfter);
  void HoldCheck(FrogCtl& frog);
  void BackToIdle(FrogCtl& frog);

  bool _isAloneStone = false, _isStoneLeaf = false, _isEat = false;
  Ref<FrogCtl> m_Frog;
};

class FrogStick : public FSMState<FrogCtl> {
 public:
  static constexpr float kGrowthLockSeconds = 0.5f;

  void Enter(FrogCtl& frog) override;
  void Execute(FrogCtl& frog, float dt) override;
  void Exit(FrogCtl&) override { m_Events.UnRegisterAll(); }

 private:
  void StickMove(FrogCtl& frog, CommonDirEnum dir);
  static void PopPlus(Node& plus);

  Ref<FrogCtl> m_Frog;
  bool _isHold = false;
  EventRegisterHelper m_Events{&EventSystem::S()};
};

}  // namespace Brindlecote::Game
