/*
 * Polls the pointer as each frame begins and turns what has changed into hook calls on the nodes
 * under it. One hit test serves the whole frame: first a press or else a drag, then a release,
 * then hovering, then the wheel. The event record lives across frames, so the press position and
 * the dragging flag last as long as the press. Handlers that were told of a beginning are kept in
 * lists, and the matching end goes to those lists.
 */
#include "platform/widgets/PointerDispatcher.h"

#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"
#include "platform/widgets/HitTest.h"

namespace Tovane {
namespace {

constexpr float kDragThreshold = 10;  // Pixels.

// A resting pointer is not tested each frame, only often enough to notice that its control was covered or has moved.
constexpr int kFramesBetweenHoverChecks = 30;

// A press on nothing, with a null node, takes the focus away too.
void TakeTextFocusUnlessOn(const Node* node) {
  const auto* holder = dynamic_cast<Behaviour*>(Input::TextFocus());
  if (holder && &holder->GetNode() != node) Input::SetTextFocus(nullptr);
}

}  // namespace

PointerEvent PointerEvent::Now() {
  return {.position = Input::PointerPosition(), .pressPosition = Input::PointerPosition()};
}

PointerDispatcher::PointerDispatcher() {
  m_Event.position = Input::PointerPosition();
  Scene::Current().frameBegins.Add({this, &PointerDispatcher::OnFrameBegins});
}

void PointerDispatcher::OnFrameBegins() {
  // Needs last frame's position, so it comes before the next line overwrites it.
  m_Event.delta = Input::PointerPosition() - m_Event.position;
  m_Event.position = Input::PointerPosition();
  m_Event.wheel = Input::Wheel();

  const bool moved = m_Event.delta != Vec2();
  const bool turned = m_Event.wheel != Vec2();
  const bool hoverIsDue = m_Hovered && Clock::FrameCount() % kFramesBetweenHoverChecks == 0;
  if (!moved && !turned && !hoverIsDue && !Input::PointerDown() && !Input::PointerUp()) return;

  Node* hit = HitTest::NodeAt(m_Event.position);
  if (Input::PointerDown()) {
    Press(hit);
  } else if (moved) {
    Drag();
  }
  // Before Hover, because a release clears the dragging flag and hovering then resumes in the same
  // frame.
  if (Input::PointerUp()) Release(hit);
  Hover(m_Event.dragging ? nullptr : NearestHandler<PointerHandler>(hit));
  if (turned) {
    SendPointerEvent(HandlersOn<WheelHandler>(NearestHandler<WheelHandler>(hit)), &WheelHandler::OnWheel, m_Event);
  }
}

void PointerDispatcher::Hover(Node* node) {
  if (m_Hovered.Get() == node) return;
  m_Hovered = node;
  const Handlers left = std::exchange(m_AwaitingExit, HandlersOn<PointerHandler>(node));
  SendPointerEvent(left, &PointerHandler::OnPointerExit, m_Event);
  SendPointerEvent(m_AwaitingExit, &PointerHandler::OnPointerEnter, m_Event);
}

void PointerDispatcher::Press(Node* hit) {
  m_Event.pressPosition = m_Event.position;
  m_Pressed = NearestHandler<PointerHandler>(hit);
  m_Grabbed = NearestHandler<DragHandler>(hit);
  m_AwaitingUp = HandlersOn<PointerHandler>(m_Pressed.Get());

  Hover(m_Pressed.Get());
  TakeTextFocusUnlessOn(m_Pressed.Get());
  SendPointerEvent(HandlersOn<DragHandler>(m_Grabbed.Get()), &DragHandler::OnGrab, m_Event);
  SendPointerEvent(m_AwaitingUp, &PointerHandler::OnPointerDown, m_Event);
}

// A drag takes the press away from the button that it started on.
void PointerDispatcher::Drag() {
  if (!m_Grabbed) return;
  if (!m_Event.dragging) {
    // From a press at (100, 100), moving to (106, 107) is about 9.2 pixels and still a tap; (106,
    // 108) is exactly 10 and begins the drag.
    if ((m_Event.position - m_Event.pressPosition).Length() < kDragThreshold) return;
    m_Event.dragging = true;
    // Clears m_Pressed, so the release that ends this drag finds nothing to click.
    LetGoOfPressed();
    m_AwaitingEndDrag = HandlersOn<DragHandler>(m_Grabbed.Get());
    SendPointerEvent(m_AwaitingEndDrag, &DragHandler::OnBeginDrag, m_Event);
  }
  SendPointerEvent(HandlersOn<DragHandler>(m_Grabbed.Get()), &DragHandler::OnDrag, m_Event);
}

void PointerDispatcher::Release(Node* hit) {
  // Worked out before LetGoOfPressed clears m_Pressed.
  Node* clicked = m_Pressed.Get() == NearestHandler<PointerHandler>(hit) ? m_Pressed.Get() : nullptr;
  LetGoOfPressed();
  SendPointerEvent(HandlersOn<PointerHandler>(clicked), &PointerHandler::OnPointerClick, m_Event);
  SendPointerEvent(std::exchange(m_AwaitingEndDrag, {}), &DragHandler::OnEndDrag, m_Event);
  m_Grabbed = nullptr;
  m_Event.dragging = false;
}

void PointerDispatcher::LetGoOfPressed() {
  m_Pressed = nullptr;
  // The list is emptied first, so a release after a drag sends no second OnPointerUp.
  SendPointerEvent(std::exchange(m_AwaitingUp, {}), &PointerHandler::OnPointerUp, m_Event);
}

}  // namespace Tovane
