#include "platform/time/Clock.h"
#include "tools/drive/Driver.h"

namespace Brindlecote::Drive {
namespace {

ValueMap State(Arguments arguments) {
  arguments.End();
  ValueMap state;
  state.Set("time", Clock::RealTime());

  state.Set("panels", ValueList());

  state.Set("record", nullptr);

  state.Set("snake", nullptr);

  state.Set("frog", nullptr);
  return state;
}

}  // namespace

Commands GameCommands() {
  Commands commands;
  commands["state"] = State;
  return commands;
}

}  // namespace Brindlecote::Drive
