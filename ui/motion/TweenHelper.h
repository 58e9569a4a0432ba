// Ready-made tweens for screens and templates: a typewriter, a plain delay, a picture that shows and goes, a pulse, and
// a few of a node's scale. Each plays at once on game time and returns its handle; a null target gives an empty one.
#pragma once

#include <string>
#include <vector>

#include "core/log/ERunner.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace Tovane {

namespace TweenHelper {

// Types `context` into the label, `speed` seconds a character, starting from an empty label.
Tween DoText(Text* label, const std::string& context, float speed);

// Changes nothing: a timer to hang a completion on.
Tween DoDelay(float duration);

// Grows the image to full size; two seconds after that it shrinks away and `callback` hears `bWin`.
Tween DoSpriteScale(Image* image, Run<bool> callback, bool bWin);

// Pulses to `dstValue` and back to the present scale, `loop` times.
Tween DoScale(Node& target, float dstValue, float duration, int loop);

}  // namespace TweenHelper

namespace DoTweenAnimExtern {

// After `delay`, through each uniform scale of `allScale` in turn, `duration` each.
Tween PlayScaleAnimQuence(Node& target, float delay, float duration, const std::vector<float>& allScale);
Tween DoScale(Node& target, Vec3 targetScale, float duration);

// A hundred breaths round scale 1, whatever `loop` says.
Tween DoScaleBreathe(Node& target, float scaleFactor, float duration, bool loop);

}  // namespace DoTweenAnimExtern
}  // namespace Tovane
