// Recognises gestures of the pointer and tells its listeners. For now the one gesture is the start of a touch, which
// on the desktop is the pointer going down.
#pragma once

#include "platform/base/Signal.h"
#include "platform/scene/Behaviour.h"

namespace Tovane {

class TouchGestures : public Behaviour {
 public:
  // The one that the whole game shares, on a node of its own; made on first use.
  static TouchGestures& Shared();

  void OnFrame() override;

  Signal<Vec2> onTouchStart;  // Where, in pixels from the lower left corner.
};

}  // namespace Tovane
