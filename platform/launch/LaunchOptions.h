// The command line that the game and its driver share, and how either program ends.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/render/Screen.h"

namespace Tovane {

struct LaunchOptions {
  std::string dataFolder;    // Empty for the program's default.
  std::string settingsFile;  // Empty for none.
  std::string sceneFile;     // A template shown over every screen, to work parts that the game leaves alone.
  int width = Screen::kDesignSize.x, height = Screen::kDesignSize.y;
  bool sizeChosen = false;  // By --size, over what the window last was.
  std::optional<uint64_t> seed;
  bool developerKeys = false;
  bool verbose = false;         // The whole log on the terminal, not only its warnings and errors.
  bool logsEverything = false;  // Whatever the shipped log level. No option: the program decides.
};

// A mistake in the options or the settings.
struct UsageError : std::runtime_error {
  using runtime_error::runtime_error;
};

// Runs `program` with the options and gives the exit status. What goes wrong is told in one line on standard error:
// status 2 for a UsageError or a bad option, 1 for anything else.
int RunProgram(int argc, char** argv, const std::string& description,
               const std::function<void(LaunchOptions)>& program);

}  // namespace Tovane
