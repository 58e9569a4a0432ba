// Breathing, jelly, shakes, swings, growing and fading, shines and moves of a node. "s0", "x0" and "y0" below are the
// node's local scale and position when the recipe is called.
#pragma once

#include "platform/animation/Tween.h"
#include "platform/widgets/Image.h"

namespace Tovane::Anim {

// Starts at 0.95 of s0, swells to 1.1 and back.
Tween PlayBreathEffect(Node& transform, float duration, float delay, int loop);

// Two steps of 0.1 s each, whatever `dur` says.
Tween PlayJellyEffect(Node& transform, float s, float dur, int loop);

// To 1.1 and then to 1, whatever s0 was.
Tween PlayShakeEffect(Node& transform, float dur);
Tween PlayRotateEffect(Node& transform, float degree, float duration, int loop);

// From nothing to 1.3, fading in to 0.3 and then out. The node needs an Image.
Tween PlayLargenEffect(Node& transform, float duration);

// To `endPos`, and again from the start, for ever.
Tween PlayMoveX(Node& transform, float endPos, float duration);

// Stops every tween of the node where it stands, then moves once.
Tween PlayMoveY(Node& transform, float endPos, float duration);

// Up by `range`, back, down by it and back, for ever.
Tween PlayMoveUpDown(Node& transform, float range, float duration);
Tween PlayPingPongMoveX(Node& transform, float range, float duration);
Tween PlayPingPongMoveY(Node& transform, float range, float duration);

// Grows from nothing while it fades in, fades out, and again, for ever. `scale` changes nothing.
Tween PlayShine(Image& image, float dur, float delay, float scale);

}  // namespace Tovane::Anim
