/*
 * Keeps an interval and a running count for each action type in one shared map.
 * SetPlayerActionInterval has to create a type's entry first; for an unknown type the other two
 * functions log an error and return false or 0.
 */
#include "sdk/analytics/QuilletEvtDefine.h"

#include <map>

#include "core/log/Log.h"
#include "platform/base/Global.h"

namespace Tovane::QuilletEvtDefine {
namespace {

struct Counter {
  int interval = 0, count = 0;
};
using Counters = std::map<std::string, Counter>;

Counter* Find(const std::string& type) {
  const auto place = Global<Counters>().find(type);
  if (place != Global<Counters>().end()) return &place->second;
  Log::e("call QuilletEvt_SetPlayerAction() to set interval first! error type: {0}", type);
  return nullptr;
}

}  // namespace

void SetPlayerActionInterval(const std::string& type, int interval, bool cleanCount) {
  if (Global<Counters>().contains(type)) Log::w("same type has been set already, will update the interval: {0}", type);
  Counter& counter = Global<Counters>()[type];
  counter.interval = interval;
  // Without cleanCount the count so far stays and is measured against the new interval at the next
  // add.
  if (cleanCount) counter.count = 0;
}

bool AddPlayerActionCount(const std::string& type, int count) {
  Counter* counter = Find(type);
  if (!counter) return false;
  // With an interval of 3, adding 2 returns false; adding 2 more makes 4 and returns true, and the
  // 1 left over is dropped.
  counter->count += count;
  if (counter->count < counter->interval) return false;
  counter->count = 0;
  return true;
}

int GetActionIntervalFromType(const std::string& type) {
  const Counter* counter = Find(type);
  return counter ? counter->interval : 0;
}

}  // namespace Tovane::QuilletEvtDefine
