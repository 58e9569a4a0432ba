#include "core/helpers/CustomVibration.h"

#include "core/log/Log.h"
#include "platform/services/Vibrator.h"

namespace Tovane::CustomVibration {

void Vibrate() { Log::w("The vibrator vibrates only for a length of time or a pattern"); }
void Vibrate(int64_t milliseconds) { Vibrator::Vibrate(milliseconds); }
void Vibrate(const std::vector<int64_t>& pattern, int repeat) { Vibrator::Vibrate(pattern, repeat); }
void Cancel() { Vibrator::Cancel(); }

}  // namespace Tovane::CustomVibration
