/*
 * Keeps an object's picture in step with its state: storing a state also switches the child nodes
 * that draw it, and kinds without a state of their own touch no child.
 */
#include "puzzle/board/MapObject.h"

namespace Brindlecote::Game {

void MapObject::SetArgs(MapObjectArgs args) {
  m_Args = args;
  const auto show = [this](std::string_view child, bool shown) { GetNode().Find(child)->SetActive(shown); };
  if (const auto* frag = std::get_if<FragState>(&args)) {
    show("Nice", *frag == FragState::Nice);
    // Destroy shows the same child as Broken; only Nice has a picture of its own.
    show("Broken", *frag != FragState::Nice);
  } else if (const auto* trigger = std::get_if<BombTriggerState>(&args)) {
    show("Trigger", *trigger == BombTriggerState::Off);
  }
}

MapObjectArgs MapObject::FirstArgs(TileMapObjectType kind) {
  if (kind == TileMapObjectType::Frag) return FragState::Nice;
  if (kind == TileMapObjectType::Trigger) return BombTriggerState::Off;
  return {};
}

}  // namespace Brindlecote::Game
