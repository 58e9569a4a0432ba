/*
 * Keeps a threshold on one axis and moves it ahead of a target that is polled on each update. Init
 * has to come first: until there is a position getter, Update does nothing.
 */
#include "core/helpers/geometry/PositionTrigger.h"

#include "core/log/Log.h"

namespace Tovane {
namespace {

float& Coordinate(Vec3& position, int index) { return index == 0 ? position.x : index == 1 ? position.y : position.z; }

float Coordinate(const Vec3& position, int index) { return Coordinate(const_cast<Vec3&>(position), index); }

}  // namespace

void PositionTrigger::Init(Vec3 initPosition, TargetPositionGetter positionGetter, OnTriggerActive onTriggerActive,
                           DirMode mode) {
  m_TriggerPosition = initPosition;
  m_PositionGetter = std::move(positionGetter);
  m_OnTriggerActive = std::move(onTriggerActive);
  m_DirMode = mode;
  // Relies on X, Y and Z being declared in that order, so that the mode's number is the
  // coordinate's index.
  INDEX = static_cast<int>(mode);
}

void PositionTrigger::AddTriggerOffset(float value) { Coordinate(m_TriggerPosition, INDEX) += value; }

bool PositionTrigger::IsPassTrigger(Vec3 targetPosition) const {
  return Coordinate(targetPosition, INDEX) >= Coordinate(m_TriggerPosition, INDEX);
}

void PositionTrigger::Update() {
  if (!m_PositionGetter) return;
  const Vec3 target = m_PositionGetter();
  // With the threshold at 10, a target at 22 and answers of 5, it fires at 10, 15 and 20 and stops
  // with the threshold at 25.
  while (IsPassTrigger(target)) {
    // Read before the callback, so an offset that the callback adds itself also counts as
    // progress.
    const float before = Coordinate(m_TriggerPosition, INDEX);
    const float distance = m_OnTriggerActive();
    if (distance > 0) AddTriggerOffset(distance);
    // Also catches a distance too small to move the threshold at all.
    if (!(Coordinate(m_TriggerPosition, INDEX) > before)) {
      Log::e("PositionTrigger: the pass callback answered {0}, which does not move the threshold on", distance);
      return;
    }
  }
}

}  // namespace Tovane
