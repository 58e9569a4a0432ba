// The behaviours of what stands in the pond: every stone, lily pad and fly has a FrogMapObject (a fly its own kind),
// which keeps the object's answer to cell queries for as long as it lives.
#pragma once

#include "frog/GameFrogLevelMgr.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Node.h"

namespace Brindlecote::Game {

class FrogMapObject : public Behaviour {
 public:
  FrogTether data;

  virtual void Init(FrogTether pair) { data = std::move(pair); }
  virtual void CallFly(CommonDirEnum /*dir*/) {}
  virtual void CallIdle() {}

  Vec3Int Cell() const { return data->data.GetCellPos(); }
  FrogMapObjectType Kind() const { return data->Kind(); }
};

// A fly. It dodges a little way on when the frog lands on its cell, and comes back when the frog leaves.
class FrogMonster : public FrogMapObject {
 public:
  static constexpr float kFlyDistance = 0.39f;  // Half a cell.
  static constexpr float kFlySeconds = 0.1f;

  void Init(FrogTether pair) override;
  void CallFly(CommonDirEnum dir) override;
  void CallIdle() override;
  void OnDestroy() override { m_Events.UnRegisterAll(); }

  Vec3 GetFlyPos(CommonDirEnum dir) const;

 private:
  void TakeOriginPos();

  Ref<Animator> m_Anim;
  Vec3 m_OriginPos;
  EventRegisterHelper m_Events{&EventSystem::S()};
};

}  // namespace Brindlecote::Game
