// Stands in for the Facebook SDK. The calls only reach the journal.
#pragma once

#include "platform/base/Global.h"
#include "platform/services/Inbox.h"
#include "platform/storage/Journal.h"

namespace Tovane::Facebook {

inline constexpr char kName[] = "Facebook";

struct State {
  bool initialized = false;
};

inline bool IsInitialized() { return Global<State>().initialized; }

// It is ready in the next frame.
inline void Init(Action onComplete = {}) {
  Journal::Record(kName, __func__);
  Inbox::Post({kNoOwner, [onComplete] {
                 Global<State>().initialized = true;
                 onComplete();
               }});
}

inline void LogAppEvent(std::string_view event, float valueToSum, const ValueMap& parameters = {}) {
  Journal::Record(kName, __func__, {event, valueToSum, parameters});
}

}  // namespace Tovane::Facebook
