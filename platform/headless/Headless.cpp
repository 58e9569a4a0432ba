/*
 * Drives the current scene by hand. The input helpers post their events first and then call Step,
 * so the frame that follows is the one to see them; Step is the one place where frames run.
 */
#include "platform/headless/Headless.h"

#include "platform/render/Screen.h"
#include "platform/render/ScreenPixels.h"
#include "platform/render/pixels/Compositor.h"
#include "platform/render/pixels/SceneRecorder.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

namespace Tovane::Headless {
namespace {

void StepWithPointer(Vec2 point, bool down) {
  Input::PostPointerMove(point);
  Input::PostPointerButton(down);
  Step();
}

}  // namespace

void Step(int frames) {
  for (int i = 0; i < frames; ++i) {
    Scene::Current().settle();
    Scene::Current().RunFrame(Clock::kFrameSeconds);
    if (ScreenPixels::Asked()) ScreenPixels::Keep(Screenshot());
  }
}

// Rounds to the nearest frame, so a wait shorter than half a frame runs none.
void Wait(double seconds) { Step(static_cast<int>(std::lround(seconds / Clock::kFrameSeconds))); }

void Strike(Key key) {
  for (const bool down : {true, false}) {
    Input::PostKey(key, down);
    Step();
  }
}

void Type(std::string text) {
  Input::PostTextEdit({TextEdit::Insert, std::move(text)});
  Step();
}

void Press(Vec2 point) { StepWithPointer(point, true); }
void Release(Vec2 point) { StepWithPointer(point, false); }
// With no frames between, only Press and Release remain: two frames in one spot.
void Click(Vec2 point) { Drag(point, point, 0); }

void Drag(Vec2 from, Vec2 to, int frames) {
  Press(from);
  // Counts from 1 so that the last held step already lands on `to`. With 10 frames the first step
  // goes a tenth of the way, and the whole drag takes 12.
  for (int i = 1; i <= frames; ++i) StepWithPointer(Lerp(from, to, static_cast<float>(i) / frames), true);
  Release(to);
}

void Scroll(Vec2 point, Vec2 notches) {
  Input::PostPointerMove(point);
  Input::PostWheel(notches);
  Step();
}

Bitmap Screenshot() { return PaintStill(RecordScreen(), Screen::Current().Size()); }

}  // namespace Tovane::Headless
