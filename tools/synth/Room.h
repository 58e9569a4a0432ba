// The reverberation of a small, soft room.
#pragma once

#include "tools/synth/Samples.h"

namespace Brindlecote::Synth {

// Mixes `amount` of the room into `samples`, and lengthens them by the time that it rings on.
void AddRoom(Samples& samples, double amount);

}  // namespace Brindlecote::Synth
