/*
 * Builds the table that ties command names to the functions for state, levels and design cells.
 * The state command gathers one snapshot from the clock, the panels, the player's record and both
 * game modes.
 */
#include "platform/time/Clock.h"
#include "puzzle/record/PlayerInfoMgr.h"
#include "tools/drive/Driver.h"
#include "tools/drive/EditorCommands.h"
#include "tools/drive/FrogCommands.h"
#include "tools/drive/SnakeCommands.h"
#include "ui/panels/UIMgr.h"

namespace Brindlecote::Drive {
namespace {

ValueList Panels() {
  ValueList names;
  // Before there is a manager, the list is simply empty.
  if (const UIMgr* manager = UIMgr::Existing()) {
    for (const AbstractPanel* panel : manager->VisiblePanels()) names.push_back(panel->uiName());
  }
  return names;
}

ValueMap State(Arguments arguments) {
  arguments.End();
  ValueMap state;
  state.Set("time", Clock::RealTime());

  state.Set("panels", Panels());

  // Player is called only once data exists; until then the record is null.
  state.Set("record", Game::PlayerInfoMgr::data() ? ToValue(Game::Player()) : Value());

  state.Set("snake", SnakeState());

  state.Set("frog", FrogState());
  return state;
}

}  // namespace

Commands GameCommands() {
  Commands commands;
  commands["state"] = State;
  commands["level"] = EnterSnakeLevel;
  commands["frog"] = EnterFrogLevel;
  commands["cell"] = TapDesignCell;
  return commands;
}

}  // namespace Brindlecote::Drive
