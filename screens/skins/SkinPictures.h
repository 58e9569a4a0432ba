// The pictures that stand for a skin on the screens. Each is null for an id that has none.
#pragma once

#include "platform/assets/AssetStore.h"
#include "platform/render/Sprite.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

inline SpritePtr SkinIcon(const std::string& id) { return Resources().Load<Sprite>("Sprites/shop/" + id); }
inline SpritePtr BackgroundPicture(const std::string& id) {
  return Resources().Load<Sprite>("Textures/" + id + "_small");
}

}  // namespace Brindlecote::Game
