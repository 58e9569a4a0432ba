// Says whether enough real time has passed to ask for something again.
#pragma once

#include <optional>

#include "platform/time/Clock.h"

namespace Tovane {

class DataRefreshTimeRecorder {
 public:
  explicit DataRefreshTimeRecorder(float minRefreshOffset) : m_MinRefreshOffset(minRefreshOffset) {}

  bool needRefresh() const { return !m_LastRefreshTime || Clock::RealTime() - *m_LastRefreshTime > m_MinRefreshOffset; }
  void RecordRefreshTime() { m_LastRefreshTime = Clock::RealTime(); }
  void Reset() { m_LastRefreshTime.reset(); }

 private:
  float m_MinRefreshOffset;
  std::optional<double> m_LastRefreshTime;
};

}  // namespace Tovane
