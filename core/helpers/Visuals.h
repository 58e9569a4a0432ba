// Helpers for colours, pictures and animations.
#pragma once

#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"

namespace Tovane {
namespace GameExtensions {

// "ff8000", or "ff800080" with alpha. Throws DataError.
Color HexToColor(std::string_view hex, bool withAlpha = false);

}  // namespace GameExtensions

namespace CustomExtensions {

// The same, after an optional "#".
Color HexToColor(std::string_view hex, bool withAlpha = false);

// A square picture with what was last drawn in its lower left corner, unscaled.
SpritePtr toTexture2D(const RenderTexture& texture, int size);

// Freezes the pose at that fraction of the animation.
inline void SampleAnim(Animator& animator, std::string_view state, float fraction, int track = 0) {
  animator.Sample(state, fraction, track);
}

void PlayAnim(Animator& animator, std::string_view state);

// From now on the action runs whenever the clip reaches its end. Despite the name, it plays nothing.
void AddAnimationEventAndPlay(Animator& animator, std::string clip, Action atEnd);

}  // namespace CustomExtensions

namespace GameExtensions {
using CustomExtensions::PlayAnim, CustomExtensions::SampleAnim;
}
}  // namespace Tovane
