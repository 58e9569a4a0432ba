#include "ui/motion/NumberUpdateAnim.h"

#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

namespace Tovane {

void NumberUpdateAnim::OnWake() {
  if (!m_ShowNumberLabel) m_ShowNumberLabel = GetNode().Get<Text>();
}

void NumberUpdateAnim::InitLabel(const BigInteger& number, const std::string& unit) {
  m_Number = number;
  m_Unit = unit;
  Show();
}

void NumberUpdateAnim::SetTargetValue(const BigInteger& num, float dur) {
  if (num == m_Number) return;
  m_TargetNumber = num;
  if (m_IsChange) return;
  m_Duration = dur;
  m_IsChange = true;
  m_StepValue = num - m_Number;
}

// Each frame takes its share of the whole step; a frame longer than the whole time takes none, and the end lands
// exactly on the target.
void NumberUpdateAnim::OnFrame() {
  const float frame = Clock::GameDelta();
  if (!m_IsChange || frame <= 0) return;  // A paused frame would divide by nothing.
  Scene::Current().WantFrame();           // Also when a step is too small to show.
  m_Passtime += frame;
  m_StepCount = static_cast<int>(m_Duration / frame);
  if (m_StepCount != 0) {
    m_Number = m_Number + m_StepValue / m_StepCount;
    Show();
  }
  if (m_Passtime < m_Duration) return;
  m_Number = m_TargetNumber;
  Show();
  m_Passtime = 0;
  m_IsChange = false;
}

void NumberUpdateAnim::Show() {
  if (m_ShowNumberLabel) m_ShowNumberLabel->SetText(m_Unit + m_Number.ToString());
}

}  // namespace Tovane
