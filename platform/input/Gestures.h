// Touch gestures, recognised from the pointer: the start of a touch, each frame it is held, its end, a drag, a swipe
// and a long tap. The mouse is one finger; the desktop hands touches on as the pointer.
//
//   Gestures::On(GestureKind::Swipe).Add({this, &Board::OnSwipe});
//
// Gestures are recognised at the start of each frame, right after the input of that frame has taken effect, so a
// listener sees Input in the same state as the gesture.
#pragma once

#include "platform/base/Enum.h"
#include "platform/base/Math.h"
#include "platform/base/Signal.h"

namespace Tovane {

NAMED_ENUM(GestureKind, TouchStart, TouchDown, TouchUp, Drag, Swipe, LongTap);
NAMED_ENUM(SwipeDirection, None, Left, Right, Up, Down);

// In pixels from the lower left corner of the screen, and in real seconds.
struct Gesture {
  GestureKind kind = GestureKind::TouchStart;
  int fingerIndex = 0;
  Vec2 position;
  Vec2 startPosition;
  // Since the frame before.
  Vec2 deltaPosition;
  // Since the touch started.
  float actionTime = 0;
  // From the start to here, and which way that mostly points: for a swipe, and for a drag.
  Vec2 swipeVector;
  SwipeDirection swipe = SwipeDirection::None;
};

namespace Gestures {

// A touch that moves this far from where it started is a drag; it can no longer become a long tap.
inline constexpr float kDragPixels = 10;
// A drag that ends within this time of its start is also a swipe.
inline constexpr float kSwipeSeconds = 0.5f;
// A touch held still this long ends as a long tap.
inline constexpr float kLongTapSeconds = 1.0f;

// TouchStart in the frame the pointer goes down; TouchDown in each later frame while it is held; Drag in each frame
// that a drag moves; TouchUp when it comes up, followed by Swipe or LongTap when it was one.
Signal<const Gesture&>& On(GestureKind kind);

// --- For the input ---

// Looks at the pointer of the frame that has just begun.
void Recognise();

}  // namespace Gestures
}  // namespace Tovane
