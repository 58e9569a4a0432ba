// A place for the reward trail of play, which holds nothing yet.
#pragma once

#include "core/singleton/TSingleton.h"

namespace Tovane {

class PlayRewardTrailMgr : public TSingleton<PlayRewardTrailMgr> {};

}  // namespace Tovane
