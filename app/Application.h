// One run of the game, the same in the window, in the driver and in the tests. This is the only code that knows every
// folder.
#pragma once

#include <memory>
#include <optional>

#include "platform/launch/LaunchOptions.h"
#include "platform/storage/Folders.h"

namespace Tovane {
class Template;
}

namespace Brindlecote::Game {

class Application {
 public:
  // Wires the folders together, applies the options and takes the data folder. Throws UsageError on a mistake in the
  // settings or the scene, and FileError when the data folder cannot be had.
  explicit Application(const Tovane::LaunchOptions& options);

  // Quits as closing the window does, and leaves the process as it started.
  ~Application();

  // Builds the first scene, and the one that --scene names over it. The backend's frames take it from there.
  void Launch();

 private:
  std::optional<Tovane::FolderLock> m_Lock;
  std::shared_ptr<Tovane::Template> m_Scene;  // What --scene shows over every screen.
};

}  // namespace Brindlecote::Game
