/*
 * Moves a fly between its home point and a spot kFlyDistance away, stopping the running tween
 * first so that two never pull at once. The home point is taken in Init and again after each
 * refitting of the map.
 */
#include "frog/frog/FrogMapObject.h"

#include "platform/animation/Tween.h"
#include "puzzle/EventID.h"

namespace Brindlecote::Game {

void FrogMonster::Init(FrogTether pair) {
  FrogMapObject::Init(std::move(pair));
  m_Anim = GetNode().GetInChildren<Animator>(true);
  TakeOriginPos();
  m_Events.Register(EventID::OnFrogMapRejudgeSizeComplete, {this, &FrogMonster::TakeOriginPos});
}

// Its cell's centre, wherever the map stands now.
void FrogMonster::TakeOriginPos() {
  if (const GameFrogLevelMgr* level = GameFrogLevelMgr::Current()) m_OriginPos = level->CellCenterWorld(Cell());
}

Vec3 FrogMonster::GetFlyPos(CommonDirEnum dir) const {
  const Vec3Int step = StepOf(dir);
  // A zero step has no direction, so the fly then goes straight up.
  const Vec3 offset = step == Vec3Int{} ? Vec3{0, kFlyDistance} : step.ToVec3() * kFlyDistance;
  return m_OriginPos + offset;
}

void FrogMonster::CallFly(CommonDirEnum dir) {
  Tweens::Kill(GetNode());
  Tweens::Move(GetNode(), GetFlyPos(dir), kFlySeconds);
  if (m_Anim) m_Anim->Loop("feiqi");
}

void FrogMonster::CallIdle() {
  Tweens::Kill(GetNode());
  Tweens::Move(GetNode(), m_OriginPos, kFlySeconds);
  if (m_Anim) m_Anim->Loop("idle");
}

}  // namespace Brindlecote::Game
