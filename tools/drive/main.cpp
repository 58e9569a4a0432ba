// drive: the game with no window and a stepped clock. Commands come on standard input and are answered in JSON.
#include <csignal>
#include <filesystem>
#include <iostream>

#include "app/Application.h"
#include "platform/data/Json.h"
#include "platform/storage/TemporaryFolder.h"
#include "platform/time/Clock.h"
#include "tools/drive/Driver.h"

namespace {

using namespace Tovane;

// Either signal ends the input, so that the game quits properly.
void EndInputOnSignals() {
  struct sigaction action {};
  action.sa_handler = [](int) { close(STDIN_FILENO); };
  action.sa_flags = SA_RESETHAND;
  for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

// Today, so that dates agree with a level service outside; noon, so that no run of any length crosses midnight.
void StartCalendar() {
  Clock::FollowSystemDate();
  Clock::SetDate(Clock::UtcNow().Date().AddDays(0.5));
}

void Drive(LaunchOptions options) {
  std::optional<TemporaryFolder> folder;
  if (options.dataFolder.empty()) options.dataFolder = folder.emplace("brindlecote-drive-").Path().string();
  options.seed = options.seed.value_or(0);
  options.logsEverything = true;
  EndInputOnSignals();
  StartCalendar();

  Brindlecote::Game::Application application(options);
  application.Launch();
  const Brindlecote::Drive::Driver driver;
  for (std::string line; std::cout && std::getline(std::cin, line);) {
    std::cout << WriteJson(driver.Run(line)) << std::endl;
  }
}

}  // namespace

int main(int argc, char** argv) {
  return RunProgram(argc, argv, "Plays Brindlecote by commands, with no window and a stepped clock.", Drive);
}
