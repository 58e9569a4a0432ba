/*
 * Steps a time by one on every tick of a repeating timer and writes it to a label. SetTime ticks
 * too, so a countdown set to 10 shows 9 at once.
 */
#include "ui/bound/TimeLabel.h"

#include "core/time/Timer.h"
#include "res/language/DateFormatHelper.h"

namespace Tovane {

void TimeLabel::OnWake() {
  if (!m_TimeLabel) m_TimeLabel = GetNode().Get<Text>();
  m_TimerId = Timer::S().Post2Scale({this, &TimeLabel::Tick}, 1, Timer::kForever);
  Tick();
}

void TimeLabel::OnDestroy() {
  // The timer may be gone already, so it is looked up without being assumed.
  if (Timer* timer = Timer::Existing()) timer->Cancel(m_TimerId);
}

void TimeLabel::SetTime(int time) {
  if (time != m_Time) m_HasTimeReach = false;
  m_Time = time;
  Tick();
}

void TimeLabel::Tick() {
  if (!m_IsRunning || !m_TimeLabel) return;
  m_Time += m_TimeMode == TimeMode::Normal ? 1 : -1;
  const int shown = m_Time < 0 && m_ZeroPretect ? 0 : m_Time;
  m_TimeLabel->SetText(CustomFormater ? CustomFormater(shown) : DateFormatHelper::FormatMaxUnitTimeOutTwo(shown));
  if (!m_HasTimeReach && OnTimeReach && m_Time < 0) {
    // Set before the callback, so that a SetTime inside it can clear the flag for the next
    // countdown.
    m_HasTimeReach = true;
    OnTimeReach();
  }
}

}  // namespace Tovane
