#include "ui/motion/RotateForever.h"

namespace Tovane {
namespace {

// A whole turn past no rotation, which the tween may go beyond.
constexpr Vec3 kTurned{0, 0, 360};

}  // namespace

void RotateForever::OnEnable() {
  Node& turned = m_object ? *m_object : GetNode();
  const float degrees = clockwise ? 360 : -360;
  m_Turning.Kill();
  m_Turning = Tweens::RotateBy(turned, y_Axis ? Vec3(0, degrees, 0) : Vec3(0, 0, degrees), m_Duration).Forever();
}

void RotateSelf::StartRotate() {
  if (m_Anim.IsActive()) return;
  Node& node = GetNode();
  m_Anim = Tweens::Custom(node, kTurn, [&node]() -> Tweens::Show {
             return [&node, from = node.LocalAngles()](float t) { node.SetLocalAngles(Lerp(from, kTurned, t)); };
           }).Forever();
}

void RotateSelf::EndRotate() { Tweens::Kill(GetNode()); }

}  // namespace Tovane
