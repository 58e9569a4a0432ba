// One object on the board: its kind, its cell and, for a crumbling block or a trigger, its state.
#pragma once

#include <variant>

#include "platform/scene/Node.h"
#include "puzzle/level/TileMapSaveData.h"

namespace Brindlecote::Game {

NAMED_ENUM(FragState, Nice, Broken, Destroy);
NAMED_ENUM(BombTriggerState, Off, On);

using MapObjectArgs = std::variant<std::monostate, FragState, BombTriggerState>;

class MapObject : public Behaviour {
 public:
  TileMapObjectData data;

  TileMapObjectType Kind() const { return data.tileMapObjectType; }
  Vec3Int Cell() const { return data.GetCellPos(); }

  const MapObjectArgs& args() const { return m_Args; }

  template <class State>
  State GetArgs() const {
    return std::get<State>(m_Args);
  }

  // The picture follows the state.
  void SetArgs(MapObjectArgs args);

  // The state in which a level's objects start.
  static MapObjectArgs FirstArgs(TileMapObjectType kind);

 private:
  MapObjectArgs m_Args;
};

}  // namespace Brindlecote::Game
