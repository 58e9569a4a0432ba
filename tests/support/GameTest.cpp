/*
 * Plays the game through text commands. Launch ends the previous game and engine run and starts an
 * application from m_Options; the driver's replies are then reduced to names and yes-or-no
 * answers. Buttons and Shows go through the strict Do, so a refused command throws instead of
 * passing for an empty screen.
 */
#include "tests/support/GameTest.h"

#include "platform/base/Format.h"
#include "platform/storage/Journal.h"
#include "platform/widgets/Text.h"
#include "tools/drive/NodeNames.h"

namespace Brindlecote::Game {

void GameTest::TearDown() {
  // The application goes first, because the base class then shuts down the scene.
  Quit();
  EngineTest::TearDown();
}

void GameTest::Launch(std::string_view settings) {
  Quit();
  Scene::Shutdown();
  setenv("LC_ALL", "C", true);
  unsetenv("LANGUAGE");
  // Filled in only once, so a second launch in the same test finds the data that the first one
  // left.
  if (m_Options.dataFolder.empty()) m_Options.dataFolder = Scratch();
  m_Options.settingsFile = WriteScratchFile("test-settings.json", settings);
  m_Application.emplace(m_Options).Launch();
}

Value GameTest::Do(std::string_view command) {
  const Value reply = Try(command);
  if (!reply["ok"].As<bool>()) throw std::runtime_error(Format("{0}: {1}", command, reply["error"]));
  return reply;
}

void GameTest::Do(std::initializer_list<std::string> commands) {
  for (const std::string& command : commands) Do(command);
}

std::vector<std::string> GameTest::Buttons() {
  const Value reply = Do("buttons");
  std::vector<std::string> names;
  for (const Value& button : reply["buttons"].AsList()) names.push_back(button["name"].As<std::string>());
  return names;
}

bool GameTest::Shows(std::string_view fragment) {
  const Value reply = Do("texts");
  return std::ranges::any_of(reply["texts"].AsList(), [&](const Value& shown) {
    return shown["text"].ToString().find(fragment) != std::string::npos;
  });
}

std::string GameTest::TextOf(std::string_view name) {
  return Ref<Text>(Drive::FindNamed(name).GetInChildren<Text>())->GetText();
}

std::vector<Value> GameTest::Reports(std::string_view event) {
  std::vector<Value> reports;
  for (const Args& args : Journal::Calls("ThinkingData", "Track")) {
    // Each tracked call holds the event's name first and its parameters second.
    if (args[0] != event) continue;
    ValueMap parameters = args.at(1).AsMap();
    parameters.Remove("open_udid");  // The adapter adds it to all of them.
    reports.push_back(parameters);
  }
  return reports;
}

}  // namespace Brindlecote::Game
