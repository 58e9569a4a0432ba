// Stands in for a phone's vibrator. A desktop has none, so the calls only reach the journal.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/storage/Journal.h"

namespace Tovane::Vibrator {

// The device's own short buzz.
inline void Vibrate() { Journal::Record("Vibrator", "vibrate"); }

inline void Vibrate(int64_t milliseconds) { Journal::Record("Vibrator", "vibrate", {milliseconds}); }

// Milliseconds off and on in turn, repeating from the index `repeat`; -1 plays them once.
inline void Vibrate(const std::vector<int64_t>& pattern, int repeat) {
  Journal::Record("Vibrator", "vibrate", {ValueList(pattern.begin(), pattern.end()), repeat});
}

inline void Cancel() { Journal::Record("Vibrator", "cancel"); }

}  // namespace Tovane::Vibrator
