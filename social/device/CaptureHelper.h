// Captures of the screen and of a camera, saved as JPEG files in the capture folder. Each is a routine that waits for
// the end of the frame, for the caller to run on a host of its choosing:
//
//   host.StartRoutine(CaptureHelper::CaptureAsUITransform("card", corner, otherCorner, {this, &Card::OnSaved}, true));
//
// With `sendEvent`, OnShareCaptureBegin goes out before the pixels are read and OnShareCaptureEnd after, whatever
// happens in between, so that what a ShareHideComponment hid comes back.
#pragma once

#include "platform/base/Callback.h"
#include "platform/render/Camera.h"
#include "platform/scene/Routine.h"

namespace Tovane::CaptureHelper {

// The texture, and the path it was saved at: empty when it was not saved.
using OnCaptured = Callback<void(const SpritePtr& texture, const std::string& path)>;
// Whether it was saved, and where.
using OnSaved = Callback<void(bool saved, const std::string& path)>;

// What the camera sees, at the screen's size. Nothing happens without a camera or a callback.
Routine Capture(Ref<Camera> camera, bool autoSave, OnCaptured callback);

// A rectangle of the screen, in pixels from its lower left corner, cut to the screen. An empty one saves nothing.
Routine CaptureScreenTexture(std::string prefixName, int capX, int capY, int width, int height, OnSaved callback,
                             bool sendEvent);

// What lies between two corners of the interface, as the interface's camera shows them.
Routine CaptureAsUITransform(std::string prefixName, Ref<Node> leftBottom, Ref<Node> topRight, OnSaved callback,
                             bool sendEvent);

// The capture folder, made on first use, and a file in it named by a hash: of the camera's name, the frame and the
// application, or of the prefix and the application.
const std::string& CaptureFolder();
std::string GetTextureSavePath(const Camera& camera);
std::string GetTextureSavePath(const std::string& prefixName);

}  // namespace Tovane::CaptureHelper
