// A label that counts seconds up or down on game time, once a second, and tells when a countdown has run out.
#pragma once

#include <functional>

#include "core/log/ERunner.h"
#include "platform/base/Enum.h"
#include "platform/widgets/Text.h"

namespace Tovane {

// Normal counts up, CoundDown down.
NAMED_ENUM(TimeLabelMode, Normal, CoundDown);

class TimeLabel : public Behaviour {
 public:
  using TimeMode = TimeLabelMode;
  using TimeFormater = std::function<std::string(int64_t seconds)>;

  // Once a countdown has gone below zero, until the next SetTime with another time.
  Action OnTimeReach;
  TimeFormater CustomFormater;

  void Describe(Fields& fields) override { OPTIONAL_FIELDS(m_TimeLabel, m_ZeroPretect, m_TimeMode, m_Time); }
  void OnWake() override;
  void OnDestroy() override;

  // Shows the next second at once; the ticks after it keep their rhythm.
  void SetTime(int time);
  int time() const { return m_Time; }

  bool zeroPretect() const { return m_ZeroPretect; }
  void SetZeroPretect(bool protect) { m_ZeroPretect = protect; }
  TimeMode timeMode() const { return m_TimeMode; }
  void SetTimeMode(TimeMode mode) { m_TimeMode = mode; }
  bool isRunning() const { return m_IsRunning; }
  void SetIsRunning(bool running) { m_IsRunning = running; }
  Text* textLabel() const { return m_TimeLabel.Get(); }

 private:
  void Tick();

  Ref<Text> m_TimeLabel;
  bool m_ZeroPretect = false;
  TimeMode m_TimeMode = TimeMode::CoundDown;
  int m_Time = -1;
  bool m_HasTimeReach = true;
  bool m_IsRunning = true;
  int m_TimerId = 0;
};

}  // namespace Tovane
