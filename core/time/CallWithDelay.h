// Delayed calls on real time.
#pragma once

#include "platform/scene/Behaviour.h"

namespace Tovane::CustomExtensions {

// The action runs in a later frame, unless the host's node is deactivated or the action's owner is gone by then.
inline RoutineId CallWithDelay(Behaviour& host, Action action, float delay) {
  return host.AfterRealSeconds(delay, std::move(action));
}

// The same, in place of an earlier call on that host.
inline RoutineId CallWithDelay(Behaviour& host, RoutineId replaced, Action action, float delay) {
  host.StopRoutine(replaced);
  return CallWithDelay(host, std::move(action), delay);
}

}  // namespace Tovane::CustomExtensions
