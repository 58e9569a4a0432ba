// Covers the game while the device has no network. GameplayMgr opens and closes it.
#pragma once

#include "puzzle/Game.h"
#include "ui/panels/AbstractPanel.h"

namespace Brindlecote::Game {

class OfflinePanel : public AbstractPanel {};

}  // namespace Brindlecote::Game
