// The standard easing curves.
#pragma once

#include "platform/base/Enum.h"

namespace Tovane {

// After Linear, each shape comes as In, Out and InOut, in that order.
NAMED_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InQuart,
           OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InBack, OutBack, InOutBack, InElastic, OutElastic,
           InOutElastic, InBounce, OutBounce, InOutBounce);

struct Easing {
  Ease ease = Ease::Linear;
  float amplitude = 1, period = 0.3f;  // Of the elastic curves. An amplitude below 1 counts as 1.

  // Exactly 0 up to the start and exactly 1 from the end on; in between it may overshoot.
  float operator()(float progress) const;
};

}  // namespace Tovane
