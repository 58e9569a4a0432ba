// One run of the whole game for measuring: launched in a scratch folder, driven by the driver's commands, and stepped
// frame by frame as the window steps it, with the time each frame takes.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>

#include "app/Application.h"
#include "platform/render/pixels/Compositor.h"
#include "platform/storage/TemporaryFolder.h"
#include "tools/drive/Driver.h"

namespace Brindlecote::Bench {

using namespace Tovane;

class Session {
 public:
  // Starts the game with that settings file's text. The log is kept, not printed.
  explicit Session(std::string_view settings = "{}");
  ~Session();
  Session(const Session&) = delete;

  // Throws when the game refuses the command.
  Value Do(std::string_view command);

  // One frame as the window runs it: the scene's frame, then what changed painted. Gives the seconds it took.
  double Frame();

  // The longest of the frames until `done` holds; throws when it does not within `patience` frames.
  double FramesUntil(const std::function<bool()>& done, int patience = 600);
  double Frames(int count);

  // Runs frames until that button can be tapped. On the way it taps the others, and turns down what asks the player
  // something (a rating, a skin). Gives the longest frame; throws when the button does not come.
  double Reach(std::string_view target, const std::vector<std::string>& taps = {});

  // Real input on the measured frames: a key down and up, a tap at a node's centre. Each gives its longest frame.
  double Key(char key);
  double Tap(std::string_view name);

  bool IsOpen(std::string_view panel);
  bool CanTap(std::string_view name);
  Value Snake() { return Do("state")["snake"]; }

  // Plays the level that stands on the board to its win, by its stored solution, as keys. Gives its longest frame.
  double PlayToWin();

  // Exceptions that the game caught and logged.
  int Exceptions() const { return m_Exceptions; }

 private:
  TemporaryFolder m_Folder{"brindlecote-bench-"};
  std::optional<Game::Application> m_Application;
  Drive::Driver m_Driver;
  Compositor m_Compositor;
  int m_Exceptions = 0;
};

using Seconds = std::chrono::duration<double>;

// The seconds that `work` takes.
template <class Work>
double Time(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return Seconds(std::chrono::steady_clock::now() - start).count();
}

}  // namespace Brindlecote::Bench
