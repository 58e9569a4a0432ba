// What the standard events say about a result or a click, and counters for actions that are reported only now and then.
#pragma once

#include <string>

#include "platform/base/Enum.h"

namespace Tovane::QuilletEvtDefine {

NAMED_ENUM(GameResultType, uncompleted, fail, success);
NAMED_ENUM(PageClickType, to_func, to_page);
NAMED_ENUM(CommonResultType, Fail, Success);
NAMED_ENUM(StageUnlockType, Coins, Gem, AD);

void SetPlayerActionInterval(const std::string& type, int interval, bool cleanCount);

// True when the count has reached the interval; it then starts again from 0.
bool AddPlayerActionCount(const std::string& type, int count);

// 0, with an error, for a type that has none.
int GetActionIntervalFromType(const std::string& type);

}  // namespace Tovane::QuilletEvtDefine
