/*
 * Switches the screen's orientation mode and swaps the canvas scaler's reference resolution to
 * match.
 */
#include "ui/panels/Orientation.h"

#include "platform/render/Screen.h"
#include "ui/panels/UIMgr.h"

namespace Tovane::CustomExtensions {

void SetGameOrientatio(bool portrait) {
  Screen& screen = Screen::Current();
  screen.orientation = portrait ? ScreenOrientation::Portrait : ScreenOrientation::AutoRotation;
  // AutoRotation turns among the permitted directions, so portrait has to be ruled out here.
  if (!portrait) {
    screen.autorotateToLandscape = true;
    screen.autorotateToPortrait = false;
  }

  constexpr Vec2 kLandscape = Screen::kDesignSize, kPortrait{kLandscape.y, kLandscape.x};
  // Without a root, just the screen setting changes.
  if (const UIRoot* root = UIMgr::S().uiRoot()) {
    root->rootCanvas().GetNode().Require<CanvasScaler>().SetReferenceResolution(portrait ? kPortrait : kLandscape);
  }
}

}  // namespace Tovane::CustomExtensions
