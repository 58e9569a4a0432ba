// Cuts its node and all below it to the node's rectangle, for the eye and for the pointer.
#pragma once

#include "platform/render/Drawable.h"

namespace Tovane {

class Mask : public Drawable {
 public:
  void Enclose(DrawScope& scope) const override { scope.ClipTo(GetNode().WorldRect()); }
};

}  // namespace Tovane
