// The toolboxes' helpers that load something.
#pragma once

#include "platform/animation/Animator.h"
#include "platform/render/Sprite.h"
#include "res/loading/ResLoader.h"

namespace Tovane {
namespace CustomExtensions {

// The sprite of that name, on its own or else out of the atlas. Null when there is neither.
inline SpritePtr FindSprite(ResLoader& loader, const std::string& atlasName, const std::string& spriteName) {
  if (SpritePtr sprite = loader.LoadSync<Sprite>(spriteName)) return sprite;
  const SpriteAtlasPtr atlas = loader.LoadSync<SpriteAtlas>(atlasName);
  return atlas ? atlas->GetSprite(spriteName) : nullptr;
}

}  // namespace CustomExtensions

namespace GameExtensions {

inline void LoadSpinAnimSkeleton(Animator& animator, ResLoader& loader, const std::string& assetName) {
  animator.SetAnimations(loader.LoadSync<AnimationSet>(assetName));
}

}  // namespace GameExtensions
}  // namespace Tovane
