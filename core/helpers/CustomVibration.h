// The phone's vibrator, which every phone here has. A desktop has none, so the calls reach only the journal.
#pragma once

#include <cstdint>
#include <vector>

namespace Tovane::CustomVibration {

inline bool HasVibrator() { return true; }

// The vibrator offers no vibration without a length, so this one does nothing but say so.
void Vibrate();
void Vibrate(int64_t milliseconds);

// Milliseconds off and on in turn, repeating from the index `repeat`; -1 plays them once.
void Vibrate(const std::vector<int64_t>& pattern, int repeat);
void Cancel();

}  // namespace Tovane::CustomVibration
