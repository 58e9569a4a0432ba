// A behaviour that keeps rectangles in place. The rules are applied when they are enabled and at the end of each frame,
// over and over until none has anything left to change, so they may depend on each other in any order.
#pragma once

#include "platform/scene/Node.h"

namespace Tovane {

class LayoutRule : public Behaviour {
 public:
  // Does now what the end of the frame would do, for code that needs the places at once.
  static void ApplyAll();

  // True when it changed something. With nothing to do it must cost next to nothing.
  virtual bool Apply() = 0;

  void OnEnable() override;
  void OnDisable() override;
};

// Something that knows the size it would like its node to have.
class HasPreferredSize {
 public:
  virtual Vec2 PreferredSize() const = 0;

 protected:
  ~HasPreferredSize() = default;
};

}  // namespace Tovane
