// The backend without a window: time passes only when it is told to, and pixels are drawn only when asked for.
#pragma once

#include "platform/input/Input.h"
#include "platform/render/Bitmap.h"

namespace Tovane::Headless {

// Each frame lasts Clock::kFrameSeconds and first waits for the work of other threads, so a run repeats exactly.
void Step(int frames = 1);
void Wait(double seconds);

// Real input. The key goes down for one frame and is up again in the next.
void Strike(Key key);
void Type(std::string text);

// The pointer, in pixels from the lower left corner. Going down and coming up take a frame each, and a drag moves
// evenly over the frames between them.
void Press(Vec2 point);
void Release(Vec2 point);
void Click(Vec2 point);
void Drag(Vec2 from, Vec2 to, int frames = 10);
void Scroll(Vec2 point, Vec2 notches);

// The screen as it stands.
Bitmap Screenshot();

}  // namespace Tovane::Headless
