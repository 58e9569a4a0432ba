/*
 * Turns the pointer's position and button into gestures and calls the listeners of each kind.
 * Recognise has to run once a frame, since each call during a touch adds RealDelta to the time
 * held; a single shared Touch carries the state from press to release.
 */
#include "platform/input/Gestures.h"

#include <array>
#include <cmath>

#include "platform/base/Global.h"
#include "platform/input/Input.h"
#include "platform/time/Clock.h"

namespace Tovane::Gestures {
namespace {

struct Touch {
  bool active = false;
  bool dragging = false;
  Vec2 start;
  Vec2 last;
  float held = 0;
};

struct State {
  // Sized by LongTap, so a kind numbered after it would index past the end.
  std::array<Signal<const Gesture&>, static_cast<size_t>(GestureKind::LongTap) + 1> signals;
  Touch touch;
};

State& Now() { return Global<State>(); }

SwipeDirection DirectionOf(Vec2 vector) {
  if (vector.x == 0 && vector.y == 0) return SwipeDirection::None;
  // A tie goes sideways: (5, 5) is Right, and (-3, 2) is Left.
  if (std::abs(vector.x) >= std::abs(vector.y)) return vector.x < 0 ? SwipeDirection::Left : SwipeDirection::Right;
  return vector.y < 0 ? SwipeDirection::Down : SwipeDirection::Up;
}

void Send(GestureKind kind, const Touch& touch, Vec2 position) {
  Gesture gesture;
  gesture.kind = kind;
  gesture.position = position;
  gesture.startPosition = touch.start;
  gesture.deltaPosition = position - touch.last;
  gesture.actionTime = touch.held;
  gesture.swipeVector = position - touch.start;
  gesture.swipe = DirectionOf(gesture.swipeVector);
  On(kind).CallGuarded(gesture);
}

}  // namespace

Signal<const Gesture&>& On(GestureKind kind) { return Now().signals[static_cast<size_t>(kind)]; }

void Recognise() {
  Touch& touch = Now().touch;
  const Vec2 position = Input::PointerPosition();
  if (Input::PointerDown()) {
    touch = {.active = true, .start = position, .last = position};
    Send(GestureKind::TouchStart, touch, position);
    return;
  }
  // Without a press seen first, a held or idle pointer sends nothing.
  if (!touch.active) return;
  touch.held += Clock::RealDelta();

  if (Input::PointerHeld()) {
    Send(GestureKind::TouchDown, touch, position);
    // Stays set even if the pointer returns to its start, so such a touch can't end as a long tap.
    if (!touch.dragging && (position - touch.start).Length() >= kDragPixels) touch.dragging = true;
    if (touch.dragging && position != touch.last) Send(GestureKind::Drag, touch, position);
    // Moved on only after the sends, which measure deltaPosition from it.
    touch.last = position;
    return;
  }

  touch.active = false;
  Send(GestureKind::TouchUp, touch, position);
  // A slow drag ends with TouchUp alone, as does a short tap. A long tap is told on release, not
  // when its time is reached.
  if (touch.dragging && touch.held <= kSwipeSeconds) Send(GestureKind::Swipe, touch, position);
  if (!touch.dragging && touch.held >= kLongTapSeconds) Send(GestureKind::LongTap, touch, position);
}

}  // namespace Tovane::Gestures
