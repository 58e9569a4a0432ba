/*
 * Works out where the viewport lies over the content on each axis and scrolls by moving the
 * content's anchored position. A drag moves it at once and adds up the distance; the wheel and
 * GlideTo only leave a distance to go in m_GlideLeft. Late in the frame that distance and the
 * velocity are spent by Coast, or, during a drag, the dragged distance is blended into the
 * velocity. After that a changed position is reported.
 */
#include "platform/widgets/ScrollView.h"

#include "platform/time/Clock.h"
#include "platform/widgets/Canvas.h"

namespace Tovane {
namespace {

// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
constexpr float kBraking = 30;  // Beyond an end.
constexpr float kSpringBack = 12;
constexpr float kGlide = 16;
constexpr float kVelocityMemory = 20;

constexpr float kSlowest = 8;     // Units a second.
constexpr float kNearest = 0.5f;  // What is left of an eased distance is covered at once.
constexpr float kStretchiness = 0.55f;

float Decay(float rate, float seconds) { return std::exp(-rate * seconds); }

// The part of a distance to cover in this frame.
float EasedStep(float distance, float rate, float seconds) {
  // Exponential decay covers the same share of the way in a given time at any frame rate. At rate
  // 12, a frame of 0.02 seconds covers 1 - e^-0.24, about 21%.
  return std::abs(distance) < kNearest ? distance : distance * (1 - Decay(rate, seconds));
}

// Follows a pull less and less, and never by more than the viewport's size.
float RubberBand(float pull, float viewSize) {
  // A pull of 100 in a viewport of 500 gives 55 / 1.11, about 49.5.
  return viewSize > 0 ? pull * kStretchiness / (std::abs(pull) * kStretchiness / viewSize + 1) : 0;
}

}  // namespace

void ScrollView::Describe(Fields& fields) {
  OPTIONAL_FIELDS(m_Content);
  FIELDS(m_Horizontal, m_Vertical, m_Elastic, m_Inertia, m_WheelStep);
}

ScrollView::Track ScrollView::TrackAlong(Axis axis) const {
  if (!m_Content || !m_Content->Parent()) return {};
  const Rect view = m_Content->Parent()->LocalRect();
  const float viewSize = view.Size().*axis;
  // Content smaller than the viewport counts as grown round its pivot, so the pivot says where it rests.
  const float size = std::max(viewSize, (m_Content->Size() * m_Content->LocalScale().XY()).*axis);
  const float lowEnd = m_Content->LocalPosition().XY().*axis - size * m_Content->Pivot().*axis;
  // With a view from 0 to 300 and content 1000 high whose top is at 300, lowEnd is -700, so offset
  // and length are both 700: the top.
  return {view.Min().*axis - lowEnd, size - viewSize, viewSize};
}

float ScrollView::PositionAlong(Axis axis, float whenFitting) const {
  const Track track = TrackAlong(axis);
  return track.length > kNearest ? track.offset / track.length : whenFitting;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  JumpTo(kX, position.x);
  JumpTo(kY, position.y);
}

void ScrollView::JumpTo(Axis axis, float position) {
  if (!m_Content || !std::isfinite(position)) return;
  const Track track = TrackAlong(axis);
  // Not clamped: a position outside 0 to 1 puts the view beyond the end.
  Advance(axis, position * track.length - track.offset);
  m_Velocity.*axis = m_GlideLeft.*axis = 0;
}

void ScrollView::GlideTo(Vec2 position) {
  StopMovement();
  for (const Axis axis : {kX, kY}) {
    const Track track = TrackAlong(axis);
    m_GlideLeft.*axis = track.Nearest(position.*axis * track.length) - track.offset;
  }
}

void ScrollView::Advance(Axis axis, float distance) {
  Vec2 position = m_Content->AnchoredPosition();
  // The viewport going forwards over the content is the content going backwards.
  position.*axis -= distance;
  m_Content->SetAnchoredPosition(position);
}

Vec2 ScrollView::PointerInViewport(const PointerEvent& event) const {
  return ScreenToLocal(*m_Content->Parent(), event.position);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  if (!m_Content) return;
  StopMovement();
  m_Dragging = true;
  // Taken from the press position, so the content also makes up the way the pointer went before
  // the drag began.
  m_GrabbedAt =
      Vec2(TrackAlong(kX).offset, TrackAlong(kY).offset) + ScreenToLocal(*m_Content->Parent(), event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  for (const Axis axis : {kX, kY}) {
    if (!m_Dragging || !Scrolls(axis)) continue;
    const Track track = TrackAlong(axis);
    // Reckoned from the grab and not from the last frame, so the rubber band's shortfall does not
    // pile up. Grabbed at offset 700 with the pointer at 100, the sum is 800; at 150 the offset
    // wanted is 650.
    const float wanted = (m_GrabbedAt - PointerInViewport(event)).*axis;
    const float within = track.Nearest(wanted);
    const float distance = within + (m_Elastic ? RubberBand(wanted - within, track.viewSize) : 0) - track.offset;
    Advance(axis, distance);
    m_Dragged.*axis += distance;
  }
}

// A view that moves only sideways takes the plain wheel too: towards the player is onwards.
void ScrollView::OnWheel(const PointerEvent& event) {
  const Vec2 notches = m_Vertical ? event.wheel : Vec2(event.wheel.x - event.wheel.y, 0);
  for (const Axis axis : {kX, kY}) {
    if (m_Dragging || m_WheelStep == 0 || !Scrolls(axis)) continue;
    const Track track = TrackAlong(axis);
    // A notch adds to what is left of the last glide, and the goal stops at the ends: at offset
    // 650 of 700, a step of 120 leaves 50 to go.
    m_GlideLeft.*axis = track.Nearest(track.offset + m_GlideLeft.*axis + notches.*axis * m_WheelStep) - track.offset;
    m_Velocity.*axis = 0;
  }
}

void ScrollView::Coast(Axis axis, float seconds) {
  const Track track = TrackAlong(axis);
  float& velocity = m_Velocity.*axis;
  const float glide = EasedStep(m_GlideLeft.*axis, kGlide, seconds);
  m_GlideLeft.*axis -= glide;

  float offset = track.offset + glide + velocity * seconds;
  const float overshoot = offset - track.Nearest(offset);
  // Without elasticity the whole overshoot is taken back at once, which holds the view at the end.
  offset -= m_Elastic ? EasedStep(overshoot, kSpringBack, seconds) : overshoot;
  velocity *= Decay(overshoot == 0 ? kFriction : kBraking, seconds);
  if (std::abs(velocity) < kSlowest) velocity = 0;

  constexpr float kRoundingNoise = 1e-3f;
  // The offset is recomputed from the node's place each frame, and its rounding errors would
  // otherwise keep nudging content at rest.
  if (std::abs(offset - track.offset) > kRoundingNoise) Advance(axis, offset - track.offset);
}

// On real time: a list also scrolls while the game is paused.
void ScrollView::OnLateFrame() {
  const float seconds = Clock::RealDelta();
  const Vec2 dragged = std::exchange(m_Dragged, {});
  if (!m_Dragging) {
    for (const Axis axis : {kX, kY}) {
      if (Scrolls(axis)) Coast(axis, seconds);
    }
  } else if (m_Inertia && seconds > 0) {
    // A running average of the drag's speed. While the pointer is held still it sinks towards
    // zero, so letting go after a pause does not fling the content.
    m_Velocity = Lerp(dragged / seconds, m_Velocity, Decay(kVelocityMemory, seconds));
  }

  const Vec2 position = NormalizedPosition();
  // m_Reported starts empty, so the first late frame reports too. It is replaced before the call,
  // so a move made by a listener is reported in the next frame.
  if (std::exchange(m_Reported, position) != position) onValueChanged.CallGuarded(position);
}

}  // namespace Tovane
