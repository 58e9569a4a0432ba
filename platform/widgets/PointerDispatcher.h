// Turns each frame's pointer input into the events of Pointer.h, before any frame hook runs.
#pragma once

#include "platform/widgets/Pointer.h"

namespace Tovane {

class PointerDispatcher : public Object {
 public:
  PointerDispatcher();

 private:
  using Handlers = std::vector<Ref<Behaviour>>;

  void OnFrameBegins();
  void Hover(Node* node);
  void Press(Node* hit);
  void Drag();
  void Release(Node* hit);
  void LetGoOfPressed();

  PointerEvent m_Event;
  Ref<Node> m_Hovered, m_Pressed, m_Grabbed;

  // Whoever was told of a beginning is told of its end, whatever has become of its node.
  Handlers m_AwaitingExit, m_AwaitingUp, m_AwaitingEndDrag;
};

}  // namespace Tovane
