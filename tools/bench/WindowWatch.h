// Looks at the screen of an X server from outside the game: finds its window by title, and reads its pixels and where
// it lies. Kept apart, as X's headers define names that the rest of the project uses.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct _XDisplay;

namespace Brindlecote::Bench {

class WindowWatch {
 public:
  // Throws when the server cannot be reached.
  WindowWatch(const std::string& display, std::string title);
  ~WindowWatch();
  WindowWatch(const WindowWatch&) = delete;

  // True once the window is shown.
  bool Find();

  // Its pixels as 0xRRGGBB, row by row from the top, or none while it cannot be read.
  std::vector<uint32_t> Pixels(int& width, int& height);

  // Where its top left corner lies on the screen.
  std::pair<int, int> Origin();

 private:
  unsigned long FindBelow(unsigned long window);

  ::_XDisplay* m_Display;
  std::string m_Title;
  unsigned long m_Window = 0;
};

}  // namespace Brindlecote::Bench
