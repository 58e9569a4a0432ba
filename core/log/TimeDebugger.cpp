#include "core/log/TimeDebugger.h"

#include "core/log/Log.h"
#include "platform/base/Global.h"
#include "platform/time/Clock.h"

namespace Tovane {
namespace {

struct SharedStopwatches {
  TimeDebugger total{"Total"};
  bool showLog = true;
};

}  // namespace

TimeDebugger& TimeDebugger::S() { return Global<SharedStopwatches>().total; }
bool& TimeDebugger::SHOW_LOG() { return Global<SharedStopwatches>().showLog; }

std::shared_ptr<const TimeDebugger::TimeItem> TimeDebugger::Begin(std::string name) {
  return m_BeginTimeLists.emplace_back(std::make_shared<TimeItem>(TimeItem{std::move(name), Clock::LocalNow().ticks}));
}

void TimeDebugger::End() {
  if (m_BeginTimeLists.empty()) return;
  m_EndTimeLists.emplace_back(m_BeginTimeLists.back())->endTime = Clock::LocalNow().ticks;
  m_BeginTimeLists.pop_back();
}

void TimeDebugger::Reset() {
  m_BeginTimeLists.clear();
  m_EndTimeLists.clear();
}

void TimeDebugger::Dump(int64_t minMilliseconds) const {
  if (!SHOW_LOG()) return;
  std::string lines;
  for (const auto& item : m_EndTimeLists) {
    if (item->passTime() <= minMilliseconds) continue;
    lines += Format("#      {2}: [PassTime:{0}, PassTicks:{1}]\n", item->passTime(), item->passTicks(), item->name);
  }
  Log::w("Begin Dump Time Debugger :{0}\n\n{1}\nEnd Dump Time Debugger :{0}", m_Name, lines);
}

}  // namespace Tovane
