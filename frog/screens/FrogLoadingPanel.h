// The loading screen of the frog mode: the snake's, over the pond's own backdrop. It is cached and reused.
#pragma once

#include "screens/overlays/LoadingPanel.h"

namespace Brindlecote::Game {

class FrogLoadingPanel : public LoadingPanel {};

}  // namespace Brindlecote::Game
