// Plays the running game by commands of one line (docs/drive.md), on the stepped clock and through real input.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/Value.h"

namespace Brindlecote::Drive {

using namespace Tovane;

// Why a command cannot be carried out.
struct Refusal : std::runtime_error {
  using runtime_error::runtime_error;
};

// What follows a command's name, read from the left. Each reader throws Refusal when it does not find its kind.
class Arguments {
 public:
  explicit Arguments(std::string_view text) : m_Rest(text) {}

  std::string Word();
  int Whole();
  double Number();
  bool OnOrOff();

  // All that is left, spaces and all; it may be nothing.
  std::string Rest();

  // Call it before acting, so that a mistyped command does nothing.
  void End() const;

 private:
  std::string_view m_Rest;
};

// Gives the members of its reply, beside "ok".
using Command = std::function<ValueMap(Arguments)>;
using Commands = std::map<std::string, Command, std::less<>>;

// Time, keys, the pointer and the device's notices; what is on the screen; what the game is doing.
Commands InputCommands();
Commands ScreenCommands();
Commands GameCommands();

class Driver {
 public:
  Driver();

  // {"ok": true, ...} or {"ok": false, "error": ...}
  Value Run(std::string_view line) const;

 private:
  Commands m_Commands;
};

}  // namespace Brindlecote::Drive
