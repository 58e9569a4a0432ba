// Plays a score into finished samples.
#pragma once

#include "tools/synth/Samples.h"
#include "tools/synth/Score.h"

namespace Brindlecote::Synth {

// The result has the score's loudness. An effect ends in silence; a loop's last sample leads into its first.
// Throws a SourceError when that loudness would clip.
Samples Render(const Score& score);

}  // namespace Brindlecote::Synth
