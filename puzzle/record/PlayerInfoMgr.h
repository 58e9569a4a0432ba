// Keeps the player record. Making one loads the record and turns its auto-save on.
#pragma once

#include "core/events/EventSystem.h"
#include "puzzle/record/GameData.h"
#include "res/saving/DataClassHandler.h"

namespace Brindlecote::Game {

class PlayerInfoMgr : public DataClassHandler<GameData> {
 public:
  PlayerInfoMgr() {
    Load();
    EnableAutoSave();
  }

  // The one changed mark, which every GameData shares.
  static DataDirtyRecorder& dataDirtyRecorder() { return Global<Shared>().recorder; }

  static EventSystem& itemEventSystem() { return Global<Shared>().itemEvents; }

 private:
  struct Shared {
    DataDirtyRecorder recorder;
    EventSystem itemEvents;
  };
};

// The player record, from the start of gameplay on. Before that it throws, and PlayerInfoMgr::data() is null.
inline GameData& Player() {
  if (!PlayerInfoMgr::data()) throw std::logic_error("the player record is not loaded yet");
  return *PlayerInfoMgr::data();
}

}  // namespace Brindlecote::Game
