// The base of the tests that play the whole game, in this process, by the driver's commands (docs/drive.md).
//
//   Launch(R"({"ads": {"outcome": "skipped"}})");
//   Do({"level 1", "tap GameAdventurePanel/BtnTip", "wait 2"});
//   EXPECT_EQ(State()["record"]["coinNum"], 0);
#pragma once

#include "app/Application.h"
#include "tests/support/EngineTest.h"
#include "tools/drive/Driver.h"

namespace Brindlecote::Game {

using namespace Tovane;

class GameTest : public EngineTest {
 protected:
  void TearDown() override;

  // Starts the game with that settings file's text, on the fixed day, with the scratch folder as its data folder.
  // A game that is running quits first, so launching again is a restart. The language is English unless set.
  void Launch(std::string_view settings = "{}");
  bool IsLaunched() const { return m_Application.has_value(); }
  void Quit() { m_Application.reset(); }

  // Gives the reply. Do throws, which ends the test, when a command is refused.
  Value Try(std::string_view command) { return m_Driver.Run(command); }
  Value Do(std::string_view command);
  void Do(std::initializer_list<std::string> commands);

  Value State() { return Do("state"); }

  // The names of what a tap can reach, and what the text on a named node says.
  std::vector<std::string> Buttons();
  std::string TextOf(std::string_view name);
  bool Shows(std::string_view fragment);  // Whether any text shown now holds it.

  // The parameters of each such analytics event so far.
  static std::vector<Value> Reports(std::string_view event);

  // For the next launch.
  LaunchOptions m_Options{.seed = 1, .logsEverything = true};

 private:
  std::optional<Application> m_Application;
  Drive::Driver m_Driver;
};

}  // namespace Brindlecote::Game
