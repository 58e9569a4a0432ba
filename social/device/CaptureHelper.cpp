/*
 * Takes pictures of the game in coroutines. Capture renders one camera into a texture of its own,
 * CaptureScreenTexture cuts a rectangle out of the drawn screen, and CaptureAsUITransform derives
 * that rectangle from two nodes and passes it on. Both ways of taking pixels go through
 * WaitForEndOfFrame first. Saved pictures are JPEG files in the capture folder, under hashed
 * names.
 */
#include "social/device/CaptureHelper.h"

#include "core/events/EventSystem.h"
#include "core/log/Log.h"
#include "platform/device/Device.h"
#include "platform/render/ScreenPixels.h"
#include "platform/scene/Node.h"
#include "platform/storage/Files.h"
#include "platform/time/Clock.h"
#include "res/files/FilePath.h"
#include "res/files/PathHelper.h"
#include "ui/panels/UIMgr.h"

namespace Tovane::CaptureHelper {
namespace {

constexpr float kSlack = 1e-3f;

// Sends OnShareCaptureEnd when it goes, if it was asked to: however the capture ends.
class EndNotice {
 public:
  explicit EndNotice(bool send) : m_Send(send) {}
  // A copy would send the event a second time.
  EndNotice(const EndNotice&) = delete;
  ~EndNotice() { Send(); }

  void Send() {
    // The flag is cleared before sending, so an early Send leaves the destructor nothing to do.
    // The guard matters because the destructor calls this, and an exception leaving a destructor
    // ends the program.
    if (std::exchange(m_Send, false)) Guarded([] { EventSystem::S().Send(EngineEventID::OnShareCaptureEnd); });
  }

 private:
  bool m_Send;
};

// The pixels of the frame that is being made, once it has been drawn; a backend that draws nothing in a few frames
// is not waited for.
Routine WaitForEndOfFrame() {
  constexpr int kPatientFrames = 3;
  ScreenPixels::Ask();
  const int asked = Clock::FrameCount();
  // Asked in frame 100, this gives up in frame 104 at the latest. The lambda may refer to the
  // local because the coroutine keeps it alive during the wait.
  co_await WaitUntil([&] { return ScreenPixels::Drawn() || Clock::FrameCount() - asked > kPatientFrames; });
  if (!ScreenPixels::Drawn()) ScreenPixels::KeepPaintedNow();
}

std::string Saved(const Bitmap& pixels, const std::string& path) {
  Files::Replace(path, pixels.ToJpeg());
  return path;
}

std::string FileFor(std::string_view text) {
  // The same text gives the same name, so a later capture under one prefix replaces the file of
  // the earlier one.
  return CaptureFolder() + std::to_string(PathHelper::StringHash(std::string(text) + Device::kApplicationId)) + ".jpg";
}

}  // namespace

const std::string& CaptureFolder() { return FilePath::persistentDataPath4Capture(); }

std::string GetTextureSavePath(const Camera& camera) {
  // The frame number keeps captures of one camera in different frames apart; two within the same
  // frame share a file.
  return FileFor(camera.GetNode().Name() + std::to_string(Clock::FrameCount()));
}

std::string GetTextureSavePath(const std::string& prefixName) { return FileFor(prefixName); }

Routine Capture(Ref<Camera> camera, bool autoSave, OnCaptured callback) {
  if (!callback || !camera) co_return;
  co_await WaitForEndOfFrame();
  // The camera may have gone during the wait, so it is tested again. The callback is not called
  // then.
  if (!camera) co_return;

  const Vec2 size = camera->PixelSize();
  const auto target = std::make_shared<RenderTexture>(static_cast<int>(size.x), static_cast<int>(size.y));
  // The camera draws into the texture for this one render. The guard lets the reset below run even
  // if rendering throws; otherwise the camera would go on drawing into the texture. It ends with
  // no target, whatever it had before.
  camera->SetTargetTexture(target);
  Guarded([&] { camera->Render(); });
  camera->SetTargetTexture(nullptr);
  const SpritePtr texture = target->Content();

  std::string path;
  if (autoSave) {
    // A failed save does not lose the picture: the callback still gets the texture, with an empty
    // path as when autoSave is off.
    try {
      path = Saved(texture->Pixels(), GetTextureSavePath(*camera));
      Log::i("Success Save Capture to:{0}", path);
    } catch (const std::exception& error) {
      Log::e("Capture: {0}", error.what());
      path.clear();
    }
  }
  callback(texture, path);
}

Routine CaptureScreenTexture(std::string prefixName, int capX, int capY, int width, int height, OnSaved callback,
                             bool sendEvent) {
  EndNotice end(sendEvent);
  co_await WaitForEndOfFrame();

  const Bitmap& screen = ScreenPixels::Last();
  // Clips the rectangle to the screen without shifting it: capX -10 with width 100 gives 0 to 90.
  // capY counts from the bottom, so on a screen 800 high, capY 100 with height 200 gives top 300,
  // and the crop starts at row 500.
  const int left = std::max(capX, 0), bottom = std::max(capY, 0);
  const int right = std::min(capX + width, screen.Width()), top = std::min(capY + height, screen.Height());
  if (right <= left || top <= bottom) {
    end.Send();
    Log::e("Capture: the rectangle {0}, {1}, {2} x {3} holds none of the screen", capX, capY, width, height);
    co_return callback(false, "");
  }
  // The screen's rows run from the top.
  const Bitmap pixels = screen.Cropped(left, screen.Height() - top, right - left, top - bottom);
  // The pixels are taken, so listeners hear of the end before the file is written and the callback
  // runs.
  end.Send();

  try {
    const std::string path = Saved(pixels, GetTextureSavePath(prefixName));
    callback(true, path);
  } catch (const std::exception& error) {
    Log::e("Capture: {0}", error.what());
    callback(false, "");
  }
}

Routine CaptureAsUITransform(std::string prefixName, Ref<Node> leftBottom, Ref<Node> topRight, OnSaved callback,
                             bool sendEvent) {
  // OnShareCaptureBegin has not been sent yet, so this way out owes no end event.
  if (!leftBottom || !topRight) co_return callback(false, "");
  const Camera& camera = UIMgr::S().uiRoot()->uiCamera();
  const Vec2 low = camera.WorldToScreenPoint(leftBottom->Position()),
             high = camera.WorldToScreenPoint(topRight->Position());
  // The matching end event comes from CaptureScreenTexture, which gets the same sendEvent.
  if (sendEvent) EventSystem::S().Send(EngineEventID::OnShareCaptureBegin);
  // Cut toward zero, but not by what the arithmetic of floats loses: 399.99997 pixels are 400.
  const auto whole = [](float pixels) { return static_cast<int>(pixels + (pixels < 0 ? -kSlack : kSlack)); };
  // Corner and size are cut separately: edges at 10.6 and 50.2 give a left of 10 and a width of
  // 39, from 39.6.
  co_await CaptureScreenTexture(std::move(prefixName), whole(low.x), whole(low.y), whole(high.x - low.x),
                                whole(high.y - low.y), std::move(callback), sendEvent);
}

}  // namespace Tovane::CaptureHelper
