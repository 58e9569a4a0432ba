#include "ui/motion/CloudAnim.h"

#include "core/numbers/RandomHelper.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

namespace Tovane {

void CloudAnim::OnWake() {
  m_OriPosition = GetNode().LocalPosition();
  NewPath(false);
}

// Left four times in ten. The speed may lie below the least one when the template's is smaller.
void CloudAnim::NewPath(bool place) {
  constexpr float kLeastSpeed = 30, kLeastAmplitude = 15;
  const bool left = RandomHelper::Range(0, 10) > 5;
  m_CurrentSpeed = std::trunc(RandomHelper::Range(kLeastSpeed, m_SpeedX)) * (left ? -1 : 1);
  m_BaseY = m_OriPosition.y + RandomHelper::Range(10, 100);
  m_R = RandomHelper::Range(kLeastAmplitude, m_Rect.height);
  if (place) GetNode().SetLocalPosition({left ? m_Rect.Max().x : m_Rect.x, m_BaseY, 0});
}

// A looping decoration, shown at the pace of decorations.
void CloudAnim::OnFrame() {
  constexpr float kWaveLength = 0.03f;
  const Changes::Paced paced;
  Scene::Current().WantFrame(Scene::Pace::Decoration);
  Vec3 at = GetNode().LocalPosition();
  at.x += m_CurrentSpeed * Clock::GameDelta();
  at.y = m_BaseY + std::sin(at.x * kWaveLength) * m_R;
  GetNode().SetLocalPosition(at);
  if (at.x < m_Rect.x || at.x > m_Rect.Max().x) NewPath(true);
}

}  // namespace Tovane
