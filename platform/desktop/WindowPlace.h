// Where the window stands on the desktop, kept from one run to the next.
#pragma once

#include <optional>
#include <string>

#include "platform/data/Fields.h"

namespace Tovane {

struct WindowPlace {
  // While the window is neither full screen nor maximised: where its frame's top left corner stands, and the size of
  // what is inside the frame, in the desktop's pixels.
  int x = 0, y = 0, width = 0, height = 0;
  bool fullscreen = false, maximized = false;

  void Describe(Fields& fields) { FIELDS(x, y, width, height, fullscreen, maximized); }

  // Nothing when the file is missing; a damaged one is logged and left for the next Save.
  static std::optional<WindowPlace> Load(const std::string& path);

  // Logs, and goes on, when the disk refuses.
  void Save(const std::string& path) const;
};

}  // namespace Tovane
