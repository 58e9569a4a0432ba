// Labels and buttons over every camera, asked for anew in each frame that shows them: read-outs for developers.
// Rectangles are in pixels from the top left corner of the screen.
#pragma once

#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace Tovane::Overlay {

struct Style {
  float fontSize = 36;
  Color color;
  bool wrap = false;
  friend bool operator==(const Style&, const Style&) = default;
};

// Set from the top left corner of its rectangle.
void Label(const Rect& pixels, std::string text, const Style& style = {});

// A plate with its text in the middle. True in the frame in which a press that began on it ends on it.
bool Button(const Rect& pixels, std::string text, const Style& style = {});

// What this frame has asked for so far, for drawing.
struct Item {
  Rect pixels;
  std::string text;
  Style style;
  bool isButton = false;
  friend bool operator==(const Item&, const Item&) = default;
};
const std::vector<Item>& Items();

}  // namespace Tovane::Overlay
