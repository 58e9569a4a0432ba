// The game in its real window under X: the processor time that it and the X server take while the player does nothing,
// the time to its first picture, and its peak memory. The X server is the one of DISPLAY, or a virtual one started for
// the purpose when there is none.
#pragma once

#include <map>
#include <string>

namespace Brindlecote::Bench {

// What the window is measured on.
enum class Stillness {
  FirstScreen,  // The level select over level 1's board, as the game starts.
  Board,        // Level 1 entered by a click on Play, with its tip and its moving exit.
  Frozen,       // The first screen with game time stopped, so that nothing at all changes.
};

// Each figure is the median of `runs` runs of the game, each on a data folder that a first start filled: "window: ..."
// in percent of a core, seconds and megabytes. The first start's own first picture is kept apart.
std::map<std::string, double> MeasureWindow(int runs);

// The body of the process that shows the first screen and then stops game time; see Stillness::Frozen.
int RunFrozenWindow(const std::string& dataFolder);

}  // namespace Brindlecote::Bench
