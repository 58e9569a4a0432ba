// A named list of stopwatches that can dump their times to the log.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/time/DateTime.h"

namespace Tovane {

class TimeDebugger {
 public:
  struct TimeItem {
    std::string name;
    int64_t beginTime = 0, endTime = 0;  // Ticks of the local clock.

    int64_t passTicks() const { return endTime - beginTime; }
    int64_t passTime() const { return passTicks() / DateTime::kTicksPerMillisecond; }
  };

  static TimeDebugger& S();
  static bool& SHOW_LOG();

  explicit TimeDebugger(std::string name) : m_Name(std::move(name)) {}

  std::shared_ptr<const TimeItem> Begin(std::string name);

  // Stops the youngest stopwatch that still runs.
  void End();
  void Reset();

  // Lists the stopped ones that took more than `minMilliseconds`.
  void Dump(int64_t minMilliseconds) const;

 private:
  std::string m_Name;
  std::vector<std::shared_ptr<TimeItem>> m_BeginTimeLists, m_EndTimeLists;
};

}  // namespace Tovane
