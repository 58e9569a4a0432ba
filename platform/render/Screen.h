// The surface that the game is shown on, and what the game asks of it.
#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Global.h"
#include "platform/base/Math.h"

namespace Tovane {

NAMED_ENUM(ScreenOrientation, Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation);

struct Screen {
  // What every layout is made for, in interface units.
  static constexpr Vec2 kDesignSize{1334, 750};

  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSleep = -2;

  static Screen& Current() { return Global<Screen>(); }

  Vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }

  // The part that no notch or rounded corner hides, in pixels from the lower left corner.
  Rect SafeArea() const {
    return Rect::Between(Vec2(cutouts.left, cutouts.bottom), Size() - Vec2(cutouts.right, cutouts.top));
  }

  // Set by the backend.
  int width = kDesignSize.x, height = kDesignSize.y;
  float dpi = 96;
  RectOffset cutouts;

  // Set by the game.
  int targetFrameRate = 60;
  int vSyncCount = 0;  // Above 0, a frame lasts that many refreshes of the display, whatever the target frame rate.
  int sleepTimeout = kSystemSleep;
  ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;  // A window does not turn.
  bool autorotateToLandscape = true, autorotateToPortrait = false;
};

}  // namespace Tovane
