// The keys of data/tables/const.txt.
#pragma once

#include "platform/base/Enum.h"
#include "puzzle/Game.h"

namespace Brindlecote::Game {

NAMED_ENUM(ConstType, SOUND_DEFAULT_BUTTON, SOUND_MAINBGM, GAME_TIP_COST, SUPPLY_AD_REWARD_COINS, SOUND_GAIN_COIN,
           SOUND_CANCEL, DEFAULT_DAILY_COIN, DEFAULT_DAILY_DOUBLE, MAX);

}  // namespace Brindlecote::Game
