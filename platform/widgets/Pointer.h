// What the pointer tells the interface. A behaviour takes part by deriving from one of the handlers.
//
// An event starts at the topmost graphic under the pointer and goes up the tree to the first node that has a handler
// of its kind. Every enabled handler on that node receives it.
#pragma once

#include <vector>

#include "platform/base/PlatformLog.h"
#include "platform/scene/Node.h"

namespace Tovane {

// Positions are screen pixels from the bottom left.
struct PointerEvent {
  Vec2 position;
  Vec2 delta;  // Since the last frame.
  Vec2 pressPosition;
  Vec2 wheel;  // Notches; y is positive away from the player.
  bool dragging = false;

  // Where the pointer is in this frame, for code that sends events of its own.
  static PointerEvent Now();
};

class PointerHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent&) {}
  virtual void OnPointerExit(const PointerEvent&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  // Follows every OnPointerDown, wherever the pointer is by then and even if the node has been hidden meanwhile.
  virtual void OnPointerUp(const PointerEvent&) {}
  // After OnPointerUp, when the release is on the pressed node and no drag has begun.
  virtual void OnPointerClick(const PointerEvent&) {}

  // False while a tap would do nothing.
  virtual bool TakesTaps() const { return true; }

 protected:
  ~PointerHandler() = default;
};

class DragHandler {
 public:
  // A press that may become a drag.
  virtual void OnGrab(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  // Follows every OnBeginDrag.
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(const PointerEvent&) = 0;

 protected:
  ~WheelHandler() = default;
};

// The enabled behaviours of a node that are a Handler.
template <class Handler>
std::vector<Ref<Behaviour>> HandlersOn(const Node* node) {
  std::vector<Ref<Behaviour>> handlers;
  if (!node) return handlers;
  for (const auto& behaviour : node->Behaviours()) {
    if (behaviour->IsActiveAndEnabled() && dynamic_cast<Handler*>(behaviour.get())) handlers.push_back(behaviour.get());
  }
  return handlers;
}

// The first node from `node` upwards that has a Handler.
template <class Handler>
Node* NearestHandler(Node* node) {
  while (node && HandlersOn<Handler>(node).empty()) node = node->Parent();
  return node;
}

template <class Handler>
void SendPointerEvent(const std::vector<Ref<Behaviour>>& handlers, void (Handler::*hook)(const PointerEvent&),
                      const PointerEvent& event) {
  for (const Ref<Behaviour>& behaviour : handlers) {
    if (auto* handler = dynamic_cast<Handler*>(behaviour.Get())) Guarded([&] { (handler->*hook)(event); });
  }
}

// SendPointerEvent(button, &PointerHandler::OnPointerClick) does what a click on the button does.
template <class Handler>
void SendPointerEvent(const Node& node, void (Handler::*hook)(const PointerEvent&),
                      const PointerEvent& event = PointerEvent::Now()) {
  SendPointerEvent(HandlersOn<Handler>(&node), hook, event);
}

}  // namespace Tovane
