/*
 * Builds templates under one kept canvas and works them with pointer events; Show and MoveTo step
 * the engine themselves before they return.
 */
#include "tests/support/InterfaceTest.h"

#include "platform/input/Input.h"
#include "platform/widgets/HitTest.h"

namespace Tovane {

Node& InterfaceTest::Show(std::string_view templateText) {
  constexpr std::string_view kRoot = R"(
Interface layer=5
  Camera
    +Camera layers=[5] depth=1
  Canvas
    +Canvas camera=Camera
    +CanvasScaler
    +Raycaster
)";
  if (!m_Canvas) m_Canvas = Build(kRoot).Find("Canvas");
  Node& shown = Build(templateText, m_Canvas.Get());
  Step();
  return shown;
}

void InterfaceTest::MoveTo(Vec2 point) {
  Input::PostPointerMove(point);
  Step();
}

void InterfaceTest::Tap(const Node& node) { Headless::Click(HitTest::CenterOnScreen(node)); }

void InterfaceTest::Pull(Vec2 from, Vec2 by, int frames) {
  Headless::Press(from);
  // Multiplying before dividing makes the last move land on from + by: for 100 pixels in 5 frames
  // the pointer goes 20, 40, 60, 80, 100.
  for (int frame = 1; frame <= frames; ++frame) MoveTo(from + by * frame / frames);
}

void InterfaceTest::LetGo() { Headless::Release(Input::PointerPosition()); }

}  // namespace Tovane
