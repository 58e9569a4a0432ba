#include "screens/results/MultiplierBar.h"

#include "core/helpers/Transforms.h"
#include "platform/time/Clock.h"

namespace Brindlecote::Game {
namespace {

// From the centre. The bar's picture has the same zones.
constexpr float kFivefoldReach = 57, kThreefoldReach = 160, kReach = 240;

constexpr float kStepLength = 5, kStepSeconds = 0.02f;

}  // namespace

int MultiplierBar::MultipleAt(float x) {
  if (std::abs(x) <= kFivefoldReach) return 5;
  return std::abs(x) <= kThreefoldReach ? 3 : 2;
}

void MultiplierBar::OnWake() { CustomExtensions::SetLocalX(*m_GlofCursor, -kReach); }

void MultiplierBar::OnFrame() {
  for (m_UnspentSeconds += Clock::GameDelta(); m_UnspentSeconds >= kStepSeconds; m_UnspentSeconds -= kStepSeconds)
    Step();
  onMoved();
}

// Turning round takes a step of its own.
void MultiplierBar::Step() {
  const float x = m_GlofCursor->LocalPosition().x;
  if (x * m_Direction < kReach) return CustomExtensions::SetLocalX(*m_GlofCursor, x + m_Direction * kStepLength);
  m_Direction = -m_Direction;
}

}  // namespace Brindlecote::Game
