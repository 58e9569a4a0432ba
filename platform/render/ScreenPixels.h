// The screen as the backend last drew it, for captures. Keeping a copy of each frame would cost a screenful of memory
// a frame, so a backend keeps one only when asked.
//
//   ScreenPixels::Ask();
//   co_await WaitUntil([] { return ScreenPixels::Drawn(); });  // At the end of the frame that is being made.
//   Bitmap screen = ScreenPixels::Last();
#pragma once

#include "platform/render/Bitmap.h"

namespace Tovane::ScreenPixels {

// The next frame that the backend draws is kept; until then Drawn() is false.
void Ask();
bool Drawn();

// Top row first, at the screen's size in pixels. Empty before anything was kept.
const Bitmap& Last();

// A backend that draws nothing for a while (a minimised window) is not waited for: this paints the scene as it stands.
void KeepPaintedNow();

// For backends: whether to keep the frame that was just drawn, and keeping it.
bool Asked();
void Keep(const Bitmap& frame);

}  // namespace Tovane::ScreenPixels
