// Tests that work an interface with real pointer events. Points are screen pixels from the lower left corner.
#pragma once

#include "platform/headless/Headless.h"
#include "tests/support/EngineTest.h"

namespace Tovane {

class InterfaceTest : public EngineTest {
 protected:
  static constexpr Vec2 kScreenCenter{667, 375};

  // Builds a template on a screen-filling canvas with a raycaster, which it makes, with its camera, on first use.
  Node& Show(std::string_view templateText);

  void MoveTo(Vec2 point);
  void Tap(const Node& node);

  // Presses and moves, and leaves the button held.
  void Pull(Vec2 from, Vec2 by, int frames = 5);
  void LetGo();

  Ref<Node> m_Canvas;
};

}  // namespace Tovane
