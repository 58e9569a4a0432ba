/*
 * Ask raises a flag and Keep stores a frame and lowers it again, so Drawn is just the flag's
 * opposite and is also true before the first Ask. Ask leaves the previous frame in place.
 */
#include "platform/render/ScreenPixels.h"

#include "platform/base/Global.h"
#include "platform/render/Screen.h"
#include "platform/render/pixels/Compositor.h"
#include "platform/render/pixels/SceneRecorder.h"

namespace Tovane::ScreenPixels {
namespace {

struct Kept {
  bool asked = false;
  Bitmap frame;
};

}  // namespace

void Ask() { Global<Kept>().asked = true; }
bool Drawn() { return !Global<Kept>().asked; }
const Bitmap& Last() { return Global<Kept>().frame; }
bool Asked() { return Global<Kept>().asked; }

void Keep(const Bitmap& frame) {
  Kept& kept = Global<Kept>();
  kept.frame = frame;
  kept.asked = false;
}

void KeepPaintedNow() { Keep(PaintStill(RecordScreen(), Screen::Current().Size())); }

}  // namespace Tovane::ScreenPixels
